/*
 * Exercises the saved-data gateway over an in-memory store that logs its writes, so tests can
 * check which keys were touched, and in what order, as well as the values. A test seeds
 * PlayerPrefs first and then calls Gateway(), which creates the component and runs the frame that
 * loads the balances. From then on balance changes start from memory and are written through as
 * text. The remaining groups cover stage progression, key spellings, counters, lists and dates,
 * including how unreadable entries fall back to a default with one logged error.
 */
#include "battle/PlayerPersistentData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

using eng::BigInteger;
using eng::DateTime;
using eng::LogLevel;
using eng::PlayerPrefs;
using eng::PrefValue;

namespace {

// An in-memory store that remembers every key written to it.
class RecordingPrefs final : public eng::PrefsStore {
public:
    // Not owned: it points at the fixture's vector. Set and Delete use it without a null check, so
    // it must be assigned before the store sees its first write.
    std::vector<std::string>* writes = nullptr;
    std::optional<PrefValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, const PrefValue& value) override {
        writes->emplace_back(key);
        inner_->Set(key, value);
    }
    void Delete(std::string_view key) override {
        // The prefix keeps a removal distinct from a write, so a test that expects a plain key in
        // the log fails if the gateway deletes that key instead.
        writes->push_back("delete " + std::string(key));
        inner_->Delete(key);
    }
    void DeleteAll() override { writes->push_back("delete all"); }

private:
    std::unique_ptr<eng::PrefsStore> inner_ = eng::MakeMemoryPrefs();
};

class GatewayTest : public eng::test::World {
protected:
    // The recording store goes in before any gateway exists, so the start-up load already reads
    // from it and anything that load writes is logged.
    GatewayTest() {
        auto store = std::make_unique<RecordingPrefs>();
        store->writes = &writes;
        engine().SetPrefs(std::move(store));
    }

    // The gateway as a scene holds it, after its first frame (the start-up load).
    PlayerPersistentData& Gateway() {
        // Created on the first call only, which gives a test room to seed PlayerPrefs before the
        // load. Entries that must be seen by the load have to be set before this point; later
        // calls return the same object and run no further frame.
        if (!gateway_) {
            gateway_ = eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
            RunFrames(1);
        }
        return *gateway_;
    }

    // Keys in the order they were written, with repeats. Entries a test seeds through PlayerPrefs
    // land here too, which is why several tests clear it before they look for the gateway's own
    // writes.
    std::vector<std::string> writes;

private:
    eng::Ref<PlayerPersistentData> gateway_;
};

