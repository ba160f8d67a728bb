#pragma once

class BattleEvents;

namespace content {

// Connects what the battle raises to the menus of "Main": the result popups, the wave toast,
// the dungeon screen and its reward after a Zombie Rush run, the daily quests' progress.
void ConnectBattleToMenus(BattleEvents& events);

}  // namespace content
