/*
 * Turns player operations into reads and writes of SaveGameData, which is created on first use.
 * Single values pass straight through, while most list and map changes are made in place on the
 * cached object and then handed to the matching setter. Without that setter call the change would
 * stay in memory only. Coin changes also raise OnCoinChange, after the store has been updated.
 */
#include "framework/save/PlayerProfile.h"

#include <algorithm>
#include <climits>

#include "engine/util/DateTime.h"
#include "framework/shop/SkinData.h"

namespace VosselCore {

SaveGameData& PlayerProfile::savedData() {
    if (!_savedData) _savedData = std::make_unique<SaveGameData>();
    return *_savedData;
}

int PlayerProfile::Coin() { return savedData().Coin(); }

void PlayerProfile::SetCoin(int value) {
    if (value == savedData().Coin()) return;
    // With a balance of 0, a value of -5 passes the check above, so 0 is stored and the event is
    // still raised.
    savedData().SetCoin(std::max(value, 0));
    OnCoinChange.Invoke(savedData().Coin());
}

void PlayerProfile::AddCoin(int64_t change) {
    if (change == 0) return;
    // The event carries the balance after clamping: taking 50 from 30 coins reports 0.
    const int balance = savedData().AddCoin(change);
    OnCoinChange.Invoke(balance);
}

int PlayerProfile::Level() { return savedData().Level(); }
void PlayerProfile::SetLevel(int value) { savedData().SetLevel(value); }
bool PlayerProfile::IsBuySuperPack() { return savedData().IsBuySuperPack(); }
void PlayerProfile::SetIsBuySuperPack(bool value) { savedData().SetIsBuySuperPack(value); }
bool PlayerProfile::IsSoundOn() { return savedData().IsSoundOn(); }
void PlayerProfile::SetIsSoundOn(bool value) {
    if (value != savedData().IsSoundOn()) savedData().SetIsSoundOn(value);
}

eng::DateTimeOffset PlayerProfile::LastTimeClaimedDaily() { return savedData().LastLogin(); }
void PlayerProfile::SetLastTimeClaimedDaily(const eng::DateTimeOffset& value) { savedData().SetLastLogin(value); }
int PlayerProfile::OnlineRewardClaimedDay() { return savedData().OnlineDay(); }
void PlayerProfile::SetOnlineRewardClaimedDay(int value) { savedData().SetOnlineDay(value); }

bool PlayerProfile::CanClaimDailyReward() {
    // Both dates as a person here reads them: a claim made in another zone is moved to this one.
    return eng::DateTime::Today() > LastTimeClaimedDaily().ToLocalTime().Date();
}

int PlayerProfile::getAchievementProgress(int id) {
    SaveGameData::IdMap& progress = savedData().achievementProgress();
    if (auto it = progress.find(id); it != progress.end()) return it->second;
    // The first read of an id stores its 0, so this getter can write.
    progress[id] = 0;
    savedData().SetachievementProgress(progress);
    return 0;
}

int PlayerProfile::getLastAchievementClaimed(int id) {
    SaveGameData::IdMap& claimed = savedData().achievementClaimed();
    if (auto it = claimed.find(id); it != claimed.end()) return it->second;
    claimed[id] = -1;
    savedData().SetachievementClaimed(claimed);
    return -1;
}

void PlayerProfile::UpdateAchievementProgress(CasualGame::Achievement::eAchievementID id, int value) {
    SaveGameData::IdMap& progress = savedData().achievementProgress();
    int& p = progress[static_cast<int>(id)];
    // The sum is made in 64 bits, because an int sum would overflow before clamp could see it.
    p = static_cast<int>(std::clamp<int64_t>(int64_t{p} + value, INT_MIN, INT_MAX));
    savedData().SetachievementProgress(progress);
}

void PlayerProfile::ClaimAchievement(int id) {
    SaveGameData::IdMap& claimed = savedData().achievementClaimed();
    // A new id starts at -1, so the increment below makes it 0, the first milestone; a stored 2
    // becomes 3.
    auto [it, added] = claimed.try_emplace(id, -1);
    // A damaged index below -1 reads as nothing claimed: the claim is of the first milestone.
    if (it->second < -1) it->second = -1;
    if (it->second < INT_MAX) ++it->second;
    savedData().SetachievementClaimed(claimed);
}

bool PlayerProfile::CheckSkinItemCanBuy(const CasualGame::Shop::SkinData& skinData) {
    return savedData().Coin() >= skinData.coinPrice;
}

bool PlayerProfile::checkSkinObtain(int skinId) {
    const std::vector<int>& owned = savedData().SkinObtainIds();
    return std::find(owned.begin(), owned.end(), skinId) != owned.end();
}

int PlayerProfile::GetSkinEquipped() { return savedData().EquippedSkinId(); }
bool PlayerProfile::CheckSkinEquipped(int skinId) { return skinId == savedData().EquippedSkinId(); }
void PlayerProfile::EquipSkin(int skinId) { savedData().SetEquippedSkinId(skinId); }

bool PlayerProfile::GainSkin(int skinId) {
    std::vector<int>& owned = savedData().SkinObtainIds();
    // A skin already owned writes nothing, which keeps the list free of duplicates from this path.
    if (std::find(owned.begin(), owned.end(), skinId) != owned.end()) return false;
    owned.push_back(skinId);
    savedData().SetSkinObtainIds(owned);
    return true;
}

int PlayerProfile::getSkinAdsCount(int skinID) {
    const SaveGameData::IdMap& ads = savedData().SkinAdsCount();
    auto it = ads.find(skinID);
    // Unlike the achievement reads, a missing id gives 0 without an entry being added for it.
    return it != ads.end() ? it->second : 0;
}

void PlayerProfile::WatchAdsForSkin(int skinId) {
    // This is a copy, so the cached map changes only when SetSkinAdsCount takes it over.
    SaveGameData::IdMap ads = savedData().SkinAdsCount();
    int& count = ads[skinId];
    if (count < INT_MAX) ++count;
    savedData().SetSkinAdsCount(ads);
}

}  // namespace VosselCore
