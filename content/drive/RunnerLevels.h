#pragma once
#include "content/drive/RunnerBot.h"
#include "engine/routine/Routine.h"

namespace content::drive {

struct RunnerLevelsDef {
    int levels = 3;
};

// A player of the lane runner, through the real UI: it opens scene "Runner", claims the daily
// reward when it is offered, and plays level after level with the steering rule of
// content/drive/RunnerPilot.h. After each run it taps Continue on the win or lose menu; between levels
// it buys, in the skin shop, the cheapest skin it can afford that it does not own yet, and
// wears it. A line per level (`level 3 · won in 41.2 s · 27 coins · skin 2`: the level, the
// verdict and the game time it took, the coins of the run, the skin worn), one per purchase,
// and at the end the stored slots.
class RunnerLevels : public RunnerBot {
public:
    RunnerLevelsDef def;

protected:
    void Start() override;

private:
    [[nodiscard]] eng::Routine Play();
    [[nodiscard]] eng::Routine DailyReward();
    [[nodiscard]] eng::Routine VisitShop();
};

}  // namespace content::drive
