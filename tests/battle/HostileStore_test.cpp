// Stored values a hostile or damaged store may hold, read by the battle game: each is read as
// something sound (its default, with an error line, or a saturated or wrapped figure) and no
// arithmetic on it overflows.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/BackgroundController.h"
#include "battle/DateTimeController.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/DateTime.h"
#include "screens/InGamePane.h"
#include "tests/support/World.h"

using eng::LogLevel;
using eng::PlayerPrefs;
using eng::PrefValue;
using namespace std::string_literals;

namespace {

class HostileStore : public eng::test::World {
protected:
    PlayerPersistentData& Gateway() {
        if (!gateway_) {
            gateway_ = eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
            RunFrames(1);
        }
        return *gateway_;
    }

private:
    eng::Ref<PlayerPersistentData> gateway_;
};

struct FloatKey {
    const char* key;
    float (PlayerPersistentData::*read)() const;
    float defaultValue;
};

const FloatKey kFloatKeys[] = {
    {"Ally Base Health", &PlayerPersistentData::AllyBaseHealth, 2.f},
    {"Enemy Base Health", &PlayerPersistentData::EnemyBaseHealth, 500.f},
    {"Food Production", &PlayerPersistentData::FoodProduction, 0.18f},
    {"Coin Upgrade Food", &PlayerPersistentData::CoinUpgradeFood, 8.f},
    {"Coin Upgrade Base", &PlayerPersistentData::CoinUpgradeBase, 8.f},
};

// NaN health would make a base that never dies, infinity a price nobody pays, and either one
// a conversion to int with no result.
TEST_F(HostileStore, ANonFiniteStoredFloatReadsAsItsDefaultWithOneErrorLinePerKey) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (const float bad : {std::nanf(""), kInf, -kInf}) {
        PlayerPersistentData& p = Gateway();
        for (const FloatKey& k : kFloatKeys) PlayerPrefs::SetFloat(k.key, bad);
        for (const FloatKey& k : kFloatKeys) {
            EXPECT_EQ((p.*k.read)(), k.defaultValue) << k.key << " " << bad;
            EXPECT_EQ((p.*k.read)(), k.defaultValue) << k.key << " " << bad;
        }
        for (const FloatKey& k : kFloatKeys) {
            // The entry stays as it was: nothing is written by a read.
            EXPECT_TRUE(std::isnan(bad) ? std::isnan(PlayerPrefs::GetFloat(k.key)) : PlayerPrefs::GetFloat(k.key) == bad);
        }
    }
    // One line per key over the whole session, whatever the bad value: the first.
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), std::size(kFloatKeys));
    EXPECT_EQ(errors[0], "PlayerPersistentData: \"Ally Base Health\" holds NaN, which is no number; reading it as 2");
    // Finite values, however large, are values.
    PlayerPrefs::SetFloat("Food Production", 1e30f);
    EXPECT_EQ(Gateway().FoodProduction(), 1e30f);
}

TEST(FoodForAdOfHostileProduction, SaturatesInsteadOfOverflowing) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float production;
        int food;
    };
    for (const Case& c : {Case{1e30f, INT_MAX}, Case{kInf, INT_MAX}, Case{3e9f * 0.04f, INT_MAX}, Case{-1e30f, INT_MIN + 4},
                          Case{std::nanf(""), 4}}) {
        EXPECT_EQ(InGamePane::FoodForAd(c.production), c.food) << c.production;
    }
}

// The index is checked before it is computed: a timeline near INT_MAX / 6 used to wrap it
// negative, past the check, and read outside the list.
TEST_F(HostileStore, ABackgroundOutsideTheTableLeavesThePictureWithAnError) {
    auto* bg = eng::GameObject::Create("Background")->AddComponent<BackgroundController>();
    bg->backgrounds.resize(24);
    struct Case {
        int timeline, battle;
    };
    for (const Case& c : {Case{INT_MAX / 6 + 2, 1}, Case{INT_MAX, INT_MAX}, Case{1, INT_MIN}, Case{INT_MIN, 1}, Case{5, 1},
                          Case{1, 7}}) {
        ClearLog();
        bg->SetNormalBG(c.timeline, c.battle);
        EXPECT_EQ(Lines(LogLevel::Error),
                  std::vector<std::string>{"BackgroundController: no background for timeline " + std::to_string(c.timeline) +
                                           " battle " + std::to_string(c.battle)});
    }
}

