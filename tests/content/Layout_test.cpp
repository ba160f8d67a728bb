// Every screen of "Main" as a player sees it at 1080 x 1920: no two widgets on show overlap
// unless one holds the other. Each row reaches its screen the way a player does, by taps; a
// screen's route joins the table when the screen is built.
#include <functional>
#include <string>
#include <vector>

#include "battle/Food.h"
#include "battle/Sausage.h"
#include "battle/WinPopup.h"
#include "content/drive/ScreenRoutes.h"
#include "engine/app/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/DateTime.h"
#include "screens/CardPane.h"
#include "screens/CardPull.h"
#include "screens/DungeonDetail.h"
#include "screens/EvolutionPane.h"
#include "screens/InZombieGame.h"
#include "screens/OutofCurrency.h"
#include "screens/TimeLineChart.h"
#include "screens/TotalBoosts.h"
#include "services/InternetConection.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::GameObject;

namespace {

// A store as a player has it after some battles: every bar entry open, coins to spend, the
// tutorial hints of the first visits still to come.
void Played() {
    eng::PlayerPrefs::SetInt("Number Play", 5);
    eng::PlayerPrefs::SetString("Coin", "300");
}

struct LayoutCase {
    const char* name;
    std::function<void()> store;                  // before the boot
    const char* route;                            // "" for the menu as it opens
    std::function<void(GameWorld&)> then = nullptr;  // after the route: open a popup, start a battle...
};

// Cards of every rarity collected, one of them ready for an upgrade.
void Collected() {
    Played();
    eng::PlayerPrefs::SetString("Card List", "0-3-5-8-11-14");
    for (int id : {0, 3, 5, 8, 11, 14}) eng::PlayerPrefs::SetInt("Card ID" + std::to_string(id), 1);
    eng::PlayerPrefs::SetInt("Card ID14", 2);
}

// Gems for a ten-card pull: the card screen's first visit shows its arrow.
void Gems() {
    Played();
    eng::PlayerPrefs::SetString("Gem", "1000");
}

// A ten-card pull from the card screen; `seconds` into its reveal.
std::function<void(GameWorld&)> TenPull(float seconds) {
    return [seconds](GameWorld& w) {
        eng::GameObject* x10 = GameWorld::Find(w.ui().screen(Screens::Item)->gameObject(), "X10");
        ASSERT_NE(x10, nullptr);
        ASSERT_EQ(GameWorld::Blocker(*x10), "");
        ASSERT_TRUE(eng::test::Tap(*x10));
        w.RunFrames(1);
        w.RunFor(seconds);
    };
}

void Fight(GameWorld& w) {
    ASSERT_TRUE(eng::test::Tap(*w.battlePane().fightBtn));
    w.RunFrames(2);
}

const LayoutCase kCases[] = {
    {"FreshMenu", [] {}, ""},
    {"PlayedMenu", Played, ""},
    {"Battle",
     [] { eng::PlayerPrefs::SetInt("Number Play", 2); },
     "",
     [](GameWorld& w) {
         Fight(w);
         Food::Instance()->food = 3;  // every button affordable: their hint arrows show
         w.RunFor(6.f);               // the first wave's toast is on show
     }},
    {"BattleWon", Played, "",
     [](GameWorld& w) {
         Fight(w);
         w.ui().winPopup->Show();
         w.RunFrames(2);
     }},
    {"GiveUp", Played, "",
     [](GameWorld& w) {
         Fight(w);
         w.inGame().OpenEndBattle();
         w.RunFrames(1);
     }},
    {"QuestClaimable",
     [] {
         Played();
         // The first quest done today: its first-time arrow.
         const eng::DateTime today = eng::DateTime::Today();
         eng::PlayerPrefs::SetString("DailyQuest-SavedTime", std::to_string(today.Year()) + ":" + std::to_string(today.Month()) +
                                                                 ":" + std::to_string(today.Day()) + ":0:0:0");
         eng::PlayerPrefs::SetInt("QuestSpawnUnit", 10);
     },
     "",
     [](GameWorld& w) {
         w.RunFrames(3);
         GameObject* arrow = GameWorld::Find(*GameWorld::Find(w.ui().gameObject(), "DailyQuest"), "Arrow");
         ASSERT_TRUE(arrow != nullptr && arrow->activeInHierarchy());
         w.RunFor(0.15f);  // half way down its bob
     }},
    {"Upgrades", Played, "upgrades"},
    {"UpgradesFirstVisit",
     [] {
         Played();
         eng::PlayerPrefs::SetString("Coin", "9");  // one food upgrade: the hint arrow, then the hint
     },
     "upgrades",
     [](GameWorld& w) {
         eng::GameObject* food = GameWorld::Find(w.ui().screen(Screens::Upgrades)->gameObject(), "Upgrade");
         ASSERT_NE(food, nullptr);
         ASSERT_TRUE(eng::test::Tap(*food));
         w.RunFrames(3);
     }},
    {"Evolution",
     [] {
         Played();
         eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 2);  // battle 1 won: free
     },
     "evolution"},
    {"EvolutionLocked",
     [] {
         Played();
         eng::PlayerPrefs::SetInt("BattleInTimeLine", 3);  // neither won nor paid for
     },
     "evolution"},
    {"Travel",
     [] {
         Played();
         eng::PlayerPrefs::SetInt("BattleInTimeLine", 6);
         eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 7);
     },
     "evolution"},
    {"Chart", Played, "chart"},
    {"EvolvedChart",
     [] {
         Played();
         eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 2);
     },
     "evolution",
     [](GameWorld& w) {
         eng::GameObject* evolve = GameWorld::Find(w.ui().screen(Screens::Upgrades)->gameObject(), "Evolve");
         ASSERT_NE(evolve, nullptr);
         ASSERT_TRUE(eng::test::Tap(*evolve));
         w.RunFor(TimeLineChart::kEvolveSeconds + 0.2f);
     }},
    {"UnitDetail", Played, "unit-detail"},
    {"Settings", Played, "settings"},
    {"Rate", Played, "rate", [](GameWorld& w) { w.RunFor(1.5f); }},
    {"Spin", Played, "spin"},
    {"Cards", Collected, "cards"},
    {"CardsFirstVisit", Gems, "cards"},
    {"CardDetail", Collected, "card-detail"},
    {"CardRevealing", Gems, "cards", TenPull(0.4f)},
    {"CardRevealed", Gems, "cards", TenPull(4.f)},
    {"Summoning", Played, "summoning"},
    {"Dungeons", Played, "dungeons"},
    {"DungeonsKeyless",
     [] {
         Played();
         eng::PlayerPrefs::SetInt("Key Dungeon0", 0);
         // Refilled today already: the boot leaves the keys as stored.
         const eng::DateTime today = eng::DateTime::Today();
         eng::PlayerPrefs::SetString("ZombieRush-SavedTime", std::to_string(today.Year()) + ":" +
                                                                 std::to_string(today.Month()) + ":" +
                                                                 std::to_string(today.Day()) + ":0:0:0");
     },
     "dungeons"},
    {"DungeonDetail",
     [] {
         Played();
         eng::PlayerPrefs::SetInt("Difficulty Dungeon0", 3);  // both arrows once stepped down
     },
     "dungeon-detail",
     [](GameWorld& w) {
         eng::GameObject* prev = GameWorld::Find(*DungeonDetail::Instance()->mainPane, "Prev");
         ASSERT_NE(prev, nullptr);
         ASSERT_TRUE(eng::test::Tap(*prev));
         w.RunFrames(1);
     }},
    {"ZombieRush", Played, "zombie-rush",
     [](GameWorld& w) {
         w.RunFor(8.f);
         Sausage::Instance()->sausage = 100;  // every button affordable
     }},
    {"ZombieRushGiveUp", Played, "zombie-rush",
     [](GameWorld& w) {
         w.ui().screen(Screens::InZombieGame)->GetComponent<InZombieGame>()->OpenEndBattle();
         w.RunFrames(1);
     }},
    {"Shop", Played, "shop"},
    {"ShopTimeline2Owned",
     [] {
         Played();
         eng::PlayerPrefs::SetInt("TimeLine", 2);
         eng::PlayerPrefs::SetInt("Lucky Bundle", 1);
         eng::PlayerPrefs::SetInt("Demonic Contract", 1);
     },
     "shop"},
    {"Boosts", Played, "", [](GameWorld&) { TotalBoosts::Instance()->OpenBoostPane(); }},
    {"OutOfCurrency", Played, "upgrades", [](GameWorld& w) { w.ui().outofCurrency->OpenPane(CurrencyType::Coin); }},
    {"NoInternet", Played, "", [](GameWorld& w) { w.ui().internetPopup->OpenNoInternetNotice(); }},
};

class ScreenLayout : public GameWorld, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ScreenLayout, NoTwoWidgetsOnShowOverlapUnlessOneHoldsTheOther) {
    const LayoutCase& c = GetParam();
    ASSERT_EQ(eng::Screen::width(), 1080);
    ASSERT_EQ(eng::Screen::height(), 1920);
    c.store();
    Boot();
    if (*c.route != '\0') {
        ASSERT_EQ(Walk(c.route), "") << c.route;
    }
    if (c.then) c.then(*this);
    RunFrames(1);
    EXPECT_EQ(eng::test::OverlappingWidgets(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Main, ScreenLayout, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The screens whose routes are built are all in the table above (a new route adds its row).
TEST(ScreenLayoutTable, CoversEveryBuiltRoute) {
    for (const content::drive::ScreenRoute& route : content::drive::ScreenRoutes()) {
        if (!route.built()) continue;
        bool found = false;
        for (const LayoutCase& c : kCases) found = found || route.name == c.route;
        EXPECT_TRUE(found) << route.name;
    }
}

}  // namespace
