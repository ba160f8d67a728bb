#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content::drive {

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

    // Where the step's lines go as soon as they are made; set by the bot that takes it.
    std::function<void(const std::string&)> print;

protected:
    BotStep() = default;
    BotStep(const BotStep&) = default;
    // A step starts afresh by assigning a new one of its kind to itself; where its lines go
    // stays as it was.
    BotStep& operator=(const BotStep&) { return *this; }

    void Print(const std::string& line) const {
        if (print) print(line);
    }
};

// The menu steps in the order the bot takes them: a done quest claimed, the upgrades screen, the
// card screen, a Zombie Rush run. A new screen adds its step here.
[[nodiscard]] std::vector<std::unique_ptr<BotStep>> MenuSteps();
// The rating prompt closed: it opens by itself when the menu starts, over whatever the bot is
// doing (between battles, over a Fight just tapped), so the bot takes this step wherever it shows,
// before anything else.
[[nodiscard]] std::unique_ptr<BotStep> RatingPromptStep();

}  // namespace content::drive
