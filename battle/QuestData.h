#pragma once
#include <vector>

#include "battle/BaseData.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Object.h"

// One daily quest.
class QuestData : public BaseData {
public:
    QuestType type = QuestType::SpawnUnit;  // what is counted
    int gold = 0;                           // gems (despite the name) paid on claim
    int maxProgress = 0;                    // progress needed
};

// The daily chain: the current quest is entry "Daily Quest Reward" - 1, so it holds at least five.
class QuestInfo : public eng::Asset {
public:
    std::vector<eng::Ref<QuestData>> questInfos;
};

void from_json(const nlohmann::json& j, QuestData& d);
void from_json(const nlohmann::json& j, QuestInfo& d);
