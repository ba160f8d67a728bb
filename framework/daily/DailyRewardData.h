#pragma once
#include <nlohmann/json_fwd.hpp>

#include "framework/data/GameAssetData.h"
#include "framework/reward/RewardData.h"

namespace VosselCore::CasualGame::DaiyReward {

// One day of the login calendar: its number (from 1) and what it pays.
class DailyRewardData : public Data::GameAssetData {
public:
    int day = 0;
    eng::Ref<Reward::RewardData> reward;

    friend void from_json(const nlohmann::json& j, DailyRewardData& d);
};

}  // namespace VosselCore::CasualGame::DaiyReward
