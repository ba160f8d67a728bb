#include "battle/DateTimeController.h"

#include "engine/util/DateTime.h"

bool DateTimeController::CheckDaily(DailyChecker dailyChecker) const {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return false;
    return data->GetSavedDaily(dailyChecker).Date() < eng::DateTime::Today();
}

void DateTimeController::ResetDailyQuest() {
    if (!CheckDaily(DailyChecker::DailyQuest)) return;
    PlayerPersistentData& data = *PlayerPersistentData::Instance();
    data.SaveDaily(DailyChecker::DailyQuest, eng::DateTime::Today());
    data.SetDailyQuestReward(1);
    for (size_t i = 0; i < EnumNames<QuestType>::names.size(); ++i) {
        const auto quest = static_cast<QuestType>(i);
        data.SetQuestProgress(quest, -data.GetQuestProgess(quest));
    }
}

void DateTimeController::ResetZombieRush() {
    if (!CheckDaily(DailyChecker::ZombieRush)) return;
    PlayerPersistentData& data = *PlayerPersistentData::Instance();
    data.SaveDaily(DailyChecker::ZombieRush, eng::DateTime::Today());
    const int keys = data.GetKeyDungeon(0);
    if (keys <= 1) data.SetKeyDungeon(0, 2 - keys);
}

void DateTimeController::Start() {
    ResetDailyQuest();
    ResetZombieRush();
}
