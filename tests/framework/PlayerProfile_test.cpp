// The profile: the coin balance and its event, skins, achievement counters and the daily claim
// on an injected clock and zone.
#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/WallClock.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/CaseName.h"

namespace casual_test {
namespace {

using Achievement::eAchievementID;
using eng::DateTime;
using eng::DateTimeOffset;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::Make(y, mo, d, h, mi, s); }

class Profile : public CasualWorld {
protected:
    Profile() {
        profile().OnCoinChange.AddListener([this](int v) { events.push_back(v); });
    }
    std::vector<int> events;
};

TEST_F(Profile, SettingTheBalanceToItselfRaisesNothingAndWritesNothing) {
    EXPECT_EQ(profile().Coin(), 0);  // the first read stores "0"
    eng::PlayerPrefs::DeleteKey("Coin");
    StoreText("Coin", "50");
    profile().SetCoin(50);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stored("Coin"), "50");
}

TEST_F(Profile, ABalanceNeverGoesBelowZeroAndEveryChangeIsAnnounced) {
    profile().SetCoin(50);
    profile().SetCoin(-20);
    profile().AddCoin(-5);
    profile().AddCoin(0);
    profile().AddCoin(40);
    EXPECT_EQ(events, (std::vector<int>{50, 0, 0, 40}));
    EXPECT_EQ(Stored("Coin"), "40");
}

// Sums stop at the int range instead of wrapping to a negative balance.
TEST_F(Profile, CoinSumsSaturateAtTheIntRange) {
    profile().SetCoin(INT_MAX - 10);
    profile().AddCoin(100);
    EXPECT_EQ(profile().Coin(), INT_MAX);
    EXPECT_EQ(events.back(), INT_MAX);
    EXPECT_EQ(Stored("Coin"), "2147483737");  // the total itself keeps the 100
}

TEST_F(Profile, SkinsAreGainedOnceInTheOrderTheyCome) {
    EXPECT_TRUE(profile().CheckSkinObtain(0));
    EXPECT_TRUE(profile().CheckSkinEquipped(0));
    EXPECT_TRUE(profile().GainSkin(5));
    EXPECT_TRUE(profile().GainSkin(2));
    EXPECT_FALSE(profile().GainSkin(5));
    EXPECT_EQ(Stored("SkinObtainIds"), "[0,5,2]");
    profile().EquipSkin(9);  // any id: the shop checks ownership
    EXPECT_EQ(profile().GetSkinEquipped(), 9);
    profile().WatchAdsForSkin(2);
    profile().WatchAdsForSkin(2);
    EXPECT_EQ(profile().GetSkinAdsCount(2), 2);
    EXPECT_EQ(profile().GetSkinAdsCount(7), 0);
    EXPECT_EQ(Stored("SkinAdsCount"), R"({"2":2})");
}

TEST_F(Profile, AchievementCountersStartAtZeroAndMinusOne) {
    EXPECT_EQ(profile().GetLastAchievementClaimed(3), -1);
    EXPECT_EQ(Stored("achievementClaimed"), R"({"3":-1})");
    profile().ClaimAchievement(4);
    EXPECT_EQ(profile().GetLastAchievementClaimed(4), 0);
    EXPECT_EQ(profile().GetAchievementProgress(1), 0);
    profile().UpdateAchievementProgress(eAchievementID::CollectCoinInBattle, 3);
    profile().UpdateAchievementProgress(eAchievementID::CollectCoinInBattle, 2);
    EXPECT_EQ(profile().GetAchievementProgress(1), 5);
    EXPECT_EQ(Stored("achievementProgress"), R"({"1":5})");
}

TEST_F(Profile, TheSoundSwitchReadsTrueFirstAndIsWrittenOnlyOnAChange) {
    EXPECT_TRUE(profile().IsSoundOn());
    eng::PlayerPrefs::DeleteKey("IsSoundOn");
    profile().SetIsSoundOn(true);  // reads (and so stores) the default, writes no change
    EXPECT_EQ(Stored("IsSoundOn"), "True");
    profile().SetIsSoundOn(false);
    EXPECT_EQ(Stored("IsSoundOn"), "False");
}

struct Claim {
    const char* what;
    DateTimeOffset claimed;  // when the last claim was made, as stored
    DateTime nowUtc;
    int zone;  // minutes east of UTC now
    bool can;
};

class DailyClock : public CasualWorld, public ::testing::WithParamInterface<Claim> {};

TEST_P(DailyClock, AClaimIsOpenFromTheNextLocalDate) {
    const Claim& c = GetParam();
    eng::WallClock::SetClockForTesting([t = c.nowUtc] { return t; });
    eng::WallClock::SetFixedZoneForTesting(c.zone);
    profile().SetLastTimeClaimedDaily(c.claimed);
    EXPECT_EQ(profile().CanClaimDailyReward(), c.can) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyClock,
    ::testing::Values(
        Claim{"fresh install", DateTimeOffset(), At(2026, 12, 30, 9), 60, true},
        Claim{"same day, 23:59", DateTimeOffset(At(2026, 12, 30, 0, 5), 60), At(2026, 12, 30, 22, 59), 60, false},
        Claim{"next day, 00:00", DateTimeOffset(At(2026, 12, 30, 23, 59), 60), At(2026, 12, 30, 23, 0), 60, true},
        Claim{"clock set back", DateTimeOffset(At(2027, 1, 5, 10), 60), At(2026, 12, 30, 9), 60, false},
        Claim{"back to the claim's date", DateTimeOffset(At(2027, 1, 5, 10), 60), At(2027, 1, 5, 22), 60, false},
        // Claimed 23:30 in Berlin, now in New York: that moment was 17:30 of the same date here.
        Claim{"moved west, same date", DateTimeOffset(At(2026, 12, 30, 23, 30), 60), At(2026, 12, 31, 4), -300, false},
        Claim{"moved west, next date", DateTimeOffset(At(2026, 12, 30, 23, 30), 60), At(2026, 12, 31, 5), -300, true},
        // Claimed 00:30 in Tokyo (15:30 UTC the day before), now 16:00 in London of that day.
        Claim{"moved east to west", DateTimeOffset(At(2026, 12, 31, 0, 30), 540), At(2026, 12, 30, 16), 0, false},
        Claim{"a claim without an offset is local", DateTimeOffset(At(2026, 12, 30, 8), std::nullopt), At(2026, 12, 30, 12),
              -300, false}),
    [](const auto& info) { return eng::test::WordsName(info.param.what); });

}  // namespace
}  // namespace casual_test
