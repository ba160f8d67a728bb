// The card, dungeon, Zombie Rush and shop screens of "Main" as built: each has the assets and
// effects its items need, and one that falls short is named in the log while the rest shows.
#include <string>
#include <vector>

#include "battle/ResourcePaths.h"
#include "battle/UnitData.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/DateTime.h"
#include "screens/CardPane.h"
#include "screens/CardPull.h"
#include "screens/DungeonItem.h"
#include "screens/DungeonPane.h"
#include "screens/InZombieGame.h"
#include "screens/ShopItem.h"
#include "screens/ShopPane.h"
#include "screens/UnitItem.h"
#include "screens/DungeonDetail.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::LogLevel;

namespace {

class ProgressionScene : public GameWorld {
protected:
    eng::GameObject& Screen(Screens s) { return ui().screen(s)->gameObject(); }
};

TEST_F(ProgressionScene, EveryItemHasWhatItShows) {
    Boot();
    // A unit of the run's roster for every button of the Zombie Rush pane.
    eng::Ref<UnitInfo> roster = eng::Resources::Load<UnitInfo>(ResourcePaths::ZombieRushRoster());
    ASSERT_TRUE(roster);
    EXPECT_EQ(Screen(Screens::InZombieGame).GetComponentsInChildren<UnitItem>(true).size(), roster->unitInfos.size());
    // A dungeon asset for every dungeon card.
    DungeonPane& dungeons = *Screen(Screens::Dungeons).GetComponentInChildren<DungeonPane>(true);
    EXPECT_EQ(dungeons.gameObject().GetComponentsInChildren<DungeonItem>(true).size(), dungeons.dungeonDatas.size());
    for (const auto& d : dungeons.dungeonDatas) EXPECT_TRUE(d);
    // The summoning table's twenty levels, the cards of every rarity, eleven reveal groups.
    CardPane& cards = *Screen(Screens::Item).GetComponentInChildren<CardPane>(true);
    EXPECT_EQ(cards.summoningDatas.size(), static_cast<size_t>(ResourcePaths::kSummoningLevels));
    for (const auto& r : cards.cardInfo) EXPECT_FALSE(r->infos.empty());
    ASSERT_TRUE(cards.cardPull);
    EXPECT_GE(cards.cardPull->fadeEffects.size(), 11u);
    EXPECT_GE(cards.cardPull->scaleEffects.size(), 11u);
    // Every offer, and every coin pack with its grant event.
    std::vector<ShopItem*> offers = Screen(Screens::Shop).GetComponentsInChildren<ShopItem>(true);
    EXPECT_EQ(offers.size(), eng::Resources::LoadAll<ShopData>(ResourcePaths::kShopFolder).size());
    int packs = 0;
    for (ShopItem* offer : offers) packs += offer->PackEvent() != nullptr;
    EXPECT_EQ(packs, 3);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(ProgressionScene, ADungeonCardWithoutAnAssetIsNamedAndStaysBlank) {
    eng::PlayerPrefs::SetInt("Number Play", 4);
    Boot();
    DungeonPane& dungeons = *Screen(Screens::Dungeons).GetComponentInChildren<DungeonPane>(true);
    dungeons.dungeonDatas.clear();
    ui().OpenScreen(Screens::Dungeons);
    RunFrames(1);
    EXPECT_TRUE(Logged(LogLevel::Error, "DungeonPane has no dungeon for item 0 ('Dungeon1'): it stays blank"));
    DungeonItem& item = *dungeons.gameObject().GetComponentInChildren<DungeonItem>();
    EXPECT_FALSE(item.enterBtn->activeSelf());
    EXPECT_FALSE(item.lockBtn->activeSelf());
    ASSERT_TRUE(eng::test::Tap(item.gameObject()));
    RunFrames(1);
    EXPECT_FALSE(DungeonDetail::Instance()->mainPane->activeSelf()) << "a blank card opens nothing";
}

TEST_F(ProgressionScene, AZombieRushButtonWithoutARosterUnitIsNamedAndHidden) {
    Boot();
    // A fourth button, one more than the roster's three units.
    eng::GameObject& row = *Find(Screen(Screens::InZombieGame), "Units");
    eng::GameObject* extra = eng::GameObject::Create<eng::RectTransform>("Unit4", &row.transform());
    extra->AddComponent<UnitItem>();
    ui().OpenScreen(Screens::InZombieGame);
    RunFrames(2);
    EXPECT_TRUE(Logged(LogLevel::Error, "InZombieGame: the roster '" + ResourcePaths::ZombieRushRoster() +
                                            "' has no unit 3; its button is hidden"));
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(Find(row, "Unit3")->activeSelf());
}

// The --screen routes of these screens stop at a lock, or at what is not there, and name it.
struct BlockedRoute {
    const char* route;
    int plays;       // "Number Play": the bar's entries open after four
    int keys;        // "Key Dungeon0"
    const char* problem;
};

class BlockedRoutes : public GameWorld, public ::testing::WithParamInterface<BlockedRoute> {};

TEST_P(BlockedRoutes, StopAndNameWhatStandsInTheWay) {
    const BlockedRoute& c = GetParam();
    eng::PlayerPrefs::SetInt("Number Play", c.plays);
    eng::PlayerPrefs::SetInt("Key Dungeon0", c.keys);
    // The keys were refilled today already: the boot leaves them as stored.
    const eng::DateTime today = eng::DateTime::Today();
    eng::PlayerPrefs::SetString("ZombieRush-SavedTime", std::to_string(today.Year()) + ":" + std::to_string(today.Month()) +
                                                            ":" + std::to_string(today.Day()) + ":0:0:0");
    Boot();
    EXPECT_EQ(Walk(c.route), c.problem);
}

INSTANTIATE_TEST_SUITE_P(Main, BlockedRoutes,
                         ::testing::Values(BlockedRoute{"cards", 1, 2, "the Cards entry is locked (CardsLock)"},
                                           BlockedRoute{"summoning", 1, 2, "the Cards entry is locked (CardsLock)"},
                                           BlockedRoute{"dungeons", 1, 2, "the Dungeons entry is locked (DungeonsLock)"},
                                           BlockedRoute{"zombie-rush", 1, 2, "the Dungeons entry is locked (DungeonsLock)"},
                                           BlockedRoute{"shop", 1, 2, "the Shop entry is locked (ShopLock)"},
                                           // Nothing collected yet: no entry to open.
                                           BlockedRoute{"card-detail", 4, 2, "the first collected card is not on screen"},
                                           BlockedRoute{"zombie-rush", 4, 0, "the Enter button is locked (NoKey)"}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.route) + "At" + std::to_string(info.param.plays) +
                                                "Plays" + std::to_string(info.param.keys) + "Keys";
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
