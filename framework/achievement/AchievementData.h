#pragma once
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/achievement/AchievementID.h"
#include "framework/data/GameAssetData.h"
#include "framework/reward/RewardData.h"

namespace VosselCore::CasualGame::Achievement {

struct Milestone {
    int threshold = 0;
    eng::Ref<Reward::RewardData> reward;
};

// A counter with milestones, claimed one after another once the stored progress reaches them.
// In a file: the base fields ("ID" a number or an eAchievementID name), "IsDailyTask",
// "IsIncremental" and "Milestones": [{"threshold": 3, "reward": "Casual/Rewards/..."}, ...].
class AchievementData : public Data::GameAssetData {
public:
    [[nodiscard]] eAchievementID e_ID() const { return static_cast<eAchievementID>(ID()); }
    void Sete_ID(eAchievementID id) { SetID(static_cast<int>(id)); }
    bool IsDailyTask = false;
    bool IsIncremental = false;
    std::vector<Milestone> Milestones;  // in claim order

    friend void from_json(const nlohmann::json& j, AchievementData& d);
};

void from_json(const nlohmann::json& j, Milestone& m);

}  // namespace VosselCore::CasualGame::Achievement
