#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "framework/achievement/AchievementData.h"
#include "framework/audio/SoundConfig.h"
#include "framework/daily/DailyRewardData.h"
#include "framework/pack/PackReward.h"
#include "framework/reward/RewardData.h"
#include "framework/shop/SkinData.h"
#include "game/VosselCore/SceneSingleton.h"

namespace VosselCore::CasualGame::Data {

// The content the registry hands out, as one asset: each field a resource path (or a list of
// them) in the file.
class CasualGameData : public eng::Asset {
public:
    eng::Ref<Audio::SoundConfig> soundConfig;
    std::vector<eng::Ref<Shop::SkinData>> skins;
    std::vector<eng::Ref<Achievement::AchievementData>> achies;
    eng::Ref<Pack::PackReward> superPack;
    std::vector<eng::Ref<DaiyReward::DailyRewardData>> dailyRewards;  // in day order
    std::vector<eng::Ref<Reward::RewardData>> spinRewards;              // one per wheel segment

    friend void from_json(const nlohmann::json& j, CasualGameData& d);
};

// The scene's registry of casual content, set by the scene builder. One made on demand holds
// nothing: no skins, rewards or sounds, and every feature that asks for them does nothing.
class GameDataHolder : public SceneSingleton<GameDataHolder> {
public:
    eng::Ref<Audio::SoundConfig> soundConfig;
    std::vector<eng::Ref<Shop::SkinData>> skins;
    std::vector<eng::Ref<Achievement::AchievementData>> achies;
    eng::Ref<Pack::PackReward> superPack;
    std::vector<eng::Ref<DaiyReward::DailyRewardData>> dailyRewards;
    std::vector<eng::Ref<Reward::RewardData>> spinRewards;

    // Takes every field of the asset.
    void Assign(const CasualGameData& data);

    // The first skin with that ID; else, with the line "Skin ID not found: " + id, the first
    // skin with ID -1, or null when there is none.
    [[nodiscard]] Shop::SkinData* GetSkin(int skinID) const;
};

}  // namespace VosselCore::CasualGame::Data
