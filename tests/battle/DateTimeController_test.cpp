/*
 * Checks what loading the main scene does when the day has changed since the last saved date:
 * quests start again and the first dungeon's keys are refilled. A test puts dates, counters and
 * key counts into PlayerPrefs, loads the scene under a fake clock, and reads the same entries
 * back. The clock returns the fixture's now_, so moving now_ and loading again stands for a later
 * visit. Whatever a test saves has to be in place before LoadMain, which does the checking.
 */
#include "battle/DateTimeController.h"

#include <climits>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/DateTime.h"
#include "tests/battle/BattleScene.h"
#include "tests/support/CaseName.h"

using battle_test::ContentWorld;
using eng::DateTime;
using eng::PlayerPrefs;

namespace {

// 5 March 2026, 08:30, local time.
const DateTime kNow = *DateTime::Make(2026, 3, 5, 8, 30, 0);

class DailyResetTest : public ContentWorld {
protected:
    DailyResetTest() {
        // The lambda reads now_ whenever the clock is asked, so SetNow takes effect without
        // installing the clock again.
        DateTime::SetClockForTesting([this] { return now_; });
    }
    void SetNow(DateTime t) { now_ = t; }
    // A saved date in the stored form.
    static void Save(const char* key, const DateTime& t) {
        // Numbers are written without leading zeros: kNow becomes "2026:3:5:8:30:0".
        PlayerPrefs::SetString(key, std::to_string(t.Year()) + ":" + std::to_string(t.Month()) + ":" +
                                        std::to_string(t.Day()) + ":" + std::to_string(t.Hour()) + ":" +
                                        std::to_string(t.Minute()) + ":" + std::to_string(t.Second()));
    }
    static void SetQuests(int value) {
        // Goes through the enumerator names, so a quest type added later is covered too. The entry
        // for DealDamage is "QuestDealDamage".
        for (const auto& name : EnumNames<QuestType>::names) PlayerPrefs::SetInt("Quest" + std::string(name), value);
    }
    static bool QuestsAre(int value) {
        for (const auto& name : EnumNames<QuestType>::names) {
            // The default of -99 makes an absent entry count as different, so QuestsAre(0) proves
            // that the zeros were really written.
            if (PlayerPrefs::GetInt("Quest" + std::string(name), -99) != value) return false;
        }
        return true;
    }

