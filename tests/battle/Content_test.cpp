// Checks the authored battle content under content/resources against every constraint the game
// places on it, loading it the way the game does.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "battle/CardData.h"
#include "battle/ContentTemplates.h"
#include "battle/DungeonData.h"
#include "battle/EnemySpawner.h"
#include "battle/QuestData.h"
#include "battle/ResourcePaths.h"
#include "battle/ShopData.h"
#include "game/SoundInfo.h"
#include "battle/SummoningData.h"
#include "battle/TimelineData.h"
#include "battle/UnitData.h"
#include "engine/assets/Resources.h"
#include "tests/support/World.h"

using eng::LogLevel;
using eng::Ref;
using eng::Resources;

namespace {

// The unit button rows of the in-battle, Zombie Rush and upgrades screens, and the three pages of
// the unit detail, pair with the rosters by position.
constexpr size_t kUnitButtons = 3;
// Stored timelines and battles the game can build paths for: timelines past 4 read 1 to 4 again,
// enemy battle 7 (battle 6 won) reads 6.
constexpr int kTimelines = 8;
// Applies to enemy rosters and battle levels only; the loops over player rosters and bases stop at
// 6.
constexpr int kFurthestBattle = 7;

// Upper bounds of the authored figures: far above any balanced value, far below where the
// arithmetic on them (boosts, sums of coins, counts of spawns) could leave its type or stall a
// battle. A figure past one is a typo.
constexpr float kMaxStat = 1e6f;         // health, attack
// Also caps a battle's difficulty and a card's baseBuff and levelMultiplier, so raising it loosens
// those checks as well.
constexpr float kMaxLength = 100.f;      // ranges, speeds, seconds between attacks
// Also the limit for dungeon rewards, shop amounts and a quest's maxProgress.
constexpr int kMaxGold = 1'000'000;      // coins, gems, prices
constexpr int kMaxFood = 1000;
constexpr float kMaxWaveWait = 600.f;    // seconds before a wave or sub-wave
// Also caps the pity figure of the summoning levels.
constexpr int kMaxSpawns = 1000;         // enemies of one entry

// The checkers report through the test framework and return nothing. A fatal failure leaves just
// the checker it happens in, so a test goes on with the next roster or level and can report
// several broken assets in one run.
class Content : public eng::test::World {
protected:
    template <class T>
    Ref<T> Load(const std::string& path) {
        // Gives back whatever was found without reporting a failure, so the caller has to test the
        // result. A path counts as visited only if an asset came back.
        Ref<T> asset = Resources::Load<T>(path);
        if (asset) visited_.insert(path);
        return asset;
    }

    // Icons and clips are loaded when a screen first shows them: each must resolve.
    template <class T>
    void CheckPath(const AssetPath<T>& ref, const std::string& owner) {
        // An empty path stops here, before it is resolved or recorded.
        ASSERT_FALSE(ref.empty()) << owner;
        EXPECT_TRUE(ref.Get()) << owner << ": nothing at " << ref.path;
        // Recorded even if the path did not resolve, which the line above has then reported
        // already.
        visited_.insert(ref.path);
    }

    // Null means the name is not on the list; callers assert on that before they read the role or
    // kind.
    const ContentTemplate* Listed(const std::string& name) const {
        for (const ContentTemplate& t : ContentTemplates()) {
            if (t.name == name) return &t;
        }
        return nullptr;
    }

