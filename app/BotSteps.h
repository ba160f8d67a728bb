#pragma once
#include <memory>
#include <string>
#include <vector>

namespace gorran {

// One thing the bot does in the menu between battles, by taps only, through the real UI. Each
// step prints one line when it has done something.
class BotStep {
public:
    virtual ~BotStep() = default;
    [[nodiscard]] virtual const char* name() const = 0;
    // Asked once per visit of the menu, before the step runs: whether there is anything to do.
    [[nodiscard]] virtual bool Wanted() = 0;
    // One look before a frame, at most one tap; true once the step is over.
    virtual bool Run() = 0;
    // Seconds of game time the step may take; one that takes longer stops the run as stuck.
    [[nodiscard]] virtual float patience() const { return 60.f; }
};

// The menu steps in the order the bot takes them: a done quest claimed, the upgrades screen, the
// card screen, a Zombie Rush run. A new screen adds its step here.
[[nodiscard]] std::vector<std::unique_ptr<BotStep>> MenuSteps();
// The rating prompt closed: it opens by itself when the menu starts, over whatever the bot is
// doing (between battles, over a Fight just tapped), so the bot takes this step wherever it shows,
// before anything else.
[[nodiscard]] std::unique_ptr<BotStep> RatingPromptStep();

}  // namespace gorran
