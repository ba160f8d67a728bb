#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/data/GameAssetData.h"
#include "framework/reward/RewardData.h"

namespace VosselCore::CasualGame::Pack {

// The super pack's content. Only `rewards` is read by code; the price is the store's.
class PackReward : public Data::GameAssetData {
public:
    std::vector<eng::Ref<Reward::RewardData>> rewards;
    float price = 0.f;
    int ads = 0;
    int levelToShow = 0;

    friend void from_json(const nlohmann::json& j, PackReward& d);
};

}  // namespace VosselCore::CasualGame::Pack