    // A roster's units: each loaded through its roster, named like its template, and listed.
    void CheckRoster(const std::string& path, TemplateRole role, std::set<std::string>& referenced) {
        SCOPED_TRACE(path);
        Ref<UnitInfo> roster = Load<UnitInfo>(path);
        ASSERT_TRUE(roster);
        ASSERT_GE(roster->unitInfos.size(), kUnitButtons);
        for (const Ref<UnitData>& unit : roster->unitInfos) {
            ASSERT_TRUE(unit);
            const std::string& name = unit->unitObject.name;
            SCOPED_TRACE(name);
            // The template name doubles as an asset path, and loading that path must lead back to
            // the very entry the roster holds.
            EXPECT_EQ(Resources::Load<UnitData>(name), unit) << "a unit template is named like its UnitData asset";
            CheckPath(unit->icon, name);
            // The unit came in through the roster's reference and not through the Load helper, so
            // its path has to be recorded by hand.
            visited_.insert(name);
            const ContentTemplate* listed = Listed(name);
            ASSERT_NE(listed, nullptr) << "unlisted template";
            EXPECT_EQ(listed->role, role);
            referenced.insert(name);
            EXPECT_GT(unit->health, 0.f);
            EXPECT_GE(unit->atk, 0.f);
            // Compares two truths, so it fails both ways: an elite with an attack of 5 is as wrong
            // as a melee unit with 0.
            EXPECT_EQ(unit->atk == 0.f, listed->kind == UnitKind::Elite) << "only elites strike no blow";
            EXPECT_GT(unit->range, 0.f);
            EXPECT_GT(unit->moveSpeed, 0.f);
            EXPECT_GE(unit->atkSpeed, 0.f);
            EXPECT_GT(unit->food, 0);
            EXPECT_GE(unit->gold, 0);
            EXPECT_GE(unit->price, 0);
            EXPECT_LE(unit->health, kMaxStat);
            EXPECT_LE(unit->atk, kMaxStat);
            EXPECT_LE(unit->range, kMaxLength);
            EXPECT_LE(unit->moveSpeed, kMaxLength);
            EXPECT_LE(unit->atkSpeed, kMaxLength);
            EXPECT_LE(unit->food, kMaxFood);
            EXPECT_LE(unit->gold, kMaxGold);
            EXPECT_LE(unit->price, kMaxGold);
            EXPECT_GE(unit->timeDelayAnim, 0.f);
            EXPECT_LE(unit->timeDelayAnim, kMaxLength);
        }
    }

    // A wave asset: waves to play, every spawn a listed enemy template.
    void CheckLevel(const std::string& path, std::set<std::string>& referenced) {
        SCOPED_TRACE(path);
        Ref<EnemySpawner> level = Load<EnemySpawner>(path);
        ASSERT_TRUE(level);
        ASSERT_FALSE(level->waves.empty());
        int enemies = 0;
        for (const auto& wave : level->waves) {
            EXPECT_FALSE(wave.subWaves.empty());
            EXPECT_GE(wave.timeBeforeNextWave, 0.f);
            EXPECT_LE(wave.timeBeforeNextWave, kMaxWaveWait);
            for (const auto& sub : wave.subWaves) {
                EXPECT_GE(sub.spawnInterval, 0.f);
                EXPECT_LE(sub.spawnInterval, kMaxWaveWait);
                for (const auto& type : sub.enemyTypes) {
                    const ContentTemplate* listed = Listed(type.enemyTemplate.name);
                    ASSERT_NE(listed, nullptr) << "unlisted template " << type.enemyTemplate.name;
                    EXPECT_EQ(listed->role, TemplateRole::EnemyUnit) << type.enemyTemplate.name;
                    referenced.insert(type.enemyTemplate.name);
                    EXPECT_GT(type.count, 0);
                    EXPECT_LE(type.count, kMaxSpawns);
                    // A count below zero has failed above already; clamping keeps it from
                    // cancelling others. Counts of 3 and -3 add up to 3 here, not 0.
                    enemies += std::max(type.count, 0);
                }
            }
        }
        // A sub-wave may list no enemy types at all, as long as the level as a whole spawns
        // something.
        EXPECT_GT(enemies, 0);
    }

