#pragma once
#include "game/Singleton.h"

// Run-wide battle counters; the object survives scene loads and is never stored.
class LevelCount : public Singleton<LevelCount> {
public:
    int levelPlayed = 1;  // battles started since launch
    int curBattle = 0;    // the enemy battle selected in the menu; from storage at the first frame

    [[nodiscard]] int LevelPlayed() const { return levelPlayed; }
    void SetLevelPlayed(int value) { levelPlayed = value; }
    [[nodiscard]] int CurrentBattle() const { return curBattle; }
    void SetCurrentBattle(int value) { curBattle = value; }

    // Before the battle controller's first frame, which loads curBattle.
    static constexpr int kExecutionOrder = -100;

protected:
    // Marks the object to survive and takes the stored furthest enemy battle.
    void Start() override;
};
