#pragma once
#include <cstdint>
#include <memory>

#include "engine/events/Callback.h"
#include "engine/util/DateTimeOffset.h"
#include "framework/achievement/AchievementID.h"
#include "framework/save/SaveGameData.h"
#include "game/VosselCore/Singleton.h"

namespace VosselCore {

namespace CasualGame::Shop {
class SkinData;
}

// The casual layer's player: coins, level, skins, the daily-reward claim, achievements, the
// super pack and the sound switch. It keeps nothing itself: every read and write goes to the
// save slots, so what a caller sees is what is stored. Reached as Singleton<PlayerProfile>.
//
// Several values that belong together (a claimed day and its time, a skin and its price) are
// written by the callers inside one eng::PrefsTransaction.
class PlayerProfile : public Singleton<PlayerProfile> {
public:
    // The balance, never negative, saturated to the int range when the shared total is larger.
    [[nodiscard]] int Coin();
    // Stores max(value, 0) and raises OnCoinChange, unless value is the balance already.
    void SetCoin(int value);
    // Adds (or, negative, takes) coins on the stored total itself: no change is lost to the int
    // range. The balance never goes below 0. Raises OnCoinChange unless change is 0.
    void AddCoin(int64_t change);
    // Raised after every change with the new balance.
    eng::Callback<int> OnCoinChange;

    [[nodiscard]] int Level();
    void SetLevel(int value);
    [[nodiscard]] bool IsBuySuperPack();
    void SetIsBuySuperPack(bool value);
    [[nodiscard]] bool IsSoundOn();
    // Writes only a change.
    void SetIsSoundOn(bool value);

    [[nodiscard]] eng::DateTimeOffset LastTimeClaimedDaily();
    void SetLastTimeClaimedDaily(const eng::DateTimeOffset& value);
    // The last claimed daily-reward day, 0 before any claim.
    [[nodiscard]] int OnlineRewardClaimedDay();
    void SetOnlineRewardClaimedDay(int value);
    // Today's local date is later than the date of the last claim, both dated in the current
    // zone; false on the same day, and while the last claim lies in the future.
    [[nodiscard]] bool CanClaimDailyReward();

    [[nodiscard]] int GetAchievementProgress(int id) { return getAchievementProgress(id); }
    // The index of the last claimed milestone, -1 for none.
    [[nodiscard]] int GetLastAchievementClaimed(int id) { return getLastAchievementClaimed(id); }
    // Adds `value` once (saturating at the int range).
    void UpdateAchievementProgress(CasualGame::Achievement::eAchievementID id, int value);
    void ClaimAchievement(int id);

    [[nodiscard]] bool CheckSkinItemCanBuy(const CasualGame::Shop::SkinData& skinData);
    [[nodiscard]] bool CheckSkinObtain(int skinId) { return checkSkinObtain(skinId); }
    [[nodiscard]] int GetSkinEquipped();
    [[nodiscard]] bool CheckSkinEquipped(int skinId);
    // Stores any id: the shop checks ownership first.
    void EquipSkin(int skinId);
    // True when newly owned (appended after the skins owned before).
    bool GainSkin(int skinId);
    [[nodiscard]] int GetSkinAdsCount(int skinID) { return getSkinAdsCount(skinID); }
    void WatchAdsForSkin(int skinId);

private:
    SaveGameData& savedData();
    int getAchievementProgress(int id);
    int getLastAchievementClaimed(int id);
    bool checkSkinObtain(int skinId);
    int getSkinAdsCount(int skinID);

    // Made by the first operation that needs it; one per engine, as the profile is.
    std::unique_ptr<SaveGameData> _savedData;
};

}  // namespace VosselCore
