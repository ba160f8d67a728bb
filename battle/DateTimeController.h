#pragma once
#include "battle/PlayerPersistentData.h"
#include "game/Singleton.h"

// Starts a new day for the daily quests and the first dungeon's keys, at most once per local
// calendar day, checked at every load of "Main".
class DateTimeController : public Singleton<DateTimeController> {
public:
    // The saved day lies before today's local date (a future saved day answers false).
    [[nodiscard]] bool CheckDaily(DailyChecker dailyChecker) const;
    void ResetDailyQuest();
    void ResetZombieRush();

protected:
    void Start() override;
};
