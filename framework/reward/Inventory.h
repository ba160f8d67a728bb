#pragma once

namespace VosselCore {
class PlayerProfile;
}

namespace VosselCore::CasualGame {

namespace Reward {
class RewardData;
class IRewardable;
}  // namespace Reward

// Turns rewards into profile changes. Every token wallet pays coins (its token is not looked
// at); an item wallet holding a skin gains that skin (its amount is not used); anything else
// grants nothing.
class Inventory {
public:
    // Nothing for a missing reward or one without a payload.
    static void ClaimReward(const Reward::RewardData* rwData);
    // The same grant for a payload on its own (a popup's multiplied copy of a reward's).
    static void ClaimRewardable(const Reward::IRewardable* rewardable);

private:
    static PlayerProfile& playerData();
};

}  // namespace VosselCore::CasualGame
