/*
 * Runs the two daily resets at Start, each guarded by its own saved day. A reset asks CheckDaily
 * first and then saves today, so a second call on the same day changes nothing.
 */
#include "battle/DateTimeController.h"

#include "engine/util/DateTime.h"

bool DateTimeController::CheckDaily(DailyChecker dailyChecker) const {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return false;
    // Compares dates without the time: a save at 23:50 is already a day old at 00:10.
    return data->GetSavedDaily(dailyChecker).Date() < eng::DateTime::Today();
}

void DateTimeController::ResetDailyQuest() {
    if (!CheckDaily(DailyChecker::DailyQuest)) return;
    // Can be dereferenced untested, because CheckDaily answers true only when the instance exists.
    PlayerPersistentData& data = *PlayerPersistentData::Instance();
    data.SaveDaily(DailyChecker::DailyQuest, eng::DateTime::Today());
    data.SetDailyQuestReward(1);
    for (size_t i = 0; i < EnumNames<QuestType>::names.size(); ++i) {
        const auto quest = static_cast<QuestType>(i);
        // Minus the progress, wrapping as the counter adds: -INT_MIN has no int.
        const auto progress = static_cast<unsigned>(data.GetQuestProgess(quest));
        // The setter adds to the stored value, so a progress of 7 is cleared by passing -7.
        data.SetQuestProgress(quest, static_cast<int>(0u - progress));
    }
}

void DateTimeController::ResetZombieRush() {
    if (!CheckDaily(DailyChecker::ZombieRush)) return;
    PlayerPersistentData& data = *PlayerPersistentData::Instance();
    data.SaveDaily(DailyChecker::ZombieRush, eng::DateTime::Today());
    // The setter adds here too: 0 keys get 2 and 1 key gets 1, while 2 or more are left alone.
    const int keys = data.GetKeyDungeon(0);
    // Up to two, wrapping as the counter adds: 2 - INT_MIN has no int.
    if (keys <= 1) data.SetKeyDungeon(0, static_cast<int>(2u - static_cast<unsigned>(keys)));
}

void DateTimeController::Start() {
    ResetDailyQuest();
    ResetZombieRush();
}
