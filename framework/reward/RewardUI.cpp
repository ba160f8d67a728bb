/*
 * Keeps a reward display to a single grant, running the claim's record and the payout inside the
 * same transaction.
 */
#include "framework/reward/RewardUI.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsTransaction.h"

namespace VosselCore::CasualGame::Reward {

void RewardUI::Init(RewardData* reward) {
    rewardData = reward;
    record_ = {};
    granted_ = false;
    ++display_;
}

bool RewardUI::GrantOnce(const std::function<void()>& what) {
    if (granted_) return false;
    // Set before the record and payout run, so a nested call returns false and a refused record is
    // not asked again.
    granted_ = true;
    eng::PrefsTransaction claim;
    if (record_ && !record_()) {
        eng::Debug::LogWarning("The claim of '" + (rewardData ? rewardData->Name : std::string()) +
                               "' no longer holds; nothing is granted");
        return false;
    }
    what();
    claim.Commit();
    return true;
}

}  // namespace VosselCore::CasualGame::Reward
