#pragma once
#include <vector>

#include "battle/UnitData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/GridEventItem.h"
#include "screens/UnitItem.h"

// The control panel of a Zombie Rush run: the unit buttons, paid with the run's own food
// (Sausage), the kill counter and the give-up pane. A run ends by returning to the dungeon
// screen in place, so the pane lives on between the runs of one load of "Main": its roster and
// buttons are gathered once, and everything else follows the current run every frame.
class InZombieGame : public GridEventItem {
public:
    eng::Ref<UnitInfo> info;  // the fixed roster of every run, loaded at the first frame
    eng::Ref<eng::GameObject> endBattlePane;
    eng::Ref<eng::Text> questTxt;               // "Kill enemy:" + dead + "/" + total
    std::vector<eng::Ref<UnitItem>> unitItems;  // every UnitItem below the pane, hierarchy order
    eng::Ref<UnitItem> _item;                   // the button of the last click

    void LoadItems() override {}

    void OpenEndBattle();
    void CloseEndBattle();
    // Gives up: the confirmation closes at once, the run ends a second later as lost.
    void YesBtn();

protected:
    // The roster asset is readable; the buttons exist below the pane.
    void Start() override;
    void Update() override;
    // A run that ends while the confirmation is open does not leave it open for the next.
    void OnDisable() override { CloseEndBattle(); }
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;
    void UpAction(eng::Transform& holding) override { ScaleUp(holding); }
    void DownAction(eng::Transform& holding) override { ScaleDown(holding); }

private:
    int shownDead_ = -1, shownTotal_ = -1;
};
