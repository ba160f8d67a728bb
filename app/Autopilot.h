#pragma once
#include <string>
#include <vector>

#include "engine/util/BigInteger.h"

namespace gorran {

struct AutopilotDef {
    int battles = 3;
    // A battle that has no verdict after this much game time stops the run.
    float maxBattleSeconds = 900.f;
};

struct BattleReport {
    int timeline = 0;
    int stage = 0;
    int enemyBattle = 0;
    bool won = false;
    float seconds = 0.f;
    int unitsSummoned = 0;
    eng::BigInteger coinsBanked;
};

// A bot that plays through the real UI, the way a finger would: it taps Fight on the battle
// screen; during the battle it taps the dearest unit button the food in hand pays for, at most
// once every half second of game time; when a result popup shows it waits a second and taps
// its collect button. It only queues pointer events: the engine's frame does the rest.
class Autopilot {
public:
    explicit Autopilot(AutopilotDef def) : def_(def) {}

    // Looks at the scene and queues at most one tap for the next frame.
    void BeforeFrame();
    [[nodiscard]] bool Finished() const { return finished_; }
    [[nodiscard]] const std::vector<BattleReport>& reports() const { return reports_; }
    // Why the run stopped early, "" when it played every battle.
    [[nodiscard]] const std::string& problem() const { return problem_; }

private:
    enum class State { Menu, Battle, Result, Reloading };
    void InMenu();
    void InBattle();
    void AtResult();

    AutopilotDef def_;
    State state_ = State::Menu;
    std::vector<BattleReport> reports_;
    BattleReport current_;
    eng::BigInteger coinsBefore_;
    float battleStart_ = 0.f;
    float nextSummon_ = 0.f;
    float resultSeen_ = -1.f;
    int lastFood_ = 0;
    bool finished_ = false;
    std::string problem_;
};

std::string FormatReport(int index, const BattleReport& r);

}  // namespace gorran