    // Paths of the assets reached so far, in the form Resources takes them: relative to the root,
    // without extension. The framework builds a new fixture for each test, so the set starts empty
    // every time and NoFileIsLeftOver has to walk the content itself.
    std::set<std::string> visited_;
};

TEST_F(Content, TheTemplateListHoldsEachNameOnce) {
    std::set<std::string> names;
    for (const ContentTemplate& t : ContentTemplates()) EXPECT_TRUE(names.insert(t.name).second) << t.name;
    // Four timelines of six battles, each with one base, three player units and three enemy units:
    // 4 x 6 x 7 = 168 names.
    EXPECT_EQ(names.size(), 4u * 6u * (1 + 2 * kUnitButtons));
}

TEST_F(Content, EveryPathTheGameBuildsResolvesAndEveryTemplateIsListed) {
    // Filled by the roster and level checks and compared with the whole list at the end. Being a
    // set, it takes the names that timelines 5 to 8 bring up again without harm.
    std::set<std::string> referenced;
    std::set<int> playerIds;
    for (int t = 1; t <= kTimelines; ++t) {
        for (int s = 1; s <= 6; ++s) {
            CheckRoster(ResourcePaths::PlayerRoster(t, s), TemplateRole::PlayerUnit, referenced);
            // Every base stage brings a unit that a fresh install owns, or its first battle cannot start.
            Ref<UnitInfo> roster = Resources::Load<UnitInfo>(ResourcePaths::PlayerRoster(t, s));
            ASSERT_TRUE(roster);
            // Only the roster's first entry is held to this: an id of 3 leaves 0 and passes, 4
            // leaves 1 and fails.
            EXPECT_EQ(roster->unitInfos[0]->id % 3, 0) << ResourcePaths::PlayerRoster(t, s);
            // Later timelines read the same rosters again, so their ids would come up a second
            // time and fail the insert.
            if (t <= 4) {
                for (const auto& u : roster->unitInfos)
                    EXPECT_TRUE(playerIds.insert(u->id).second) << "unit id " << u->id;
            }

            // This is a template name and not an asset to load, so it is looked up in the list
            // instead.
            const std::string base = ResourcePaths::BaseTemplate(t, s);
            const ContentTemplate* listed = Listed(base);
            ASSERT_NE(listed, nullptr) << base;
            EXPECT_EQ(listed->role, TemplateRole::Base);
            referenced.insert(base);
        }
        for (int e = 1; e <= kFurthestBattle; ++e) {
            CheckRoster(ResourcePaths::EnemyRoster(t, e), TemplateRole::EnemyUnit, referenced);
            CheckLevel(ResourcePaths::BattleLevel(t, e), referenced);
        }

        SCOPED_TRACE(ResourcePaths::Timeline(t));
        Ref<TimelineData> timeline = Load<TimelineData>(ResourcePaths::Timeline(t));
        ASSERT_TRUE(timeline);
        ASSERT_EQ(timeline->battleDatas.size(), 6u);
        for (const Ref<BattleData>& battle : timeline->battleDatas) {
            ASSERT_TRUE(battle);
            EXPECT_FALSE(battle->name.empty());
            CheckPath(battle->icon, battle->name);
            EXPECT_GT(battle->goldEvolve, 0);
            EXPECT_LE(battle->goldEvolve, kMaxGold);
            EXPECT_GT(battle->difficulty, 0.f);
            EXPECT_LE(battle->difficulty, kMaxLength);
        }
    }
    // Zombie Rush fields player units, so its roster must draw on listed PlayerUnit templates like
    // the others.
    CheckRoster(ResourcePaths::ZombieRushRoster(), TemplateRole::PlayerUnit, referenced);
    for (int n = 1; n <= ResourcePaths::kZombieRushLevels; ++n)
        CheckLevel(ResourcePaths::ZombieRushLevel(n), referenced);
    // The loop above stops at the count, so a level added right behind the last one without
    // raising the count would go unnoticed but for this check.
    EXPECT_FALSE(Resources::Exists(ResourcePaths::ZombieRushLevel(ResourcePaths::kZombieRushLevels + 1)))
        << "the level count names the last level";

    std::set<std::string> listed;
    for (const ContentTemplate& t : ContentTemplates()) listed.insert(t.name);
    // Names used but not listed have failed earlier, so what is new here is a listed template that
    // nothing refers to. A checker that returned early also leaves names out, so look at the first
    // failure before this one.
    EXPECT_EQ(referenced, listed) << "the list holds exactly the templates the content refers to";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Lines(LogLevel::Error).empty()) << Lines(LogLevel::Error).front();
}