TEST_F(GatewayTest, AFreshInstallReadsEveryDefaultAndWritesNothing) {
    PlayerPersistentData& p = Gateway();
    EXPECT_EQ(p.CurrentCoin(), 5);
    EXPECT_EQ(p.CurrentGem(), 1000);
    EXPECT_EQ(p.GetCurrency(CurrencyType::Coin), "5");
    EXPECT_EQ(p.GetCurrency(CurrencyType::Gem), "1000");
    EXPECT_EQ(p.TimeLine(), 1);
    EXPECT_EQ(p.GetBattleinTimeLine(), 1);
    EXPECT_EQ(p.GetBattleEnemyinTimeLine(), 1);
    EXPECT_EQ(p.AllyBaseHealth(), 2.f);
    EXPECT_EQ(p.EnemyBaseHealth(), 500.f);
    EXPECT_EQ(p.FoodProduction(), 0.18f);
    EXPECT_EQ(p.FoodStart(), 1);
    EXPECT_EQ(p.CoinUpgradeFood(), 8.f);
    EXPECT_EQ(p.CoinUpgradeBase(), 8.f);
    EXPECT_EQ(p.CoinGainedForever(), 1);
    EXPECT_EQ(p.NumberPlay(), 0);

    // A unit that was never stored counts as used when its id is divisible by 3, negative ids
    // included: -3 reads 1 while -1 reads 0.
    for (int id : {0, 3, 6, -3}) EXPECT_EQ(p.GetUnitUsed(id), 1) << "unit " << id;
    for (int id : {1, 2, 4, 5, -1}) EXPECT_EQ(p.GetUnitUsed(id), 0) << "unit " << id;
    // The default is -1 and not 0, so that 0 can mean one card drawn; the counter test below
    // relies on this.
    EXPECT_EQ(p.GetCardUsed(5), -1);
    EXPECT_EQ(p.GetLevelCard(5), 1);
    EXPECT_EQ(p.GetListCardUsed(), std::nullopt) << "no list, not an empty one";
    EXPECT_EQ(p.GetDailyQuest(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(p.DailyQuestReward(), 1);
    for (int q = 0; q < EnumCount<QuestType>(); ++q) EXPECT_EQ(p.GetQuestProgess(static_cast<QuestType>(q)), 0);
    EXPECT_EQ(p.SummoningLevel(), 1);
    EXPECT_EQ(p.PitySummoning(), 0);
    EXPECT_EQ(p.GetKeyDungeon(0), 2);
    EXPECT_EQ(p.GetDifficultyDungeon(0), 1);
    for (int f = 0; f < EnumCount<Functions>(); ++f) EXPECT_EQ(p.GetNumberTutorial(static_cast<Functions>(f)), 0);
    EXPECT_EQ(p.GetAdsShopItem(3), 0);
    EXPECT_EQ(p.LuckyBundle(), 0);
    EXPECT_EQ(p.UltimateBundle(), 0);
    EXPECT_EQ(p.DemonicContract(), 0);
    EXPECT_EQ(p.RateGame(), 0);
    EXPECT_EQ(p.ShowRateFirst(), 0);
    for (int c = 0; c < EnumCount<DailyChecker>(); ++c) {
        EXPECT_EQ(p.GetSavedDaily(static_cast<DailyChecker>(c)), *DateTime::Make(2023, 8, 10));
    }

    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(writes.empty()) << "first write: " << writes.front();
    EXPECT_TRUE(log().empty()) << log().front().text;
}

TEST_F(GatewayTest, ItsObjectSurvivesSceneLoads) {
    eng::SceneManager::Register("GatewayTest.Empty", [] {});
    PlayerPersistentData& p = Gateway();
    // Leaves a value that differs from the default, so a gateway that was rebuilt or reset during
    // the scene load would not show 999.
    p.SetCurrency(CurrencyType::Gem, -1);
    eng::SceneManager::LoadScene("GatewayTest.Empty");
    RunFrames(2);
    // ASSERT and not EXPECT, because the next line reads through p, which would dangle if the load
    // had destroyed the object.
    ASSERT_EQ(PlayerPersistentData::Instance(), &p);
    EXPECT_EQ(p.CurrentGem(), 999);
}

// --- currencies --------------------------------------------------------------------------------

TEST_F(GatewayTest, CurrencyTotalsAreStoredAsCanonicalDecimalText) {
    PlayerPersistentData& p = Gateway();
    p.SetCurrency(CurrencyType::Gem, -100);
    EXPECT_EQ(PlayerPrefs::GetString("Gem"), "900");
    EXPECT_EQ(p.CurrentGem(), 900);

    p.SetCurrency(CurrencyType::Coin, 1'500'000 - 5);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "1500000");
    p.SetCurrency(CurrencyType::Coin, -1'500'040);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "-40");
    p.SetCurrency(CurrencyType::Coin, 40);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "0");
    // Thirty digits do not fit a 64-bit integer, so this fails if the total passes through a
    // built-in type on its way to the store.
    p.SetCurrency(CurrencyType::Coin, *BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "123456789012345678901234567890");
    // Five changes make five writes: each one saves its own currency and leaves the other key
    // untouched.
    EXPECT_EQ(writes, (std::vector<std::string>{"Gem", "Coin", "Coin", "Coin", "Coin"}));
}

struct StoredBalance {
    const char* text;
    const char* loaded;
};

class BalanceLoad : public GatewayTest, public ::testing::WithParamInterface<StoredBalance> {};