// Counters add as the stored 32-bit integers wrap; the daily reset still lands on 0 and on two
// keys from the extremes.
TEST_F(HostileStore, TheDailyResetLandsOnItsValuesFromTheExtremes) {
    eng::DateTime::SetClockForTesting([] { return *eng::DateTime::Make(2025, 1, 2, 9); });
    for (const int extreme : {INT_MIN, INT_MAX}) {
        PlayerPrefs::SetString("DailyQuest-SavedTime", "2024:1:1:0:0:0");
        PlayerPrefs::SetString("ZombieRush-SavedTime", "2024:1:1:0:0:0");
        PlayerPrefs::SetInt("QuestDealDamage", extreme);
        PlayerPrefs::SetInt("Key Dungeon0", extreme == INT_MAX ? INT_MIN : extreme);
        Gateway();
        auto* daily = eng::GameObject::Create("DateTimeController")->AddComponent<DateTimeController>();
        daily->ResetDailyQuest();
        daily->ResetZombieRush();
        EXPECT_EQ(PlayerPrefs::GetInt("QuestDealDamage", -1), 0) << extreme;
        EXPECT_EQ(PlayerPrefs::GetInt("Key Dungeon0", -1), 2) << extreme;
        eng::Destroy(&daily->gameObject());
    }
    eng::DateTime::ResetClockForTesting();
    EXPECT_EQ(PlayerPersistentData::AddWrapping(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(PlayerPersistentData::AddWrapping(INT_MIN, -1), INT_MAX);
}

// --- balances ----------------------------------------------------------------------------------

struct BalanceRow {
    const char* name;
    PrefValue stored;
    const char* loaded;  // the balance, and what GetCurrency shows
    const char* error;
};

class BalanceRows : public HostileStore, public ::testing::WithParamInterface<BalanceRow> {};

// Another writer of the shared entry may store a number: its value is the balance (said once),
// and the first change writes the balance back as text, losing nothing.
TEST_P(BalanceRows, ANumberRowIsReadAsItsValue) {
    const BalanceRow& c = GetParam();
    PlayerPrefs::Set("Coin", c.stored);
    PlayerPersistentData& p = Gateway();
    EXPECT_EQ(p.CurrentCoin().ToString(), c.loaded);
    EXPECT_EQ(p.GetCurrency(CurrencyType::Coin), c.loaded);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{c.error});
    p.SetCurrency(CurrencyType::Coin, 1);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), (p.CurrentCoin()).ToString());
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin.unreadable"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BalanceRows,
    ::testing::Values(
        BalanceRow{"Int", 7, "7", "PlayerPersistentData: \"Coin\" holds the integer 7 instead of a text; reading it as 7"},
        BalanceRow{"NegativeInt", -40, "-40",
                   "PlayerPersistentData: \"Coin\" holds the integer -40 instead of a text; reading it as -40"},
        BalanceRow{"Float", 1500.f, "1500",
                   "PlayerPersistentData: \"Coin\" holds the float 1500 instead of a text; reading it as 1500"},
        BalanceRow{"FractionalFloat", 2.75f, "2",
                   "PlayerPersistentData: \"Coin\" holds the float 2.75 instead of a text; reading it as 2"},
        BalanceRow{"HugeFloat", 1e20f, "100000002004087734272",
                   "PlayerPersistentData: \"Coin\" holds the float 1e+20 instead of a text; reading it as "
                   "100000002004087734272"}),
    [](const auto& info) { return std::string(info.param.name); });

// What cannot be read is copied to a backup key before the first change overwrites it; a later,
// different unreadable entry goes beside the first instead of over it.
TEST_F(HostileStore, AnUnreadableBalanceIsKeptUnderABackupKeyBeforeItIsOverwritten) {
    PlayerPrefs::SetString("Coin", "12,000");
    PlayerPrefs::SetFloat("Gem", std::nanf(""));
    PlayerPersistentData& p = Gateway();
    EXPECT_EQ(p.CurrentCoin(), 5);
    EXPECT_EQ(p.CurrentGem(), 1000);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin.unreadable")) << "nothing is written before a change";
    p.SetCurrency(CurrencyType::Coin, 10);
    p.SetCurrency(CurrencyType::Gem, -1);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "15");
    EXPECT_EQ(PlayerPrefs::GetString("Coin.unreadable"), "12,000");
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Gem.unreadable", 0.f)));
    EXPECT_EQ(PlayerPrefs::GetString("Gem"), "999");
    p.SetCurrency(CurrencyType::Coin, 1);  // copied once
    EXPECT_EQ(PlayerPrefs::GetString("Coin.unreadable"), "12,000");

    // Next session, damaged again.
    PlayerPrefs::SetString("Coin", "oops");
    eng::Destroy(&p.gameObject());
    RunFrames(1);
    PlayerPersistentData& again = *eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
    RunFrames(1);
    again.SetCurrency(CurrencyType::Coin, 1);
    EXPECT_EQ(PlayerPrefs::GetString("Coin.unreadable"), "12,000");
    EXPECT_EQ(PlayerPrefs::GetString("Coin.unreadable2"), "oops");
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "6");
}

}  // namespace
