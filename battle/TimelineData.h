#pragma once
#include <string>
#include <vector>

#include "battle/BaseData.h"
#include "engine/core/Object.h"

// One battle of a timeline. Entry s - 1 of a timeline describes both stage s of the player's base
// (name, icon, evolve price) and enemy battle s (difficulty).
class BattleData : public BaseData {
public:
    int goldEvolve = 0;    // coins that allow evolving from this stage without winning its battle
    std::string time;      // period text of the timeline chart
    float difficulty = 0;  // shown as "Difficulty x" + the formatted value
};

// The six battles of a visual timeline; enemy battles above 6 use the last entry.
class TimelineData : public eng::Asset {
public:
    std::vector<eng::Ref<BattleData>> battleDatas;
};

void from_json(const nlohmann::json& j, BattleData& d);
void from_json(const nlohmann::json& j, TimelineData& d);
