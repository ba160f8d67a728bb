#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/data/GameAssetData.h"
#include "framework/reward/Wallet.h"

namespace VosselCore::CasualGame::Reward {

// A reward of the casual layer: what it pays (`rewardable`) and how it is shown. Authored as an
// asset, or made at run time (a bought skin) with CreateAsset and Setup.
//
// In a file: the base fields, "IsHideDisplayPopup", "CanWatchReward" and
//   "rewardable": {"kind": "TokenWallet", "token": "Casual/Tokens/Coin", "amount": 100}
//   "rewardable": {"kind": "ItemWallet", "itemKind": "SkinData", "item": "Casual/Skins/Mint", "amount": 1}
// (a token is read as a Coin unless "tokenKind" says "GameToken").
class RewardData : public Data::GameAssetData {
public:
    bool IsHideDisplayPopup = false;  // granted at once, without a popup
    bool CanWatchReward = false;      // the token popup offers five times for a rewarded ad
    std::shared_ptr<IRewardable> rewardable;

    void Setup(std::string name, std::string description, eng::Ref<eng::Sprite> icon,
               std::shared_ptr<IRewardable> payload, bool isHideDisplayPopup = false);

    friend void from_json(const nlohmann::json& j, RewardData& d);
};

void from_json(const nlohmann::json& j, RewardData& d);

}  // namespace VosselCore::CasualGame::Reward
