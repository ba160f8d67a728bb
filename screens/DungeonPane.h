#pragma once
#include <vector>

#include "battle/DungeonData.h"
#include "screens/DungeonItem.h"
#include "screens/GridEventItem.h"

// The dungeon screen's grid. Each time the screen opens, the i-th active DungeonItem below it
// (hierarchy order) shows dungeonDatas[i]; a click on an item, or on anything inside it, opens
// that dungeon's detail pane. A locked item's overlay takes its own taps, so a locked dungeon
// never reaches the grid.
class DungeonPane : public GridEventItem {
public:
    std::vector<eng::Ref<DungeonData>> dungeonDatas;  // in the order of the items on screen
    eng::Ref<DungeonItem> item;                       // the item last clicked

    void LoadItems() override {}

protected:
    void OnEnable() override;
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;
    void UpAction(eng::Transform& holding) override { ScaleUp(holding); }
    void DownAction(eng::Transform& holding) override { ScaleDown(holding); }
};
