// The typed save slots: the texts a fresh install stores, what each slot accepts, what a bad
// entry does, the shared coin total and the caches.
#include <chrono>
#include <climits>
#include <functional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/util/BigInteger.h"
#include "framework/save/SaveGameData.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/CaseName.h"

namespace casual_test {
namespace {

using VosselCore::SaveGameData;
using eng::LogLevel;

class SaveSlots : public CasualWorld {
protected:
    SaveGameData slots;
};

TEST_F(SaveSlots, AFreshInstallReadsTheDefaultsAndStoresThemInTheirOwnForm) {
    EXPECT_EQ(slots.SkinObtainIds(), std::vector<int>{0});
    EXPECT_EQ(slots.Coin(), 0);
    EXPECT_EQ(slots.Level(), 0);
    EXPECT_EQ(slots.OnlineDay(), 0);
    EXPECT_EQ(slots.EquippedSkinId(), 0);
    EXPECT_TRUE(slots.IsSoundOn());
    EXPECT_FALSE(slots.IsBuySuperPack());
    EXPECT_EQ(slots.Name(), "Your Name");
    EXPECT_EQ(slots.LastLogin(), eng::DateTimeOffset());
    EXPECT_TRUE(slots.SkinAdsCount().empty());
    EXPECT_TRUE(slots.achievementProgress().empty());
    EXPECT_TRUE(slots.achievementClaimed().empty());

    EXPECT_EQ(Stored("SkinObtainIds"), "[0]");
    for (const char* key : {"Coin", "Level", "OnlineDay", "EquippedSkinId"}) EXPECT_EQ(Stored(key), "0") << key;
    EXPECT_EQ(Stored("IsSoundOn"), "True");
    EXPECT_EQ(Stored("IsBuySuperPack"), "False");
    EXPECT_EQ(Stored("Name"), "Your Name");
    EXPECT_EQ(Stored("LastLogin"), "\"0001-01-01T00:00:00\"");
    for (const char* key : {"SkinAdsCount", "achievementProgress", "achievementClaimed"}) EXPECT_EQ(Stored(key), "{}") << key;
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(SaveSlots, WritesKeepTheFormsInstalledGamesHaveStored) {
    slots.SetCoin(150);
    slots.SetLevel(-3);
    slots.SetIsBuySuperPack(true);
    slots.SetSkinObtainIds({0, 4, 2});
    slots.SetSkinAdsCount({{4, 2}, {-1, 1}});
    slots.SetLastLogin(eng::DateTimeOffset(*eng::DateTime::Make(2026, 12, 30, 5, 42, 7, 250), 60));
    EXPECT_EQ(Stored("Coin"), "150");
    EXPECT_EQ(Stored("Level"), "-3");
    EXPECT_EQ(Stored("IsBuySuperPack"), "True");
    EXPECT_EQ(Stored("SkinObtainIds"), "[0,4,2]");
    EXPECT_EQ(Stored("SkinAdsCount"), R"({"-1":1,"4":2})");
    EXPECT_EQ(Stored("LastLogin"), "\"2026-12-30T05:42:07.25+01:00\"");
}

struct Lenient {
    const char* key;
    const char* text;
    std::function<bool(SaveGameData&)> reads;
};

class LenientRead : public CasualWorld, public ::testing::WithParamInterface<Lenient> {};

// Texts other writers (or older versions) stored read back; nothing is rewritten.
TEST_P(LenientRead, ReadsTheTextAsItStands) {
    StoreText(GetParam().key, GetParam().text);
    SaveGameData slots;
    EXPECT_TRUE(GetParam().reads(slots)) << GetParam().key << " " << GetParam().text;
    EXPECT_EQ(Stored(GetParam().key), GetParam().text);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientRead,
    ::testing::Values(Lenient{"Level", " 42 ", [](SaveGameData& s) { return s.Level() == 42; }},
                      Lenient{"Level", "+7", [](SaveGameData& s) { return s.Level() == 7; }},
                      Lenient{"EquippedSkinId", "-2", [](SaveGameData& s) { return s.EquippedSkinId() == -2; }},
                      Lenient{"IsSoundOn", "false", [](SaveGameData& s) { return !s.IsSoundOn(); }},
                      Lenient{"IsSoundOn", " TRUE", [](SaveGameData& s) { return s.IsSoundOn(); }},
                      Lenient{"IsBuySuperPack", "tRuE", [](SaveGameData& s) { return s.IsBuySuperPack(); }},
                      Lenient{"SkinObtainIds", "[ 0, 3 ,1 ]", [](SaveGameData& s) { return s.SkinObtainIds() == std::vector<int>{0, 3, 1}; }},
                      Lenient{"achievementClaimed", R"({"0": 1, "5": -1})",
                              [](SaveGameData& s) { return s.achievementClaimed() == SaveGameData::IdMap{{0, 1}, {5, -1}}; }},
                      Lenient{"LastLogin", "\"2026-12-30T05:42:00.1234567-05:00\"",
                              [](SaveGameData& s) {
                                  return s.LastLogin() == eng::DateTimeOffset(*eng::DateTime::Make(2026, 12, 30, 5, 42, 0, 123), -300);
                              }},
                      Lenient{"LastLogin", "\"2026-12-30T05:42:00Z\"",
                              [](SaveGameData& s) { return s.LastLogin().OffsetMinutes() == 0; }},
                      Lenient{"Coin", " 42\n", [](SaveGameData& s) { return s.Coin() == 42; }}),
    [](const auto& info) { return std::string(info.param.key) + "_" + eng::test::TextName(info.param.text); });

struct Bad {
    const char* key;
    eng::PrefValue stored;
    std::function<bool(SaveGameData&)> readsDefault;
    std::function<void(SaveGameData&)> write;
    const char* raw;  // the text kept aside
};

class BadSlot : public CasualWorld, public ::testing::WithParamInterface<Bad> {};

// A slot in another form (or another kind of entry) is read as its default with an error naming
// the key and the text, and left as it is; the next write first keeps the old text aside.
TEST_P(BadSlot, ReadsTheDefaultKeepsTheEntryAndSavesItBeforeTheNextWrite) {
    const Bad& b = GetParam();
    eng::PlayerPrefs::Set(b.key, b.stored);
    SaveGameData slots;
    EXPECT_TRUE(b.readsDefault(slots)) << b.key;
    EXPECT_TRUE(b.readsDefault(slots)) << b.key;  // read again: said once
    const auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << b.key;
    EXPECT_EQ(errors[0].rfind(std::string("Save slot \"") + b.key + "\" holds ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(b.raw), std::string::npos) << errors[0];
    EXPECT_FALSE(Stored(std::string(b.key) + ".unreadable").has_value());
    EXPECT_TRUE(engine().prefs().Get(b.key) == b.stored);  // nothing written by the read

    b.write(slots);
    EXPECT_EQ(Stored(std::string(b.key) + ".unreadable"), b.raw);
    EXPECT_NE(Stored(b.key), std::optional<std::string>(b.raw));
}

// "Level_Int_5": the key, what kind of entry it holds, and its text.
std::string BadName(const ::testing::TestParamInfo<Bad>& info) {
    static constexpr const char* kKind[] = {"Int", "Float", "Text"};
    return std::string(info.param.key) + "_" + kKind[info.param.stored.index()] + "_" + eng::test::TextName(info.param.raw);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BadSlot,
    ::testing::Values(
        Bad{"Level", std::string("abc"), [](SaveGameData& s) { return s.Level() == 0; }, [](SaveGameData& s) { s.SetLevel(2); }, "abc"},
        Bad{"Level", std::string("99999999999"), [](SaveGameData& s) { return s.Level() == 0; }, [](SaveGameData& s) { s.SetLevel(2); },
            "99999999999"},
        Bad{"Level", 5, [](SaveGameData& s) { return s.Level() == 0; }, [](SaveGameData& s) { s.SetLevel(2); }, "5"},
        Bad{"IsSoundOn", std::string("yes"), [](SaveGameData& s) { return s.IsSoundOn(); },
            [](SaveGameData& s) { s.SetIsSoundOn(false); }, "yes"},
        Bad{"SkinObtainIds", std::string("[0,"), [](SaveGameData& s) { return s.SkinObtainIds() == std::vector<int>{0}; },
            [](SaveGameData& s) { s.SetSkinObtainIds({0, 1}); }, "[0,"},
        Bad{"SkinObtainIds", std::string("[0,1.5]"), [](SaveGameData& s) { return s.SkinObtainIds() == std::vector<int>{0}; },
            [](SaveGameData& s) { s.SetSkinObtainIds({0, 1}); }, "[0,1.5]"},
        Bad{"SkinAdsCount", std::string(R"({"x":1})"), [](SaveGameData& s) { return s.SkinAdsCount().empty(); },
            [](SaveGameData& s) { s.SetSkinAdsCount({{1, 1}}); }, R"({"x":1})"},
        Bad{"achievementProgress", std::string("[1,2]"), [](SaveGameData& s) { return s.achievementProgress().empty(); },
            [](SaveGameData& s) { s.SetachievementProgress({{1, 1}}); }, "[1,2]"},
        Bad{"LastLogin", std::string("\"yesterday\""), [](SaveGameData& s) { return s.LastLogin() == eng::DateTimeOffset(); },
            [](SaveGameData& s) { s.SetLastLogin(eng::DateTimeOffset::Now()); }, "\"yesterday\""},
        Bad{"LastLogin", std::string("2026-12-30T05:42:00"), [](SaveGameData& s) { return s.LastLogin() == eng::DateTimeOffset(); },
            [](SaveGameData& s) { s.SetLastLogin(eng::DateTimeOffset::Now()); }, "2026-12-30T05:42:00"},
        Bad{"Coin", std::string("1e5"), [](SaveGameData& s) { return s.Coin() == 0; }, [](SaveGameData& s) { s.SetCoin(30); }, "1e5"},
        Bad{"Coin", 12.5f, [](SaveGameData& s) { return s.Coin() == 0; }, [](SaveGameData& s) { s.AddCoin(30); }, "12.5"}),
    BadName);

TEST_F(SaveSlots, ACoinTotalBeyondTheIntRangeReadsSaturatedAndKeepsEveryChange) {
    StoreText("Coin", "1000000000000");
    EXPECT_EQ(slots.Coin(), INT_MAX);
    slots.SetCoin(slots.Coin() - 100);  // spending 100 costs 100
    EXPECT_EQ(Stored("Coin"), "999999999900");
    EXPECT_EQ(slots.AddCoin(250), INT_MAX);
    EXPECT_EQ(Stored("Coin"), "1000000000150");
    EXPECT_EQ(slots.AddCoin(-1000000000200), 0);  // never below 0
    EXPECT_EQ(Stored("Coin"), "0");
    StoreText("Coin", "42");
    EXPECT_EQ(slots.Coin(), 42);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

// Values no writer of this game stores, read as the nearest sound one with one error line; the
// entry stays as it is until a change, which starts from what the read showed.
struct Hostile {
    const char* name;
    const char* key;
    std::string text;
    std::function<int(SaveGameData&)> read;
    int shows;
    std::function<void(SaveGameData&)> change;  // may be empty
    const char* stored;                         // after the change
    const char* error;                          // empty: none
};
class HostileSlot : public CasualWorld, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileSlot, ReadsTheNearestSoundValueAndTheChangeStartsThere) {
    const Hostile& h = GetParam();
    StoreText(h.key, h.text);
    SaveGameData slots;
    EXPECT_EQ(h.read(slots), h.shows);
    EXPECT_EQ(h.read(slots), h.shows);
    EXPECT_EQ(Stored(h.key), h.text) << "a read writes nothing";
    if (h.change) {
        h.change(slots);
        EXPECT_EQ(Stored(h.key), h.stored);
    }
    const auto errors = Lines(LogLevel::Error);
    if (*h.error == '\0') {
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        EXPECT_EQ(errors, std::vector<std::string>{h.error});
    }
}
INSTANTIATE_TEST_SUITE_P(
    Values, HostileSlot,
    ::testing::Values(
        Hostile{"CoinFarBelowTheIntRange", "Coin", "-5000000000", [](SaveGameData& s) { return s.Coin(); }, 0,
                [](SaveGameData& s) { EXPECT_EQ(s.AddCoin(20), 20); }, "20",
                "Save slot \"Coin\" holds \"-5000000000\", below 0: reading the balance 0"},
        Hostile{"CoinBelowZeroSet", "Coin", "-5", [](SaveGameData& s) { return s.Coin(); }, 0, [](SaveGameData& s) { s.SetCoin(3); },
                "3", "Save slot \"Coin\" holds \"-5\", below 0: reading the balance 0"},
        Hostile{"CoinOfAMillionDigits", "Coin", "9" + std::string(999999, '0'), [](SaveGameData& s) { return s.Coin(); }, INT_MAX, {},
                "", ""},
        // The error line shows the start of the text and its length, not a million letters.
        Hostile{"CoinOfAMillionLetters", "Coin", std::string(1000000, 'x'), [](SaveGameData& s) { return s.Coin(); }, 0, {}, "",
                "Save slot \"Coin\" holds \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" (1000000 characters), not a whole number: "
                "reading its default \"0\""},
        Hostile{"LevelBelowZero", "Level", "-7", [](SaveGameData& s) { return s.Level(); }, 0,
                [](SaveGameData& s) { s.SetLevel(s.Level() + 1); }, "1", "Save slot \"Level\" holds -7, below 0: reading 0"},
        Hostile{"LevelAtTheIntMax", "Level", "2147483647", [](SaveGameData& s) { return s.Level(); }, INT_MAX, {}, "", ""},
        Hostile{"OnlineDayBelowZero", "OnlineDay", "-2147483648", [](SaveGameData& s) { return s.OnlineDay(); }, 0, {}, "",
                "Save slot \"OnlineDay\" holds -2147483648, below 0: reading 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A total of a million digits is parsed once per change, not at every read: a read-out that
// shows the balance every frame must not cost a parse each time.
TEST_F(SaveSlots, AHugeCoinTotalIsParsedOncePerChange) {
    const std::string total = "9" + std::string(999999, '0');
    StoreText("Coin", total);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(slots.Coin(), INT_MAX);
    EXPECT_EQ(slots.AddCoin(-1), INT_MAX);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(slots.Coin(), INT_MAX);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0) << "4000 reads of one total";
    const std::optional<std::string> stored = Stored("Coin");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, std::string(1, '8') + std::string(999999, '9'));
    // A change by another writer is seen at the next read.
    StoreText("Coin", "42");
    EXPECT_EQ(slots.Coin(), 42);
}

// The level label reads its slot every frame: a stored text of ten million characters is read
// once, not at every frame, and a later write by anyone is seen at the next read.
TEST_F(SaveSlots, APlainSlotIsParsedOncePerChangeOfItsEntry) {
    StoreText("Level", std::string(10000000, '1'));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(slots.Level(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0) << "2000 reads of one entry";
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
    StoreText("Level", "4");
    EXPECT_EQ(slots.Level(), 4);
    slots.SetLevel(5);
    EXPECT_EQ(slots.Level(), 5);
}

// Changes to totals beyond every machine word, checked against the arbitrary-precision sum:
// carries that lengthen the text, borrows that shorten it, texts in other forms.
struct LongChange {
    const char* name;
    std::string stored;
    int64_t change;
};
class LongTotal : public CasualWorld, public ::testing::WithParamInterface<LongChange> {};

TEST_P(LongTotal, AChangeStoresTheExactSum) {
    const LongChange& c = GetParam();
    StoreText("Coin", c.stored);
    SaveGameData slots;
    EXPECT_EQ(slots.AddCoin(c.change), INT_MAX);
    const eng::BigInteger sum = *eng::BigInteger::Parse(c.stored) + eng::BigInteger(c.change);
    EXPECT_TRUE(Stored("Coin") == sum.ToString()) << Stored("Coin").value_or("(none)");
    // And back from what was just written, in two halves (the smallest change has no negation).
    EXPECT_EQ(slots.AddCoin(-(c.change / 2)), INT_MAX);
    EXPECT_EQ(slots.AddCoin(-(c.change - c.change / 2)), INT_MAX);
    EXPECT_TRUE(Stored("Coin") == (sum - eng::BigInteger(c.change)).ToString()) << Stored("Coin").value_or("(none)");
}
INSTANTIATE_TEST_SUITE_P(
    Totals, LongTotal,
    ::testing::Values(LongChange{"CarryLengthensIt", std::string(25, '9'), 1},
                      LongChange{"BorrowShortensIt", "1" + std::string(25, '0'), -1},
                      LongChange{"LargestChangeUp", std::string(20, '9'), INT64_MAX},
                      LongChange{"SmallestChangeDown", "1" + std::string(19, '0'), INT64_MIN},
                      LongChange{"MiddleDigits", "12345678901234567890123", 987654321},
                      LongChange{"SpacesAndLeadingZeros", " 000" + std::string(22, '7') + "\n", -8},
                      LongChange{"AMillionDigits", "5" + std::string(999999, '0'), -123456789}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSlots, ACachedSlotIsReadOnceAndStoredOnlyWhenWritten) {
    SaveGameData::IdMap& ads = slots.SkinAdsCount();
    EXPECT_EQ(&ads, &slots.SkinAdsCount());
    ads[3] = 1;
    EXPECT_EQ(Stored("SkinAdsCount"), "{}");
    slots.SetSkinAdsCount(ads);
    EXPECT_EQ(Stored("SkinAdsCount"), R"({"3":1})");
    // Other code writing the entry later is not seen by the cache.
    StoreText("SkinAdsCount", R"({"9":9})");
    EXPECT_EQ(slots.SkinAdsCount().count(9), 0u);
}

// A rolled-back transaction undoes the stored text; the cache must not keep the undone change.
TEST_F(SaveSlots, ARolledBackTransactionDropsTheCaches) {
    EXPECT_EQ(slots.SkinObtainIds(), std::vector<int>{0});
    {
        eng::PrefsTransaction buy;
        std::vector<int>& owned = slots.SkinObtainIds();
        owned.push_back(5);
        slots.SetSkinObtainIds(owned);
    }
    EXPECT_EQ(Stored("SkinObtainIds"), "[0]");
    EXPECT_EQ(slots.SkinObtainIds(), std::vector<int>{0});
}

}  // namespace
}  // namespace casual_test
