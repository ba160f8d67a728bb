#pragma once
#include "battle/DungeonData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// One dungeon on the dungeon screen: its name, the keys held, and which of its buttons shows.
// A tap anywhere on it (the dungeon pane receives it) opens the dungeon's detail pane.
class DungeonItem : public eng::Behaviour {
public:
    eng::Ref<DungeonData> dungeonData;
    eng::Ref<eng::Text> nameDungeon;
    eng::Ref<eng::Text> keyTxt;
    eng::Ref<eng::GameObject> enterBtn;
    eng::Ref<eng::GameObject> adsBtn;   // shown instead of enterBtn while no key is left
    eng::Ref<eng::GameObject> lockBtn;  // the overlay while the timeline is below the dungeon's

    // Shows `data`; with none the item goes blank and a tap on it does nothing.
    void Set(DungeonData* data);
    // Opens the detail pane on this item's dungeon.
    void EnterBtn();
    // The lock overlay's own tap: says from which timeline the dungeon opens.
    void LockedNotice();
};