TEST_P(BalanceLoad, ParsesWhatTheStoreHolds) {
    // Seeded before the first Gateway() call, because the balances are read during the frame that
    // call runs.
    PlayerPrefs::SetString("Coin", GetParam().text);
    PlayerPrefs::SetString("Gem", GetParam().text);
    EXPECT_EQ(Gateway().CurrentCoin().ToString(), GetParam().loaded);
    EXPECT_EQ(Gateway().CurrentGem().ToString(), GetParam().loaded);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

// Surrounding spaces and a leading plus are accepted, and the loaded value prints in canonical
// form, so " +125 " comes back as 125.
INSTANTIATE_TEST_SUITE_P(Texts, BalanceLoad,
                         ::testing::Values(StoredBalance{"125", "125"}, StoredBalance{" +125 ", "125"},
                                           StoredBalance{"-40", "-40"},
                                           // what the framework's coin slot writes when it reads first
                                           StoredBalance{"0", "0"},
                                           StoredBalance{"98765432109876543210", "98765432109876543210"}),
                         [](const auto& info) { return eng::test::TextName(info.param.text); });

// GetCurrency reads the stored text, while CurrentCoin and SetCurrency work from the balance in
// memory. After the outside write of 999 the change of 1 is added to the remembered 5, so 6 is
// stored and the 999 is overwritten.
TEST_F(GatewayTest, MemoryIsAuthoritativeAfterTheStartUpLoad) {
    PlayerPersistentData& p = Gateway();
    PlayerPrefs::SetString("Coin", "999");  // another side writes the shared entry
    EXPECT_EQ(p.GetCurrency(CurrencyType::Coin), "999");
    EXPECT_EQ(p.CurrentCoin(), 5);
    p.SetCurrency(CurrencyType::Coin, 1);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "6");
}

// Each row pairs one unreadable entry with a readable one, to show that a bad coin text does not
// cost the player the gems, or the reverse.
struct BadBalance {
    const char* coin;
    const char* gem;
    int coinLoaded;
    int gemLoaded;
    const char* error;
};

class BadBalanceLoad : public GatewayTest, public ::testing::WithParamInterface<BadBalance> {};

TEST_P(BadBalanceLoad, CostsOnlyItsOwnCurrencyAndKeepsTheEntry) {
    const BadBalance& c = GetParam();
    PlayerPrefs::SetString("Coin", c.coin);
    PlayerPrefs::SetString("Gem", c.gem);
    // Drops the two seeding writes above, so that an empty log later means the load itself wrote
    // nothing.
    writes.clear();
    PlayerPersistentData& p = Gateway();
    EXPECT_EQ(p.CurrentCoin(), c.coinLoaded);
    EXPECT_EQ(p.CurrentGem(), c.gemLoaded);
    // Comparing the whole list also proves that the error is logged once and that the readable
    // currency logs none.
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{c.error});
    EXPECT_TRUE(writes.empty()) << "the unreadable entry is left as it is";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BadBalanceLoad,
    ::testing::Values(
        BadBalance{"abc", "77", 5, 77,
                   "PlayerPersistentData: \"Coin\" holds 'abc', which is not an integer; reading it as 5"},
        BadBalance{"12", "1e3", 12, 1000,
                   "PlayerPersistentData: \"Gem\" holds '1e3', which is not an integer; reading it as 1000"},
        BadBalance{"", "3", 5, 3,
                   "PlayerPersistentData: \"Coin\" holds '', which is not an integer; reading it as 5"}),
    [](const auto& info) {
        // Both texts go into the name because test names within a suite must be unique.
        return "Coin_" + eng::test::TextName(info.param.coin) + "_Gem_" + eng::test::TextName(info.param.gem);
    });

// The unreadable text loads as the default 5, and the change of 10 is added to that: 15 is stored
// and the old text is gone. Until such a change the entry stays as it was.
TEST_F(GatewayTest, TheNextChangeReplacesAnUnreadableBalance) {
    PlayerPrefs::SetString("Coin", "12,5");
    PlayerPersistentData& p = Gateway();
    p.SetCurrency(CurrencyType::Coin, 10);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "15");
}

// --- progression -------------------------------------------------------------------------------

struct Evolution {
    // The first two fields are the stored state before the evolution, the rest what must be found
    // after it.
    int timeline, stage;
    int newTimeline, newStage, foodStart;
    float allyHealth;
};

class EvolveFrom : public GatewayTest, public ::testing::WithParamInterface<Evolution> {};

