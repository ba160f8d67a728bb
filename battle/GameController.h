#pragma once
#include <string>

#include "battle/Base.h"
#include "battle/EnemySpawner.h"
#include "battle/GameMode.h"
#include "game/Singleton.h"
#include "engine/routine/Routine.h"

// The battle's state holder and referee: places the two bases at the camera's edges, loads the
// selected battle, starts the waves of a battle or a Zombie Rush run and decides the end. One per
// load of "Main".
//
// A fight has one verdict: once it is won, lost or given up (isEndGame), a later base death
// changes nothing. The wave routine belongs to the fight that started it and is stopped when
// that fight ends, so a Zombie Rush run that clears isEndGame again never revives it.
class GameController : public Singleton<GameController> {
public:
    bool isEndGame = false;              // the global stop flag of waves, food and units
    eng::Ref<EnemySpawner> curLevel;     // the level asset of the loaded battle or run
    eng::Ref<Base> playerBase;
    eng::Ref<Base> enemyBase;            // null during a Zombie Rush run
    GameMode curMode = GameMode::Battle;
    float playerBasePosX = 0;            // the left edge of the camera's view
    float enemyBasePosX = 0;             // the right edge
    std::string levelPlay;               // "Timeline_t_Battle_b" or "Level" + n
    int enemyDieCnt = 0;                 // kills of the current Zombie Rush run
    float startTimePlay = 0;             // declared by the format; unused

    // Builds both bases for the stored timeline and loads the level of `battleEnemy` (7 and up
    // read as 6); a missing level keeps the previous one.
    void LoadCurrentLevel(int battleEnemy);
    // Starts a fight; `level` is the Zombie Rush difficulty and unused for a battle.
    void RunGame(GameMode mode, int level);
    void SetAllyBase(int timeline, int battle);
    void SetEnemyBase(int timeline, int battle);
    [[nodiscard]] bool HasLevelLeft() const;
    void LoadLevel();

    // The enemy base died in a battle. Raises the furthest battle only when it was the furthest.
    void WinGame();
    // The player's base died in a battle.
    void LoseGame();
    // One enemy of the Zombie Rush run died.
    void CheckWinZombieMode();
    // The Zombie Rush run is lost (the player's base died, or the player gave up).
    void CheckLoseZombieMode();
    // Enemies the current level spawns in total (negative counts count 0).
    [[nodiscard]] int EnemyCount() const;
    // Enemies of the current Zombie Rush run that have died.
    [[nodiscard]] int EnemyDieCount() const;
    void ShowInterstitialAd();

    // The battle's verdict is a victory (WinGame ran): a later give-up must not show a defeat.
    [[nodiscard]] bool battleWon() const { return battleWon_; }

protected:
    // The camera already has its size (FixedWidthCamera runs first) and LevelCount its battle.
    void Start() override;

private:
    void ReportEmptyLevel(const std::string& path) const;
    void SetNomralGame();
    void LoadZombieMode(int level);
    // Stops the wave routine of the fight that has ended.
    void StopWaves();
    eng::Routine Victory();
    eng::Routine Defeat();
    eng::Routine WinZombieGame();
    eng::Routine LoseZombieGame();
    eng::Routine EndZombieGame(bool isWin);

    eng::RoutineHandle waves_;
    bool battleWon_ = false;
    bool zombieRunEnding_ = false;  // a run's end is under way: one per run
};
