#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/util/DateTime.h"

namespace gorran {

struct RunnerTourDef {
    int days = 2;
    // The first visit's local date; the visits after it fall on the following dates.
    eng::DateTime firstDate;
    // Where each line goes as soon as it is made (the transcript is kept as well).
    std::function<void(const std::string&)> print;
};

// A player who opens the casual game once per local date, through the real UI, the way a finger
// would: each visit starts the scene afresh on that date (the wall clock is set to 10:00 of
// it), claims the daily reward when it is offered (from the third visit on five times for a
// rewarded ad, when the day offers it), and then tours menus: the first visit spins the wheel,
// buys the cheapest skin it can afford and plays a run; the second only claims; each later one
// visits one more menu in turn (achievements, rating, settings, super pack, spin, shop) and
// plays a run. It agrees to the consent form, watches ads to their Close and confirms the
// purchases it asks for. A line per action; at the end the stored slots.
//
// The bot is a component on an object that survives the scene loads; it only queues pointer
// events and reads what the screen shows.
class RunnerTour : public eng::Behaviour {
public:
    RunnerTourDef def;

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] const std::vector<std::string>& transcript() const { return transcript_; }
    // Why the tour stopped early; "" when it went to the end.
    [[nodiscard]] const std::string& problem() const { return problem_; }

protected:
    void Start() override;

private:
    [[nodiscard]] eng::Routine Tour();
    [[nodiscard]] eng::Routine Visit(int day);
    [[nodiscard]] eng::Routine DailyReward(int day);
    [[nodiscard]] eng::Routine Spin(int day);
    [[nodiscard]] eng::Routine Shop(int day);
    [[nodiscard]] eng::Routine Run(int day);
    [[nodiscard]] eng::Routine Achievements(int day);
    [[nodiscard]] eng::Routine RateUs(int day);
    [[nodiscard]] eng::Routine Settings(int day);
    [[nodiscard]] eng::Routine SuperPack(int day);
    // Taps the claim button of whichever reward popup shows, and waits until it has closed. With
    // `x5`, a token popup that offers it is claimed five times for a rewarded ad first; `how`
    // then says how the ad went ("" when no x5 was tried).
    [[nodiscard]] eng::Routine ClaimPopup(bool x5 = false, std::string* how = nullptr);

    void Print(const std::string& line);
    void Fail(const std::string& why);
    void SetDay(int day);

    bool finished_ = false;
    bool failed_ = false;
    int runs_ = 0;
    float visitStart_ = 0.f;
    std::vector<std::string> transcript_;
    std::string problem_;
};

}  // namespace gorran