TEST_F(Content, CardIdsEqualTheirPositionsAndEveryRarityCanBeDrawn) {
    Ref<CardInfo> cards = Load<CardInfo>(ResourcePaths::kCardList);
    ASSERT_TRUE(cards);
    std::map<CardType, int> byRarity;
    for (size_t i = 0; i < cards->infos.size(); ++i) {
        const Ref<CardData>& card = cards->infos[i];
        ASSERT_TRUE(card);
        // The card at index 4 must have id 4, so that an id can be used as an index into the list.
        EXPECT_EQ(card->id, static_cast<int>(i)) << card->name;
        ++byRarity[card->type];
        CheckPath(card->icon, card->name);
        EXPECT_FALSE(card->buffs.empty()) << card->name;
        for (const Buff& b : card->buffs) {
            if (b.buff == BuffCard::HP || b.buff == BuffCard::ATK || b.buff == BuffCard::Base) {
                // These multiply baseBuff x levelMultiplier^level: neither may shrink a boost.
                EXPECT_GE(b.baseBuff, 1.f) << card->name;
                // With a baseBuff of 1.2, a multiplier of 1.1 gives 1.452 at level 2, while 0.9
                // would give 0.972 and turn the boost into a loss.
                EXPECT_GE(b.levelMultiplier, 1.f) << card->name;
            } else {
                // Other buffs may lie below 1 but must be above zero; their levelMultiplier is
                // checked for its upper bound only.
                EXPECT_GT(b.baseBuff, 0.f) << card->name;
            }
            EXPECT_LE(b.baseBuff, kMaxLength) << card->name;
            EXPECT_LE(b.levelMultiplier, kMaxLength) << card->name;
        }
    }
    // Looking up a rarity that no card has yields 0, so the gap is reported by its number.
    for (int r = 0; r < EnumCount<CardType>(); ++r) EXPECT_GT(byRarity[static_cast<CardType>(r)], 0) << "rarity " << r;
}

TEST_F(Content, SummoningOddsAddUpToAThousandOnEveryLevel) {
    for (int level = 1; level <= ResourcePaths::kSummoningLevels; ++level) {
        SCOPED_TRACE(level);
        Ref<SummoningData> odds = Load<SummoningData>(ResourcePaths::SummoningLevel(level));
        ASSERT_TRUE(odds);
        int sum = 0;
        for (int w : odds->rate) {
            // The sum alone would not catch this: weights of 1100 and -100 also make 1000.
            EXPECT_GE(w, 0);
            sum += w;
        }
        // The weights are parts per thousand, so 25 is a chance of 2.5 percent.
        EXPECT_EQ(sum, 1000);
        EXPECT_GT(odds->pity, 0);
        EXPECT_LE(odds->pity, kMaxSpawns);
    }
}

TEST_F(Content, TheDailyChainHoldsFiveQuests) {
    Ref<QuestInfo> quests = Load<QuestInfo>(ResourcePaths::kQuests);
    ASSERT_TRUE(quests);
    // Five is the minimum; further quests are allowed and pass through the same checks.
    ASSERT_GE(quests->questInfos.size(), 5u);
    for (const Ref<QuestData>& q : quests->questInfos) {
        ASSERT_TRUE(q);
        EXPECT_FALSE(q->description.empty());
        CheckPath(q->icon, q->description);
        EXPECT_GT(q->maxProgress, 0);
        EXPECT_LE(q->maxProgress, kMaxGold);
        EXPECT_GT(q->gold, 0);
        EXPECT_LE(q->gold, kMaxGold);
    }
}

