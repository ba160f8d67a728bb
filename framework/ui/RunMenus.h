#pragma once
#include "engine/events/Callback.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::UI {

// The menus around one run of the game the casual layer wraps (the runner).

// Shown while a run is played.
class GameplayUI : public MenuBase {
public:
    [[nodiscard]] eMenuName id() const override { return eMenuName::Ingame; }
};

// After a won run. Continue goes back to the main menu and asks the game to prepare its next
// level through `resetLevel`, which the game subscribes to (the framework cannot see the game).
class WinUI : public MenuBase {
public:
    eng::Callback<> resetLevel;

    [[nodiscard]] eMenuName id() const override { return eMenuName::Win; }
    void OnClick_Continue();
};

// After a lost run: without it a lose would only log "Menu not found: Lose" and leave the
// player on the in-game menu with nowhere to go. Continue goes back to the main menu and leaves
// the level as it is: the next run plays the same copy, with the coins picked up in the lost
// run still gone, so that losing a level never pays its coins twice.
class LoseUI : public MenuBase {
public:
    [[nodiscard]] eMenuName id() const override { return eMenuName::Lose; }
    void OnClick_Continue();
};

}  // namespace VosselCore::CasualGame::UI
