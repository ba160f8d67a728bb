#pragma once
#include "app/RunnerBot.h"
#include "engine/routine/Routine.h"
#include "engine/util/DateTime.h"

namespace gorran {

struct RunnerTourDef {
    int days = 2;
    // The first visit's local date; the visits after it fall on the following dates.
    eng::DateTime firstDate;
};

// A player who opens the casual game once per local date, through the real UI, the way a finger
// would: each visit starts the scene afresh on that date (the wall clock is set to 10:00 of
// it), claims the daily reward when it is offered (from the third visit on five times for a
// rewarded ad, when the day offers it), and then tours menus: the first visit spins the wheel,
// buys the cheapest skin it can afford and plays a run; the second only claims; each later one
// visits one more menu in turn (achievements, rating, settings, super pack, spin, shop) and
// plays a run. It agrees to the consent form, watches ads to their Close and confirms the
// purchases it asks for. A line per action; at the end the stored slots.
class RunnerTour : public RunnerBot {
public:
    RunnerTourDef def;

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

    void SetDay(int day);

    int runs_ = 0;
};

}  // namespace gorran