TEST_F(Content, DungeonsAreKeyedByDistinctIds) {
    const auto dungeons = Resources::LoadAll<DungeonData>(ResourcePaths::kDungeonFolder);
    ASSERT_FALSE(dungeons.empty());
    std::set<int> ids;
    for (const auto& d : dungeons) {
        // LoadAll hands over assets without their paths, so the path is put together from the
        // folder and the asset's name. The cast reads the name declared in eng::Object, even if
        // the derived class has a member called the same.
        visited_.insert(std::string(ResourcePaths::kDungeonFolder) + "/" + static_cast<const eng::Object&>(*d).name);
        EXPECT_TRUE(ids.insert(d->id).second) << d->id;
        EXPECT_GE(d->timelineUnlock, 1);
        EXPECT_LE(d->timelineUnlock, kTimelines);
        CheckPath(d->icon, d->name);
        // Either part may be zero but not both: 0 plus 10 still pays, 0 plus 0 does not.
        EXPECT_GT(d->baseReward + d->rewardMultiplier, 0);
        EXPECT_GE(d->baseReward, 0);
        EXPECT_GE(d->rewardMultiplier, 0);
        EXPECT_LE(d->baseReward, kMaxGold);
        EXPECT_LE(d->rewardMultiplier, kMaxGold);
    }
    EXPECT_TRUE(ids.contains(0)) << "won runs spend the keys of dungeon 0, the daily refill fills them";
}

TEST_F(Content, ShopItemsGrantWhatTheyCharge) {
    const auto items = Resources::LoadAll<ShopData>(ResourcePaths::kShopFolder);
    ASSERT_FALSE(items.empty());
    std::set<int> ids, coinPacks;
    bool coinItemOfHundred = false;
    for (const auto& item : items) {
        visited_.insert(std::string(ResourcePaths::kShopFolder) + "/" + static_cast<const eng::Object&>(*item).name);
        SCOPED_TRACE(item->id);
        EXPECT_TRUE(ids.insert(item->id).second);
        // Key items and coin-priced items grant or cost nothing when bought.
        EXPECT_NE(item->itemType, ShopItemType::Key);
        EXPECT_NE(item->wayToBuy, WayToBuy::Coin);
        EXPECT_GT(item->itemAmount, 0);
        EXPECT_GT(item->price, 0.f);
        EXPECT_LE(item->itemAmount, kMaxGold);
        EXPECT_LE(item->price, static_cast<float>(kMaxGold));
        if (item->wayToBuy == WayToBuy::Money) {
            // The money path grants without a purchase: only the three coin packs may take it.
            EXPECT_EQ(item->itemType, ShopItemType::Coin);
            EXPECT_TRUE(item->itemAmount == 1000 || item->itemAmount == 3000 || item->itemAmount == 10000);
            // The insert refuses a second pack of the same size. With the three permitted amounts
            // and the count of 3 below, each pack must be there exactly once.
            EXPECT_TRUE(coinPacks.insert(item->itemAmount).second);
        } else {
            // A price of 5 equals its floor and passes; 4.5 becomes 4 and fails.
            EXPECT_EQ(item->price, std::floor(item->price)) << "gems and ads are counted whole";
        }
        if (item->itemType == ShopItemType::Coin && item->itemAmount == 100) {
            // Remembers that the amount below was really tested; without the flag, a shop that has
            // no such item would skip it and still pass.
            coinItemOfHundred = true;
            EXPECT_EQ(item->CoinAmount(3, 0.18f), 760);
        }
    }
    EXPECT_EQ(coinPacks.size(), 3u);
    EXPECT_TRUE(coinItemOfHundred);
}

TEST_F(Content, TheSoundListNamesEverySoundOnce) {
    Ref<SoundInfo> sounds = Load<SoundInfo>(ResourcePaths::kSounds);
    ASSERT_TRUE(sounds);
    // An exact count, so adding or removing a sound means changing this number too.
    EXPECT_EQ(sounds->sounds.size(), 22u);
    std::set<std::string> names;
    for (const SoundData& s : sounds->sounds) {
        EXPECT_TRUE(names.insert(s.nameSound).second) << s.nameSound;
        CheckPath(s.soundClip, s.nameSound);
        EXPECT_GT(s.volume, 0.f);
        EXPECT_LE(s.volume, 1.f);
    }
}

