#pragma once
#include "battle/BaseData.h"

// One dungeon of the Zombie Rush mode. Its id keys its stored keys and difficulty
// ("Key Dungeon" + id, "Difficulty Dungeon" + id).
class DungeonData : public BaseData {
public:
    int baseReward = 0;        // a won run at difficulty d pays baseReward + rewardMultiplier x d gems
    int rewardMultiplier = 0;
    int timelineUnlock = 0;    // the timeline from which the dungeon is open
};

void from_json(const nlohmann::json& j, DungeonData& d);
