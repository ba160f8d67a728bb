#pragma once
#include "battle/PlayerPersistentData.h"
#include "engine/events/Callback.h"
#include "game/Singleton.h"

// What the battle tells the menus around it. The menus are built on top of the battle, which
// cannot see them, so the battle raises these and the scene that holds both connects them to
// the menus. A scene without one shows no result popup, wave toast or dungeon screen after a
// fight and counts no quest progress from the battle.
class BattleEvents : public Singleton<BattleEvents> {
public:
    eng::Callback<> won;                          // 3 s after the enemy base fell
    eng::Callback<> lost;                         // 3 s after the player's base fell
    eng::Callback<int> waveComing;                // wave n (from 1) of a battle is about to spawn
    // A Zombie Rush run is over and the field is about to be set back to the battle's.
    eng::Callback<> zombieRunOver;
    // The run's units are gone; true when the run was won.
    eng::Callback<bool> zombieRunCleared;
    // Something the daily quests count happened in the battle, `amount` times.
    eng::Callback<QuestType, int> questProgress;

    // Raises questProgress on the scene's events, if it has them.
    static void CountQuest(QuestType type, int amount);
};