// Every battle file is reached by a path the game builds or by a reference from another asset.
TEST_F(Content, NoFileIsLeftOver) {
    // Needed only to call the checkers; this test reads visited_ instead.
    std::set<std::string> referenced;
    for (int t = 1; t <= 4; ++t) {
        for (int b = 1; b <= 6; ++b) {
            CheckRoster(ResourcePaths::PlayerRoster(t, b), TemplateRole::PlayerUnit, referenced);
            CheckRoster(ResourcePaths::EnemyRoster(t, b), TemplateRole::EnemyUnit, referenced);
            CheckLevel(ResourcePaths::BattleLevel(t, b), referenced);
        }
        // A list that does not load is passed over here, since the tests above already assert on
        // it.
        if (auto timeline = Load<TimelineData>(ResourcePaths::Timeline(t))) {
            for (const auto& b : timeline->battleDatas) CheckPath(b->icon, b->name);
        }
    }
    for (int n = 1; n <= ResourcePaths::kZombieRushLevels; ++n)
        CheckLevel(ResourcePaths::ZombieRushLevel(n), referenced);
    if (auto cards = Load<CardInfo>(ResourcePaths::kCardList)) {
        for (const auto& c : cards->infos) CheckPath(c->icon, c->name);
    }
    for (int level = 1; level <= ResourcePaths::kSummoningLevels; ++level) {
        // The result is dropped on purpose: the call is made to record the path.
        Load<SummoningData>(ResourcePaths::SummoningLevel(level));
    }
    if (auto quests = Load<QuestInfo>(ResourcePaths::kQuests)) {
        for (const auto& q : quests->questInfos) CheckPath(q->icon, q->description);
    }
    if (auto sounds = Load<SoundInfo>(ResourcePaths::kSounds)) {
        for (const auto& s : sounds->sounds) CheckPath(s.soundClip, s.nameSound);
    }
    for (const auto& d : Resources::LoadAll<DungeonData>(ResourcePaths::kDungeonFolder)) {
        visited_.insert(std::string(ResourcePaths::kDungeonFolder) + "/" + static_cast<const eng::Object&>(*d).name);
        CheckPath(d->icon, d->name);
    }
    for (const auto& s : Resources::LoadAll<ShopData>(ResourcePaths::kShopFolder)) {
        visited_.insert(std::string(ResourcePaths::kShopFolder) + "/" + static_cast<const eng::Object&>(*s).name);
    }

    // Other subsystems' content lives beside the battle's; only the battle's folders are checked.
    static const std::vector<std::string> kBattleFolders{
        "Units/", "Levels/",      "Timeline/",    "Cards/",       "Quests/",       "Sounds/",         "Dungeons/",
        "Shop/",  "Icons/Units/", "Icons/Bases/", "Icons/Cards/", "Icons/Quests/", "Icons/Dungeons/", "Audio/Battle/"};
    const std::filesystem::path root = Resources::Root();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Turns a file into the form visited_ holds: Cards/abc.json under the root becomes
        // "Cards/abc", with forward slashes on every platform.
        const std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        // The slash that ends each folder name matters: "Units/" takes Units/abc but not a
        // neighbour such as UnitsOld/abc.
        const bool battle = std::any_of(kBattleFolders.begin(), kBattleFolders.end(),
                                        [&](const std::string& f) { return path.starts_with(f); });
        if (!battle) continue;
        ++files;
        EXPECT_TRUE(visited_.contains(path)) << "nothing in the game reaches " << path;
    }
    // If the root or the folder names were wrong, the loop would check nothing and pass; this
    // makes that case fail.
    EXPECT_GT(files, 0);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

}  // namespace