// The evolution screen's order: advance the stage, then reset the economy.
TEST_P(EvolveFrom, FollowsTheStageTable) {
    const Evolution& e = GetParam();
    // Apart from the gems, which must survive, the seeds differ from the values expected
    // afterwards, so a reset that is skipped shows up. The two 99s serve a second purpose: they
    // must still be there in the row whose stage has no table entry.
    PlayerPrefs::SetString("Coin", "250");
    PlayerPrefs::SetString("Gem", "40");
    PlayerPrefs::SetInt("TimeLine", e.timeline);
    PlayerPrefs::SetInt("BattleInTimeLine", e.stage);
    PlayerPrefs::SetInt("BattleEnemyInTimeLine", 5);
    PlayerPrefs::SetInt("Food Start", 99);
    PlayerPrefs::SetFloat("Ally Base Health", 99.f);
    PlayerPrefs::SetFloat("Food Production", 0.3f);
    PlayerPrefs::SetFloat("Coin Upgrade Food", 20.f);
    PlayerPrefs::SetFloat("Coin Upgrade Base", 30.f);
    PlayerPersistentData& p = Gateway();

    // The two calls share the work. Advancing the stage writes the stage, the furthest battle, the
    // starting food and both base healths; Evolve then resets the coins, the food production and
    // the two upgrade prices. Expecting all of these at once needs both calls.
    p.SetBattleinTimeLine();
    p.Evolve();

    EXPECT_EQ(p.TimeLine(), e.newTimeline);
    EXPECT_EQ(p.GetBattleinTimeLine(), e.newStage);
    EXPECT_EQ(p.GetBattleEnemyinTimeLine(), 1);
    EXPECT_EQ(p.FoodStart(), e.foodStart);
    EXPECT_EQ(p.AllyBaseHealth(), e.allyHealth);
    EXPECT_EQ(p.EnemyBaseHealth(), 500.f);
    EXPECT_EQ(p.FoodProduction(), 0.18f);
    EXPECT_EQ(p.CoinUpgradeFood(), 8.f);
    EXPECT_EQ(p.CoinUpgradeBase(), 8.f);
    EXPECT_EQ(p.CurrentCoin(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "0");
    EXPECT_EQ(p.CurrentGem(), 40);
    EXPECT_EQ(PlayerPrefs::GetString("Gem"), "40");
}

// Up to stage 5 the stage goes up by one within the timeline. From stage 6 it wraps: timeline 2
// becomes 3, the stage returns to 1, and food and health return to the fresh-install 1 and 2.
INSTANTIATE_TEST_SUITE_P(Stages, EvolveFrom,
                         ::testing::Values(Evolution{1, 1, 1, 2, 2, 6.f}, Evolution{1, 3, 1, 4, 5, 54.f},
                                           Evolution{1, 5, 1, 6, 7, 468.f}, Evolution{2, 6, 3, 1, 1, 2.f},
                                           // a stage outside the table leaves its two values alone
                                           Evolution{1, -3, 1, -2, 99, 99.f}),
                         [](const auto& info) {
                             return "Timeline" + eng::test::NumberName(info.param.timeline) + "_Stage" +
                                    eng::test::NumberName(info.param.stage);
                         });

struct FurthestWin {
    // The health belongs to the battle reached, after, and not to the one just won.
    int before, after;
    float enemyHealth;
};

class WinFurthest : public GatewayTest, public ::testing::WithParamInterface<FurthestWin> {};

TEST_P(WinFurthest, AdvancesAndSetsTheNextEnemyBase) {
    // Written straight to the store, so the test can start from battles that normal play would
    // take several wins to reach, and from values outside the table.
    PlayerPrefs::SetInt("BattleEnemyInTimeLine", GetParam().before);
    Gateway().SetBattleEnemyinTimeLine();
    EXPECT_EQ(PlayerPrefs::GetInt("BattleEnemyInTimeLine"), GetParam().after);
    EXPECT_EQ(PlayerPrefs::GetFloat("Enemy Base Health"), GetParam().enemyHealth);
}

// From battle 1 to battle 6 the health triples each time: 500, 1500, 4500, 13500, 40500, 121500.
// Battles 7 and 8 keep the last figure, and so does battle 0, reached from -1: a number below the
// table gets the highest health, not the lowest.
INSTANTIATE_TEST_SUITE_P(Battles, WinFurthest,
                         ::testing::Values(FurthestWin{0, 1, 500}, FurthestWin{1, 2, 1500}, FurthestWin{3, 4, 13500},
                                           FurthestWin{4, 5, 40500}, FurthestWin{5, 6, 121500},
                                           FurthestWin{6, 7, 121500}, FurthestWin{7, 8, 121500},
                                           FurthestWin{-1, 0, 121500}),
                         [](const auto& info) { return "Furthest" + eng::test::NumberName(info.param.before); });

TEST_F(GatewayTest, TheEnemyBaseBelongsToTheFurthestBattleNotTheReplayedOne) {
    PlayerPersistentData& p = Gateway();
    // Four wins from battle 1 triple 500 four times, which gives 40500.
    for (int i = 0; i < 4; ++i) p.SetBattleEnemyinTimeLine();  // furthest battle 5
    EXPECT_EQ(p.GetBattleEnemyinTimeLine(), 5);
    EXPECT_EQ(p.EnemyBaseHealth(), 40500.f);
}

// --- key spellings -----------------------------------------------------------------------------

struct KeyWrite {
    const char* key;
    std::function<void(PlayerPersistentData&)> write;
    // Give the value in the entry's own type, as the rows do: an int for a counter, a float for a
    // health, a std::string for a balance, list or date.
    PrefValue stored;
};

class KeySpelling : public GatewayTest, public ::testing::WithParamInterface<KeyWrite> {};

TEST_P(KeySpelling, WritesExactlyThatKey) {
    PlayerPersistentData& p = Gateway();
    GetParam().write(p);
    // No clear is needed first, since loading from an empty store writes nothing. Comparing the
    // whole log requires exactly one write, so an operation that also touches a second key fails
    // here.
    ASSERT_EQ(writes, std::vector<std::string>{GetParam().key});
    EXPECT_EQ(engine().prefs().Get(GetParam().key), GetParam().stored);
}

// Rows for operations that add show the default plus the change: Coin 5 + 1 is "6", Card ID5 -1 +
// 1 is 0, Key Dungeon0 2 - 1 is 1, Level Card 5 goes from 1 to 2. Others replace the value
// outright: SetSummoningLevel(2) stores 2 although the default is 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySpelling,
    ::testing::Values(
        KeyWrite{"Coin", [](auto& p) { p.SetCurrency(CurrencyType::Coin, 1); }, std::string("6")},
        KeyWrite{"Gem", [](auto& p) { p.SetCurrency(CurrencyType::Gem, 1); }, std::string("1001")},
        KeyWrite{"TimeLine", [](auto& p) { p.SetTimeLine(3); }, 3},
        KeyWrite{"Ally Base Health", [](auto& p) { p.SetAllyBaseHealth(7.f); }, 7.f},
        KeyWrite{"Enemy Base Health", [](auto& p) { p.SetEnemyBaseHealth(9.f); }, 9.f},
        KeyWrite{"Food Production", [](auto& p) { p.SetFoodProduction(0.2f); }, 0.2f},
        KeyWrite{"Coin Upgrade Food", [](auto& p) { p.SetCoinUpgradeFood(9.44f); }, 9.44f},
        KeyWrite{"Coin Upgrade Base", [](auto& p) { p.SetCoinUpgradeBase(12.f); }, 12.f},
        KeyWrite{"Coin Gained Forever", [](auto& p) { p.SetCoinGainedForever(2); }, 2},
        KeyWrite{"Number Play", [](auto& p) { p.SetNumberPlay(4); }, 4},
        KeyWrite{"Unit4", [](auto& p) { p.SetUnitUsed(4); }, 1},
        KeyWrite{"Unit-2", [](auto& p) { p.SetUnitUsed(-2); }, 1},
        KeyWrite{"Card ID5", [](auto& p) { p.SetCardUsed(5, 1); }, 0},
        KeyWrite{"Card List",
                 [](auto& p) {
                     // A named variable, because the call may extend the list its caller passes
                     // in. Starting from no list, the stored text is the new id alone, with no
                     // separator.
                     std::optional<std::vector<int>> none;
                     p.SetListCardUsed(none, 7);
                 },
                 std::string("7")},
        KeyWrite{"Level Card 5", [](auto& p) { p.SetLevelCard(5); }, 2},
        KeyWrite{"Daily Quest",
                 [](auto& p) {
                     // Deliberately out of order: the ids must be stored as given and not sorted.
                     p.SetDailyQuest(std::vector<int>{5, 4});
                 },
                 std::string("5-4")},
        KeyWrite{"Daily Quest Reward", [](auto& p) { p.SetDailyQuestReward(2); }, 2},
        KeyWrite{"QuestSpawnUnit", [](auto& p) { p.SetQuestProgress(QuestType::SpawnUnit, 1); }, 1},
        KeyWrite{"QuestSpawnUnit1", [](auto& p) { p.SetQuestProgress(QuestType::SpawnUnit1, 1); }, 1},
        KeyWrite{"QuestSpawnUnit2", [](auto& p) { p.SetQuestProgress(QuestType::SpawnUnit2, 1); }, 1},
        KeyWrite{"QuestSpawnUnit3", [](auto& p) { p.SetQuestProgress(QuestType::SpawnUnit3, 1); }, 1},
        KeyWrite{"QuestProduceFood", [](auto& p) { p.SetQuestProgress(QuestType::ProduceFood, 1); }, 1},
        KeyWrite{"QuestDefeatEnemy", [](auto& p) { p.SetQuestProgress(QuestType::DefeatEnemy, 1); }, 1},
        KeyWrite{"QuestDealDamage", [](auto& p) { p.SetQuestProgress(QuestType::DealDamage, 12); }, 12},
        KeyWrite{"Summoning Level", [](auto& p) { p.SetSummoningLevel(2); }, 2},
        KeyWrite{"Pity Summoning", [](auto& p) { p.SetPitySummoning(3); }, 3},
        KeyWrite{"Key Dungeon0", [](auto& p) { p.SetKeyDungeon(0, -1); }, 1},
        KeyWrite{"Difficulty Dungeon1", [](auto& p) { p.SetDifficultyDungeon(1); }, 2},
        KeyWrite{"TutorialUpgrades", [](auto& p) { p.SetNumberTutorial(Functions::Upgrades, 1); }, 1},
        KeyWrite{"TutorialUpgradeFood", [](auto& p) { p.SetNumberTutorial(Functions::UpgradeFood, 1); }, 1},
        KeyWrite{"TutorialCard", [](auto& p) { p.SetNumberTutorial(Functions::Card, 1); }, 1},
        KeyWrite{"TutorialPullCard", [](auto& p) { p.SetNumberTutorial(Functions::PullCard, 1); }, 1},
        KeyWrite{"TutorialDailyQuest", [](auto& p) { p.SetNumberTutorial(Functions::DailyQuest, 1); }, 1},
        KeyWrite{"AdsShopItem3", [](auto& p) { p.SetAdsShopItem(3, 1); }, 1},
        KeyWrite{"Lucky Bundle", [](auto& p) { p.SetLuckyBundle(1); }, 1},
        KeyWrite{"Ultimate Bundle", [](auto& p) { p.SetUltimateBundle(1); }, 1},
        KeyWrite{"Demonic Contract", [](auto& p) { p.SetDemonicContract(1); }, 1},
        KeyWrite{"Rate Game", [](auto& p) { p.SetRateGame(1); }, 1},
        KeyWrite{"Show Rate First", [](auto& p) { p.SetShowRateFirst(1); }, 1},
        KeyWrite{"DailyQuest-SavedTime",
                 [](auto& p) { p.SaveDaily(DailyChecker::DailyQuest, *DateTime::Make(2024, 5, 17)); },
                 std::string("2024:5:17:0:0:0")},
        KeyWrite{"Spin-SavedTime", [](auto& p) { p.SaveDaily(DailyChecker::Spin, *DateTime::Make(2024, 5, 17)); },
                 std::string("2024:5:17:0:0:0")},
        KeyWrite{"ZombieRush-SavedTime",
                 [](auto& p) { p.SaveDaily(DailyChecker::ZombieRush, *DateTime::Make(2025, 1, 1)); },
                 std::string("2025:1:1:0:0:0")}),
    [](const ::testing::TestParamInfo<KeyWrite>& info) {
        // Test names may hold only letters, digits and underscores, so spaces and dashes in a key
        // are replaced: "Unit-2" becomes Unit_2. The cast is needed because isalnum is undefined
        // for a negative char.
        std::string name;
        for (char c : std::string(info.param.key)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// These two operations write several keys, so they cannot be rows of the table above. The
// comparison fixes the order of the writes as well as the set.
TEST_F(GatewayTest, StageKeysAreWrittenByTheProgressionOperations) {
    PlayerPersistentData& p = Gateway();
    p.SetBattleinTimeLine();
    EXPECT_EQ(writes, (std::vector<std::string>{"BattleInTimeLine", "BattleEnemyInTimeLine", "Food Start",
                                                "Ally Base Health", "Enemy Base Health"}));
    // Separates the two operations; without it the second comparison would also contain the five
    // keys of the first.
    writes.clear();
    p.SetBattleEnemyinTimeLine();
    EXPECT_EQ(writes, (std::vector<std::string>{"BattleEnemyInTimeLine", "Enemy Base Health"}));
}

// --- counters ----------------------------------------------------------------------------------

TEST_F(GatewayTest, CountersAddToTheirDefaults) {
    PlayerPersistentData& p = Gateway();
    p.SetQuestProgress(QuestType::DefeatEnemy, 1);
    p.SetQuestProgress(QuestType::DefeatEnemy, 1);
    EXPECT_EQ(p.GetQuestProgess(QuestType::DefeatEnemy), 2);
    p.SetCardUsed(2, 1);
    EXPECT_EQ(p.GetCardUsed(2), 0) << "the first card drawn turns -1 into 0";
    p.SetKeyDungeon(0, -1);
    EXPECT_EQ(p.GetKeyDungeon(0), 1) << "the first key spent turns 2 into 1";
    // 1 + 350 gives 351: the number of keys has no upper limit at this size.
    p.SetKeyDungeon(0, 350);
    EXPECT_EQ(p.GetKeyDungeon(0), 351);
    p.SetLevelCard(2);
    p.SetLevelCard(2);
    EXPECT_EQ(p.GetLevelCard(2), 3);
    p.SetDifficultyDungeon(0);
    EXPECT_EQ(p.GetDifficultyDungeon(0), 2);
    p.SetAdsShopItem(4, 3);
    p.SetAdsShopItem(4, -3);
    EXPECT_EQ(p.GetAdsShopItem(4), 0);
    // A flag and not a counter: marking the unit a second time leaves it at 1.
    p.SetUnitUsed(4);
    p.SetUnitUsed(4);
    EXPECT_EQ(p.GetUnitUsed(4), 1);
    p.SetNumberTutorial(Functions::Card, 1);
    EXPECT_EQ(p.GetNumberTutorial(Functions::Card), 1);
}

// --- lists -------------------------------------------------------------------------------------

TEST_F(GatewayTest, CardListKeepsFirstPullOrderAndGrowsTheCallersList) {
    PlayerPersistentData& p = Gateway();
    std::optional<std::vector<int>> list = p.GetListCardUsed();
    ASSERT_EQ(list, std::nullopt);
    // With no list the id is still saved, but the caller's variable is not filled in. Code that
    // goes on to add another card has to read the list again, as the test does next.
    p.SetListCardUsed(list, 4);
    EXPECT_EQ(PlayerPrefs::GetString("Card List"), "4");
    EXPECT_EQ(list, std::nullopt) << "a null list stays null for the caller";

    list = p.GetListCardUsed();
    ASSERT_EQ(list, std::vector<int>{4});
    // 1 goes after 4, so the order is that of the pulls and not of the ids.
    p.SetListCardUsed(list, 1);
    EXPECT_EQ(list, (std::vector<int>{4, 1})) << "the caller's list grows";
    EXPECT_EQ(PlayerPrefs::GetString("Card List"), "4-1");
    EXPECT_EQ(p.GetListCardUsed(), (std::vector<int>{4, 1}));
}

TEST_F(GatewayTest, DailyQuestListRoundTrips) {
    PlayerPersistentData& p = Gateway();
    p.SetDailyQuest(std::vector<int>{0, 3, 7});
    EXPECT_EQ(PlayerPrefs::GetString("Daily Quest"), "0-3-7");
    EXPECT_EQ(p.GetDailyQuest(), (std::vector<int>{0, 3, 7}));
}

// A stored text that cannot be read; the card list tests and the saved date tests both use it.
struct BadList {
    const char* text;
};

class BadCardList : public GatewayTest, public ::testing::WithParamInterface<BadList> {};

TEST_P(BadCardList, ReadsAsNoListWithAnError) {
    PlayerPrefs::SetString("Card List", GetParam().text);
    writes.clear();
    EXPECT_EQ(Gateway().GetListCardUsed(), std::nullopt);
    // The message quotes the stored text in full. One line is expected in all, so neither the
    // start-up load nor the read may log anything else.
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"PlayerPersistentData: \"Card List\" holds '" + std::string(GetParam().text) +
                                       "', which is not a list of ids; reading it as no list"});
    EXPECT_EQ(PlayerPrefs::GetString("Card List"), GetParam().text) << "nothing is repaired behind the caller's back";
    EXPECT_TRUE(writes.empty());
}

// One bad piece rejects the whole list: the readable 4 in "4-x-1" is not kept. Because the dash is
// the separator, "4--1" has an empty piece and is not read as 4 and -1. 99999999999 is too large
// for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, BadCardList,
                         ::testing::Values(BadList{"4-x-1"}, BadList{"4--1"}, BadList{"4-"}, BadList{"99999999999"},
                                           BadList{"1.5"}),
                         [](const auto& info) { return eng::test::TextName(info.param.text); });

