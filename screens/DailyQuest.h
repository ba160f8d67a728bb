#pragma once
#include "battle/QuestData.h"
#include "battle/Singleton.h"
#include "screens/QuestItem.h"

// The quest banner's controller. While a quest of the day is open, item.typeQuest is the
// current quest's type; once the chain is done the banner hides itself and Instance() finds none.
class DailyQuest : public Singleton<DailyQuest> {
public:
    eng::Ref<QuestInfo> info;
    eng::Ref<QuestItem> item;
    bool isDone = false;
    eng::Ref<QuestItem> _item;
};
