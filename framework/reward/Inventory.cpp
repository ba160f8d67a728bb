/*
 * Pays a reward into the player profile, choosing the grant by the payload's run-time type. It
 * opens no store transaction itself; a caller that needs several grants stored together, as
 * SuperPackUI does, wraps the calls in one.
 */
#include "framework/reward/Inventory.h"

#include "framework/reward/RewardData.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/SkinData.h"

namespace VosselCore::CasualGame {

PlayerProfile& Inventory::playerData() { return PlayerProfile::instance(); }

void Inventory::ClaimReward(const Reward::RewardData* rwData) {
    if (rwData == nullptr || !rwData->IsAlive()) return;
    ClaimRewardable(rwData->rewardable.get());
}

void Inventory::ClaimRewardable(const Reward::IRewardable* rewardable) {
    if (rewardable == nullptr) return;
    if (const auto* token = dynamic_cast<const Reward::TokenWallet*>(rewardable)) {
        playerData().AddCoin(token->Amount());
    } else if (const auto* item = dynamic_cast<const Reward::ItemWallet*>(rewardable)) {
        // An empty wallet or an item that is not a skin makes the cast null, and nothing is
        // granted.
        if (const auto* skin = dynamic_cast<const Shop::SkinData*>(item->item().Get())) playerData().GainSkin(skin->ID());
    }
}

}  // namespace VosselCore::CasualGame
