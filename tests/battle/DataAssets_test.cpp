/*
 * Writes small JSON files into a scratch asset root, loads them through Resources::Load, and
 * compares either the typed fields or the one error line that a refused file leaves in the log.
 * The fixture gives a test its own folder, With turns a whole record into a valid or faulty
 * variant, and two parameter tables feed the refusal cases. The root starts empty, so a file has
 * to be written before the load that is meant to find it. The tests near the end check the coin
 * arithmetic of ShopData, and the last one returns to assets with a sprite path that leads
 * nowhere.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/CardData.h"
#include "battle/DungeonData.h"
#include "battle/EnemySpawner.h"
#include "battle/QuestData.h"
#include "battle/ShopData.h"
#include "game/SoundInfo.h"
#include "battle/SummoningData.h"
#include "battle/TimelineData.h"
#include "battle/UnitData.h"
#include "engine/assets/Resources.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

using eng::LogLevel;
using eng::Resources;

namespace {

// Assets read from a scratch folder of their own.
class DataAssetTest : public eng::test::World {
protected:
    // The folder is named after the running test, so two tests never read each other's files.
    // Names of parameterized tests contain slashes, as in
    // "Fields/RequiredField.LeftOutIsNamedWithItsFile/UnitHealth", which makes the folder several
    // levels deep.
    DataAssetTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::path(::testing::TempDir()) / "gorran_battle_assets" /
                (std::string(info->test_suite_name()) + "." + info->name());
        // A run that was killed never reaches the destructor. Clearing here keeps its leftovers
        // from satisfying a test that expects a file to be absent.
        std::filesystem::remove_all(root_);
        // create_directories rather than create_directory, since the parents do not exist on a
        // first run either.
        std::filesystem::create_directories(root_);
        // The base class is already built at this point, so its engine can be used. From here on
        // an asset path such as "Units/A" is looked up below root_.
        engine().assets().SetRoot(root_);
    }
    // This body runs before the base destructor, so the folder goes while the World still exists.
    // Nothing in its teardown may count on these files.
    ~DataAssetTest() override { std::filesystem::remove_all(root_); }

    // Takes the same path that Resources::Load gets, without the extension: "Units/Melee1" becomes
    // root_/Units/Melee1.json. Missing parent folders are made, and a second call with the same
    // path replaces the file.
    void Write(const std::string& path, const std::string& json) {
        const auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the test goes on to load it.
        std::ofstream(file) << json;
    }
    // The single error line, which must name the file and the field.
    void ExpectError(const std::string& file, const std::string& field) {
        // Takes in every error logged since the test began or last called ClearLog. A test that
        // provokes two refusals has to clear the log between them, or the count below is 2.
        const auto errors = Lines(LogLevel::Error);
        // ASSERT, because errors[0] is read next. It leaves this helper but not the calling test.
        // The message tests for empty first, since back() on an empty vector is undefined.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back());
        EXPECT_NE(errors[0].find(file + ".json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(field), std::string::npos) << errors[0];
    }

private:
    std::filesystem::path root_;
};

// Whole records, as the shipped content writes them: every field is required.
constexpr const char* kUnit = R"({"id": 0, "name": "U", "icon": "", "description": "", "health": 10, "atk": 1,
    "range": 1, "moveSpeed": 1, "atkSpeed": 1, "timeDelayAnim": 0, "gold": 1, "food": 1, "price": 0, "unitObject": ""})";
constexpr const char* kCard = R"({"id": 0, "name": "C", "icon": "", "description": "", "type": 0, "buffs": []})";
constexpr const char* kQuest = R"({"id": 0, "name": "Q", "icon": "", "description": "", "type": 0, "gold": 1,
    "maxProgress": 1})";
constexpr const char* kBattle = R"({"id": 0, "name": "B", "icon": "", "description": "", "goldEvolve": 1, "time": "",
    "difficulty": 1})";
constexpr const char* kSound = R"({"nameSound": "UI_Click", "soundClip": "", "volume": 1})";

// A whole record with some fields changed (null leaves one out).
std::string With(const char* whole, const char* patch) {
    // merge_patch follows the JSON merge rules: null removes a field, another value replaces it or
    // adds it, and an array is replaced whole. So {"health": null} yields a unit that lacks just
    // its health, and {"heatlh": 12} yields a whole unit with one stray field. The patch has to be
    // an object, as anything else would replace the record.
    nlohmann::json j = nlohmann::json::parse(whole);
    j.merge_patch(nlohmann::json::parse(patch));
    return j.dump();
}

TEST_F(DataAssetTest, UnitDataReadsEveryField) {
    Write("Units/Melee1", R"({"id": 3, "name": "Club Warrior", "icon": "Icons/Club", "description": "Hits hard",
        "health": 12, "atk": 2.5, "range": 0.6, "moveSpeed": 0.6, "atkSpeed": 0.8, "timeDelayAnim": 0.3,
        "gold": 4, "food": 1, "price": 150, "unitObject": "Units/Melee1"})");
    eng::Ref<UnitData> u = Resources::Load<UnitData>("Units/Melee1");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->id, 3);
    EXPECT_EQ(u->name, "Club Warrior");
    // UnitData declares a name of its own that hides the one in eng::Object. The cast reaches the
    // hidden one, which is taken from the last part of the path and not from the JSON.
    EXPECT_EQ(static_cast<eng::Object&>(*u).name, "Melee1") << "the asset's own name stays its file name";
    EXPECT_EQ(u->icon.path, "Icons/Club");
    EXPECT_EQ(u->description, "Hits hard");
    EXPECT_EQ(u->health, 12.f);
    EXPECT_EQ(u->atk, 2.5f);
    // The comparison is exact although 0.6 has no exact binary form. It holds because the value in
    // the file ends up as the same nearest float as the literal 0.6f.
    EXPECT_EQ(u->range, 0.6f);
    EXPECT_EQ(u->moveSpeed, 0.6f);
    EXPECT_EQ(u->atkSpeed, 0.8f);
    EXPECT_EQ(u->timeDelayAnim, 0.3f);
    EXPECT_EQ(u->gold, 4);
    EXPECT_EQ(u->food, 1);
    EXPECT_EQ(u->price, 150);
    // Just the path text is compared; nothing is instantiated from it.
    EXPECT_EQ(u->unitObject.name, "Units/Melee1");
}

TEST_F(DataAssetTest, SpritesAndClipsLoadWhenFirstUsed) {
    // With puts the one changed card inside the array, so the record stays complete and the load
    // can fail for no reason but the icon.
    Write("Cards/CardInfo", R"({"infos": [)" + With(kCard, R"({"icon": "Icons/Cards/Shield"})") + "]}");
    Write("Sounds/SoundInfo", R"({"sounds": [)" + With(kSound, R"({"soundClip": "Audio/Click"})") + "]}");
    eng::Ref<CardInfo> cards = Resources::Load<CardInfo>("Cards/CardInfo");
    eng::Ref<SoundInfo> sounds = Resources::Load<SoundInfo>("Sounds/SoundInfo");
    ASSERT_TRUE(cards && sounds) << "the referenced files need not exist when the asset loads";
    // A reference into the loaded asset, so the Get calls below ask the very same AssetPath again,
    // before and after its file appears.
    const AssetPath<eng::Sprite>& icon = cards->infos.at(0)->icon;
    EXPECT_FALSE(icon.Get());

    // These files appear after the first Get has come back empty. The lookup must not remember
    // that miss, or the next Get would still be null.
    Write("Icons/Cards/Shield", R"({"size": [1.5, 2], "color": "#3F8FE0"})");
    Write("Audio/Click", R"({"length": 0.25})");
    ASSERT_TRUE(icon.Get());
    EXPECT_EQ(icon.Get()->size.y, 2.f);
    // Compares pointers: the path hands out the asset that Resources shares, not a copy of its
    // own.
    EXPECT_EQ(icon.Get(), Resources::Load<eng::Sprite>("Icons/Cards/Shield"));
    ASSERT_TRUE(sounds->sounds.at(0).soundClip.Get());
    EXPECT_EQ(sounds->sounds.at(0).soundClip.Get()->length, 0.25f);
}

// A field left out is named, after any field that is wrong: nothing plays on a default that
// the content never meant.
struct LeftOut {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters, digits and underscores.
    const char* name;
    // Serves twice: as the path of the file and as the key by which the test picks the asset type.
    const char* file;
    // A std::string and not a pointer, because With builds some of these texts at run time and the
    // table has to own them.
    std::string json;
    const char* error;  // the pointer and the missing field
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test beside the one DataAssetTest already has.
class RequiredField : public DataAssetTest, public ::testing::WithParamInterface<LeftOut> {};

TEST_P(RequiredField, LeftOutIsNamedWithItsFile) {
    const LeftOut& c = GetParam();
    Write(c.file, c.json);
    // Starts as true so that a file name matching none of the branches below fails the test
    // instead of passing unnoticed.
    bool loaded = true;
    const std::string file = c.file;
    // The asset type is a template argument and cannot come from the table, so the file name
    // selects it. A row with a new file name needs a branch here too.
    if (file == "u") loaded = static_cast<bool>(Resources::Load<UnitData>("u"));
    if (file == "s") loaded = static_cast<bool>(Resources::Load<SummoningData>("s"));
    if (file == "sound") loaded = static_cast<bool>(Resources::Load<SoundInfo>("sound"));
    if (file == "level") loaded = static_cast<bool>(Resources::Load<EnemySpawner>("level"));
    if (file == "shop") loaded = static_cast<bool>(Resources::Load<ShopData>("shop"));
    if (file == "t") loaded = static_cast<bool>(Resources::Load<TimelineData>("t"));
    EXPECT_FALSE(loaded);
    ExpectError(c.file, c.error);
}

// The expected text starts with the place of the record. At the top of a file the place is empty,
// hence ".json: missing field 'health'", while a nested record gives "/sounds/0: missing field
// 'volume'". The unit "{}" lacks everything, yet one line naming 'id' is expected, so the reader
// stops at the first missing field.
INSTANTIATE_TEST_SUITE_P(
    Fields, RequiredField,
    ::testing::Values(LeftOut{"UnitHealth", "u", With(kUnit, R"({"health": null})"), ".json: missing field 'health'"},
                      LeftOut{"UnitEmpty", "u", "{}", ".json: missing field 'id'"},
                      LeftOut{"SummoningPity", "s", R"({"id": 2, "rate": [1, 1, 1, 1]})", "missing field 'pity'"},
                      LeftOut{"SoundVolume", "sound", R"({"sounds": [{"nameSound": "UI_Click", "soundClip": ""}]})",
                              "/sounds/0: missing field 'volume'"},
                      LeftOut{"LevelWaves", "level", "{}", "missing field 'waves'"},
                      LeftOut{"LevelEnemyCount", "level",
                              R"({"waves": [{"timeBeforeNextWave": 1, "subWaves": [{"spawnInterval": 0,
                                  "enemyTypes": [{"enemyTemplate": "Units/E/Melee1"}]}]}]})",
                              "/waves/0/subWaves/0/enemyTypes/0: missing field 'count'"},
                      LeftOut{"ShopPrice", "shop", R"({"id": 1, "itemType": 0, "itemAmount": 1, "wayToBuy": 0})",
                              "missing field 'price'"},
                      LeftOut{"BattleDifficulty", "t", R"({"battleDatas": [)" + With(kBattle, R"({"difficulty": null})") + "]}",
                              "/battleDatas/0: missing field 'difficulty'"},
                      // A wrong field is named before one that is left out.
                      LeftOut{"WrongBeforeLeftOut", "u", R"({"food": 1.5})", "/food"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadField {
    // Used as the test's name, under the same limits as the name in LeftOut.
    const char* name;
    // An object is a patch to kUnit; text starting with anything else is the whole file.
    const char* json;
    // What the error has to contain: usually the pointer to the field, for the last two rows a
    // plain word.
    const char* field;
};

class UnitDataField : public DataAssetTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(UnitDataField, OfTheWrongTypeFailsTheLoadNamingIt) {
    // Patching a whole unit leaves its other fields right, so the single error can be about
    // nothing but the changed one. The first character tells a patch from a complete file, as in
    // "[1, 2]".
    Write("Units/Bad", GetParam().json[0] == '{' ? With(kUnit, GetParam().json) : std::string(GetParam().json));
    EXPECT_FALSE(Resources::Load<UnitData>("Units/Bad"));
    ExpectError("Units/Bad", GetParam().field);
}

// The values sit just outside what a field can hold. 3000000000 is a whole number but above the
// int maximum 2147483647, 1e39 fits a double but not a float (about 3.4e38), and 1.5 must be
// refused for food rather than cut to 1. In the misspelt case no field is missing, so it is the
// unknown name that gets reported.
INSTANTIATE_TEST_SUITE_P(Fields, UnitDataField,
                         ::testing::Values(BadField{"HealthAsText", R"({"health": "lots"})", "/health"},
                                           BadField{"FoodAsFraction", R"({"food": 1.5})", "/food"},
                                           BadField{"PriceAsBool", R"({"price": true})", "/price"},
                                           BadField{"PriceBeyondInt", R"({"price": 3000000000})", "/price"},
                                           BadField{"HealthBeyondFloat", R"({"health": 1e39})", "/health"},
                                           BadField{"NameAsNumber", R"({"name": 7})", "/name"},
                                           BadField{"UnitObjectAsObject", R"({"unitObject": {"name": "x"}})", "/unitObject"},
                                           BadField{"IconAsNumber", R"({"icon": 3})", "/icon"},
                                           BadField{"MisspeltField", R"({"heatlh": 12})", "heatlh"},
                                           BadField{"NotAnObject", R"([1, 2])", "object"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataAssetTest, EnumsReadByNameOrValue) {
    // The first card gives its enumerators by name and the second by number. The patched buffs
    // arrays replace the empty one in kCard.
    Write("Cards/CardInfo",
          R"({"infos": [)" +
              With(kCard, R"({"id": 0, "type": "Legendary", "buffs": [{"buff": "ATK", "baseBuff": 1.1, "levelMultiplier": 1.05}]})") +
              ", " + With(kCard, R"({"id": 1, "type": 2, "buffs": [{"buff": 4, "baseBuff": 0.1, "levelMultiplier": 0.05}]})") +
              "]}");
    eng::Ref<CardInfo> cards = Resources::Load<CardInfo>("Cards/CardInfo");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->infos.size(), 2u);
    EXPECT_EQ(cards->infos[0]->type, CardType::Legendary);
    EXPECT_EQ(cards->infos[0]->buffs[0].buff, BuffCard::ATK);
    EXPECT_EQ(cards->infos[0]->buffs[0].levelMultiplier, 1.05f);
    // The file said 2, so the numeric values are part of the file format: renumbering CardType
    // would change what written content means.
    EXPECT_EQ(cards->infos[1]->type, CardType::Epic);
    EXPECT_EQ(cards->infos[1]->buffs[0].buff, BuffCard::Coin);
}

TEST_F(DataAssetTest, AnUnknownEnumeratorFailsTheLoad) {
    // The first quest is valid, so the index in the expected "/questInfos/1/type" shows that the
    // error points at the entry at fault and not at the list.
    Write("q", R"({"questInfos": [)" + With(kQuest, R"({"type": "SpawnUnit"})") + ", " +
                   With(kQuest, R"({"type": "Dance"})") + "]}");
    // A number has to match an enumerator as well; 4 belongs to no CardType.
    Write("c", With(kCard, R"({"type": 4})"));
    EXPECT_FALSE(Resources::Load<QuestInfo>("q"));
    ExpectError("q", "/questInfos/1/type");
    // ExpectError demands exactly one error line, so the one from the quests has to go before the
    // next load.
    ClearLog();
    EXPECT_FALSE(Resources::Load<CardData>("c"));
    ExpectError("c", "/type");
}

TEST_F(DataAssetTest, RosterEntriesAreSharedUnitDataAssets) {
    Write("Units/A", With(kUnit, R"({"id": 0, "food": 1})"));
    Write("Units/B", With(kUnit, R"({"id": 1, "food": 2})"));
    // A roster lists paths, and loading it loads the units they name.
    Write("Units/UnitInfo", R"({"unitInfos": ["Units/A", "Units/B"]})");
    eng::Ref<UnitInfo> roster = Resources::Load<UnitInfo>("Units/UnitInfo");
    ASSERT_TRUE(roster);
    ASSERT_EQ(roster->unitInfos.size(), 2u);
    EXPECT_EQ(roster->unitInfos[1]->food, 2);
    // Pointer equality again: loading the unit directly yields the object the roster already
    // holds.
    EXPECT_EQ(roster->unitInfos[0], Resources::Load<UnitData>("Units/A")) << "one asset per path";
}

TEST_F(DataAssetTest, ARosterEntryThatDoesNotLoadFailsTheRoster) {
    Write("Units/A", kUnit);
    // One entry is good and one has no file. The roster is refused as a whole, and the single
    // error names the roster and the entry, so the failed lookup of the unit adds no line of its
    // own.
    Write("Units/UnitInfo", R"({"unitInfos": ["Units/A", "Units/Missing"]})");
    EXPECT_FALSE(Resources::Load<UnitInfo>("Units/UnitInfo"));
    ExpectError("Units/UnitInfo", "/unitInfos/1");
}

TEST_F(DataAssetTest, TimelineBattlesAreWrittenInPlace) {
    // Unlike a roster, which holds paths, a timeline holds its battles as objects inside the
    // array, so they need no files. The difficulty may be written as 1 or 1.4 and is read as a
    // float either way.
    Write("Timeline/Timeline1/TimelineData1",
          R"({"battleDatas": [)" +
              With(kBattle, R"({"id": 1, "name": "Cave", "goldEvolve": 1500, "time": "50000 BC", "difficulty": 1})") + ", " +
              With(kBattle, R"({"id": 2, "name": "Hut", "goldEvolve": 4500, "time": "30000 BC", "difficulty": 1.4})") + "]}");
    eng::Ref<TimelineData> t = Resources::Load<TimelineData>("Timeline/Timeline1/TimelineData1");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->battleDatas.size(), 2u);
    EXPECT_EQ(t->battleDatas[1]->name, "Hut");
    EXPECT_EQ(t->battleDatas[1]->goldEvolve, 4500);
    EXPECT_EQ(t->battleDatas[1]->time, "30000 BC");
    EXPECT_EQ(t->battleDatas[1]->difficulty, 1.4f);
}

TEST_F(DataAssetTest, SummoningOddsHoldExactlyFourWeights) {
    Write("ok", R"({"id": 1, "rate": [800, 150, 40, 10], "pity": 10})");
    // This file also lacks id and pity. A wrong field is reported before a missing one, so the
    // error is still about "/rate".
    Write("short", R"({"rate": [800, 200]})");
    eng::Ref<SummoningData> ok = Resources::Load<SummoningData>("ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->rate, (std::array<int, 4>{800, 150, 40, 10}));
    EXPECT_EQ(ok->pity, 10);
    EXPECT_FALSE(Resources::Load<SummoningData>("short"));
    ExpectError("short", "/rate");
}

TEST_F(DataAssetTest, WaveAssetsNestWavesSubWavesAndEnemyTypes) {
    // The count of -2 is deliberate input: the loader passes a negative count through unchanged
    // and does not refuse it.
    Write("Levels/Timeline_1_Battle_1", R"({"waves": [{"timeBeforeNextWave": 8, "subWaves": [
        {"spawnInterval": 0, "enemyTypes": [{"enemyTemplate": "Units/E/Melee1", "count": 2},
                                            {"enemyTemplate": "Units/E/Archer1", "count": -2}]}]}]})");
    eng::Ref<EnemySpawner> level = Resources::Load<EnemySpawner>("Levels/Timeline_1_Battle_1");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->waves.size(), 1u);
    EXPECT_EQ(level->waves[0].timeBeforeNextWave, 8.f);
    // at(0) throws when there is no sub-wave, which fails the test instead of reading past the
    // end.
    const auto& types = level->waves[0].subWaves.at(0).enemyTypes;
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].enemyTemplate.name, "Units/E/Melee1");
    EXPECT_EQ(types[1].count, -2);
    // spawnedEnemies is filled while a level plays. The file does not mention it, and it is not
    // reported as a missing field.
    EXPECT_TRUE(level->spawnedEnemies.empty());
}

TEST_F(DataAssetTest, DungeonAndQuestFields) {
    Write("Dungeons/Dungeon0", R"({"id": 0, "name": "Zombie Rush", "icon": "", "description": "", "baseReward": 20,
                                   "rewardMultiplier": 10, "timelineUnlock": 1})");
    Write("Quests/QuestInfo", R"({"questInfos": [)" +
                                  With(kQuest, R"({"id": 0, "type": "DealDamage", "gold": 30, "maxProgress": 500,
                                                  "description": "Deal damage"})") + "]}");
    eng::Ref<DungeonData> d = Resources::Load<DungeonData>("Dungeons/Dungeon0");
    ASSERT_TRUE(d);
    // The reward grows linearly with the difficulty; for 3 it is 20 + 10 x 3 = 50.
    EXPECT_EQ(d->baseReward + d->rewardMultiplier * 3, 50);
    EXPECT_EQ(d->timelineUnlock, 1);
    eng::Ref<QuestInfo> q = Resources::Load<QuestInfo>("Quests/QuestInfo");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->questInfos.at(0)->type, QuestType::DealDamage);
    EXPECT_EQ(q->questInfos.at(0)->gold, 30);
    EXPECT_EQ(q->questInfos.at(0)->maxProgress, 500);
}

// --- the coin scaling of shop items ------------------------------------------------------------

TEST(ShopData, CoinMultipliersAreFixedBySingleStage) {
    ShopData shop;
    // Each stage is 6.5 times the one before, but the table is literal and its last two entries
    // are rounded: 6.5 to the fourth is 1785.0625, held as 1785.063f. The comparison is exact, so
    // values worked out by repeated multiplication would not match.
    EXPECT_EQ(shop.battleCoinMultipliers,
              (std::map<std::string, float>{{"Battle 1", 1.f},
                                            {"Battle 2", 6.5f},
                                            {"Battle 3", 42.25f},
                                            {"Battle 4", 274.625f},
                                            {"Battle 5", 1785.063f},
                                            {"Battle 6", 11602.91f}}));
}

struct CoinGrant {
    int itemAmount, stage;
    float foodProduction;
    int coins;
};

// Needs no engine, as a plain ShopData brings its multipliers along.
class CoinItem : public ::testing::TestWithParam<CoinGrant> {};

TEST_P(CoinItem, GrantsTheTruncatedSinglePrecisionProduct) {
    ShopData shop;
    shop.itemType = ShopItemType::Coin;
    shop.itemAmount = GetParam().itemAmount;
    EXPECT_EQ(shop.CoinAmount(GetParam().stage, GetParam().foodProduction), GetParam().coins);
}

// The result is cut, not rounded: 100 x 42.25 x 0.18 is 760.5 and grants 760. The fourth row shows
// single precision at work: 10000 x 11602.91 is 116029100 on paper, but floats of that size lie 8
// apart and the product lands on 116029104. Computing in double would change that row.
INSTANTIATE_TEST_SUITE_P(Stages, CoinItem,
                         ::testing::Values(CoinGrant{100, 3, 0.18f, 760}, CoinGrant{1000, 1, 0.18f, 180},
                                           CoinGrant{1000, 2, 0.5f, 3250}, CoinGrant{10000, 6, 1.f, 116029104},
                                           // beyond the int range the grant saturates instead of wrapping
                                           CoinGrant{10000, 6, 100.f, 2147483647}),
                         [](const auto& info) {
                             using eng::test::NumberName;
                             // Test names may not contain a decimal point, so the amounts go
                             // through NumberName.
                             const CoinGrant& c = info.param;
                             return NumberName(c.itemAmount) + "Coins_Stage" + NumberName(c.stage) + "_Food" +
                                    NumberName(c.foodProduction);
                         });

TEST_F(DataAssetTest, ACoinItemAtAStageWithoutMultiplierGrantsNothing) {
    ShopData shop;
    shop.itemAmount = 100;
    // The multipliers end at "Battle 6", so stage 7 finds none. The item then grants 0 and logs an
    // error instead of falling back on a neighbouring stage.
    EXPECT_EQ(shop.CoinAmount(7, 0.18f), 0);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"ShopData: no coin multiplier for stage 7"});
}

}  // namespace

namespace {

// A path to nothing shows as nothing; it is said once, when a screen first asks for it.
TEST_F(DataAssetTest, ADanglingIconIsAnErrorWhenFirstShown) {
    // The card itself is complete, so the load succeeds; whether the icon exists is not asked
    // until the first Get.
    Write("Cards/CardInfo", R"({"infos": [)" + With(kCard, R"({"icon": "Icons/Cards/Nowhere"})") + "]}");
    eng::Ref<CardInfo> cards = Resources::Load<CardInfo>("Cards/CardInfo");
    ASSERT_TRUE(cards);
    const AssetPath<eng::Sprite>& icon = cards->infos.at(0)->icon;
    // Three calls stand for three frames of a screen that keeps asking for its icon.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(icon.Get());
    // The whole list is compared, so a line repeated on the second or third call would fail here.
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"A data asset names \"Icons/Cards/Nowhere\", where there is no asset"});
}

}  // namespace