// --- saved dates -------------------------------------------------------------------------------

TEST_F(GatewayTest, SavedDatesRoundTripToTheSecond) {
    PlayerPersistentData& p = Gateway();
    // The 750 milliseconds are there to be lost: the text stops at seconds, so the date read back
    // equals the one without them. The numbers are stored unpadded, 5 and not 05.
    const DateTime t = DateTime::Make(2024, 12, 31, 23, 5, 9, 750).value();
    p.SaveDaily(DailyChecker::DailyQuest, t);
    EXPECT_EQ(PlayerPrefs::GetString("DailyQuest-SavedTime"), "2024:12:31:23:5:9");
    EXPECT_EQ(p.GetSavedDaily(DailyChecker::DailyQuest), DateTime::Make(2024, 12, 31, 23, 5, 9).value());
    // Each checker has its own key, so saving one date leaves another at its default.
    EXPECT_EQ(p.GetSavedDaily(DailyChecker::ZombieRush), DateTime::Make(2023, 8, 10).value());
}

// Reading is more lenient than writing: padded numbers are accepted although they are never saved
// that way here, and a seventh piece, 999, is ignored instead of making the date unreadable.
TEST_F(GatewayTest, SavedDatesWithLeadingZerosOrExtraPiecesParse) {
    PlayerPrefs::SetString("ZombieRush-SavedTime", "2024:05:17:00:00:00");
    PlayerPrefs::SetString("DailyQuest-SavedTime", "2024:5:17:12:0:0:999");
    EXPECT_EQ(Gateway().GetSavedDaily(DailyChecker::ZombieRush), DateTime::Make(2024, 5, 17).value());
    EXPECT_EQ(Gateway().GetSavedDaily(DailyChecker::DailyQuest), DateTime::Make(2024, 5, 17, 12).value());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

class BadSavedDate : public GatewayTest, public ::testing::WithParamInterface<BadList> {};

// Read as absent, the date lies before any real today: the daily reset runs and saves a good one.
TEST_P(BadSavedDate, ReadsAsTheDefaultWithAnError) {
    PlayerPrefs::SetString("DailyQuest-SavedTime", GetParam().text);
    EXPECT_EQ(Gateway().GetSavedDaily(DailyChecker::DailyQuest), DateTime::Make(2023, 8, 10).value());
    // The fallback is printed padded, 2023:08:10:00:00:00, unlike the text SaveDaily stores.
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"PlayerPersistentData: \"DailyQuest-SavedTime\" holds '" +
                                       std::string(GetParam().text) +
                                       "', which is not a saved date; reading it as 2023:08:10:00:00:00"});
}

// Six pieces are required, so a date without a time is refused. Well-formed numbers must also name
// a real moment: 30 February and hour 24 both fail.
INSTANTIATE_TEST_SUITE_P(Texts, BadSavedDate,
                         ::testing::Values(BadList{"garbage"}, BadList{"2024:5:17"}, BadList{"2023:2:30:0:0:0"},
                                           BadList{"2024:5:17:24:0:0"}, BadList{"2024:x:17:0:0:0"}, BadList{""}),
                         [](const auto& info) { return eng::test::TextName(info.param.text); });

}  // namespace
