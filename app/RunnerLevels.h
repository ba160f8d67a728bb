#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace gorran {

struct RunnerLevelsDef {
    int levels = 3;
    // Where each line goes as soon as it is made (the transcript is kept as well).
    std::function<void(const std::string&)> print;
};

// A player of the lane runner, through the real UI: it opens scene "Runner", claims the daily
// reward when it is offered, and plays level after level with the steering rule of
// app/RunnerPilot.h. After each run it taps Continue on the win or lose menu; between levels
// it buys, in the skin shop, the cheapest skin it can afford that it does not own yet, and
// wears it. A line per level (`level 3 · won in 41.2 s · 27 coins · skin 2`: the level, the
// verdict and the game time it took, the coins of the run, the skin worn), one per purchase,
// and at the end the stored slots.
class RunnerLevels : public eng::Behaviour {
public:
    RunnerLevelsDef def;

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] const std::vector<std::string>& transcript() const { return transcript_; }
    [[nodiscard]] const std::string& problem() const { return problem_; }

protected:
    void Start() override;

private:
    [[nodiscard]] eng::Routine Play();
    [[nodiscard]] eng::Routine DailyReward();
    [[nodiscard]] eng::Routine BuySkin();
    [[nodiscard]] eng::Routine ClaimPopup();
    void Print(const std::string& line);
    void Fail(const std::string& why);

    bool finished_ = false;
    bool failed_ = false;
    std::vector<std::string> transcript_;
    std::string problem_;
};

}  // namespace gorran