    DateTime now_ = kNow;
};

TEST_F(DailyResetTest, AFreshInstallResetsTheQuestsAndRecordsTheKeyDayWithoutWritingKeys) {
    LoadMain();
    // The time of day is dropped: it is 08:30, but midnight is stored.
    EXPECT_EQ(PlayerPrefs::GetString("DailyQuest-SavedTime", ""), "2026:3:5:0:0:0");
    EXPECT_EQ(PlayerPrefs::GetString("ZombieRush-SavedTime", ""), "2026:3:5:0:0:0");
    EXPECT_EQ(PlayerPrefs::GetInt("Daily Quest Reward", -1), 1);
    EXPECT_TRUE(QuestsAre(0));
    EXPECT_FALSE(PlayerPrefs::HasKey("Key Dungeon0")) << "the default 2 needs no refill";
    EXPECT_FALSE(PlayerPrefs::HasKey("Spin-SavedTime"));
}

TEST_F(DailyResetTest, ABattleEndingAfterMidnightResetsAtTheReload) {
    // Both dates are today's, so the first load has nothing to do and shows the baseline.
    Save("DailyQuest-SavedTime", kNow.Date());
    Save("ZombieRush-SavedTime", kNow.Date());
    PlayerPrefs::SetInt("Daily Quest Reward", 4);
    SetQuests(9);
    PlayerPrefs::SetInt("Key Dungeon0", 0);
    LoadMain();
    EXPECT_EQ(PlayerPrefs::GetInt("Daily Quest Reward", -1), 4) << "same day: nothing resets";
    EXPECT_TRUE(QuestsAre(9));
    EXPECT_EQ(PlayerPrefs::GetInt("Key Dungeon0", -1), 0);

    // 15 hours and 35 minutes after kNow, but a new calendar date, and the date is what decides.
    SetNow(kNow.Date().AddDays(1).AddMinutes(5));  // 00:05 the next day
    LoadMain();
    EXPECT_EQ(PlayerPrefs::GetInt("Daily Quest Reward", -1), 1);
    EXPECT_TRUE(QuestsAre(0));
    EXPECT_EQ(PlayerPrefs::GetInt("Key Dungeon0", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetString("DailyQuest-SavedTime", ""), "2026:3:6:0:0:0");

    // A value other than the reset one, so a second reset on the same day would show. The load
    // before this has stored 6 March.
    PlayerPrefs::SetInt("Daily Quest Reward", 3);
    LoadMain();
    EXPECT_EQ(PlayerPrefs::GetInt("Daily Quest Reward", -1), 3) << "once per day";
}

// Marks an entry that is not in the store; no key count in the table uses this value.
constexpr int kAbsent = INT_MIN;

struct KeyCase {
    int before;
    int after;
};

class KeyRefillTest : public DailyResetTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRefillTest, TheFirstDungeonsKeysRefillToTwo) {
    // Yesterday, so a refill is due in every case.
    Save("ZombieRush-SavedTime", kNow.Date().AddDays(-1));
    if (GetParam().before != kAbsent) PlayerPrefs::SetInt("Key Dungeon0", GetParam().before);
    // Dungeon 1 is empty as well, to show that it stays so.
    PlayerPrefs::SetInt("Key Dungeon1", 0);
    LoadMain();
    if (GetParam().after == kAbsent) {
        // An absent entry stays absent, because reading it already gives the default of 2.
        EXPECT_FALSE(PlayerPrefs::HasKey("Key Dungeon0"));
    } else {
        EXPECT_EQ(PlayerPrefs::GetInt("Key Dungeon0", -1), GetParam().after);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Key Dungeon1", -1), 0) << "only dungeon 0 refills";
}

// The refill lifts a count to 2 and never lowers it: 0, 1 and -3 become 2, while 350 stays 350.
INSTANTIATE_TEST_SUITE_P(Keys, KeyRefillTest,
                         ::testing::Values(KeyCase{0, 2}, KeyCase{1, 2}, KeyCase{2, 2}, KeyCase{350, 350},
                                           KeyCase{kAbsent, kAbsent}, KeyCase{-3, 2}),
                         [](const auto& info) {
                             // The marker gets a word for its name, since the number itself would
                             // tell a reader nothing.
                             const int before = info.param.before;
                             return before == kAbsent ? std::string("NoEntry") : eng::test::NumberName(before) + "Keys";
                         });

struct SavedCase {
    DateTime saved;
    bool resets;
};

class SavedDateTest : public DailyResetTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedDateTest, OnlyASavedDayBeforeTodayResets) {
    Save("DailyQuest-SavedTime", GetParam().saved);
    PlayerPrefs::SetInt("Daily Quest Reward", 4);
    LoadMain();
    // 1 is the value a reset writes; 4 is the one stored above and left alone.
    EXPECT_EQ(PlayerPrefs::GetInt("Daily Quest Reward", -1), GetParam().resets ? 1 : 4);
}

// Calendar days are compared, not elapsed hours: noon yesterday is 20.5 hours ago and still
// resets. A date in the future does not. The last row has a higher month and day than today but an
// earlier year, so the year has to count first.
INSTANTIATE_TEST_SUITE_P(Dates, SavedDateTest,
                         ::testing::Values(SavedCase{*DateTime::Make(2026, 3, 4, 12, 0, 0), true},   // noon yesterday
                                           SavedCase{*DateTime::Make(2026, 3, 5, 23, 59, 0), false}, // later today
                                           SavedCase{*DateTime::Make(2026, 3, 5, 0, 0, 0), false},
                                           SavedCase{*DateTime::Make(2026, 3, 9, 0, 0, 0), false},   // the clock went back
                                           SavedCase{*DateTime::Make(2025, 12, 31, 0, 0, 0), true}),
                         [](const auto& info) {
                             using eng::test::NumberName;
                             const DateTime& t = info.param.saved;
                             return NumberName(t.Year()) + "_" + NumberName(t.Month()) + "_" + NumberName(t.Day()) +
                                    "_" + NumberName(t.Hour()) + "_" + NumberName(t.Minute());
                         });

TEST_F(DailyResetTest, AnUnreadableSavedDateResetsAndIsRewritten) {
    // Text that holds no date counts as a day gone by. Today's date then replaces it, so the next
    // load finds a readable one.
    PlayerPrefs::SetString("DailyQuest-SavedTime", "yesterday");
    PlayerPrefs::SetInt("Daily Quest Reward", 4);
    LoadMain();
    EXPECT_EQ(PlayerPrefs::GetInt("Daily Quest Reward", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("DailyQuest-SavedTime", ""), "2026:3:5:0:0:0");
    EXPECT_FALSE(Lines(eng::LogLevel::Error).empty());
}

}  // namespace
