#include "screens/QuestProgress.h"

#include "screens/DailyQuest.h"
#include "screens/QuestItem.h"

void CountQuestProgress(QuestType type, int amount) {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr || data->DailyQuestReward() > 5) return;
    // Once the day's chain is done the banner hides itself, and with it the current quest.
    DailyQuest* quest = DailyQuest::Instance();
    if (quest == nullptr || !quest->item || quest->item->typeQuest != type) return;
    data->SetQuestProgress(type, amount);
}
