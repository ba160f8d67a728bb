/*
 * Checks the screen switching of the menu and the popups and bars around it: the rating prompt,
 * the internet popup, the out-of-currency popup, the currency label, the tab bar and the starter
 * panel. Tests store play counts and other state first, build the menu, attach extra popups to its
 * UI manager and only then boot, because several of these decisions are made at start-up. After
 * that they advance frames or seconds, or send taps, and read which objects are active.
 */
#include "screens/UIManager.h"

#include <string>
#include <tuple>

#include "screens/Currency.h"
#include "screens/HiddenStarterPanel.h"
#include "screens/HiddenStuff.h"
#include "screens/OutofCurrency.h"
#include "screens/TabPane_GridEvent.h"
#include "services/InternetChecker.h"
#include "services/InternetConection.h"
#include "tests/support/CaseName.h"
#include "tests/support/MenuWorld.h"
#include "tests/support/Pointer.h"

namespace {

class UIManagerTest : public MenuWorld {
protected:
    // Call it after BuildMenu, whose UI manager receives the popup, and before Boot, so that the
    // start-up check can find it. The popup starts inactive, with the checking pane at index 0 and
    // the no-internet pane at index 1.
    InternetConection& AddInternetPopup() {
        eng::GameObject* popup = eng::GameObject::Create("InternetPopup");
        auto* p = popup->AddComponent<InternetConection>();
        p->panes[0] = eng::GameObject::Create("Checking", &popup->transform());
        p->panes[1] = eng::GameObject::Create("NoInternet", &popup->transform());
        popup->SetActive(false);
        menu.ui->internetPopup = p;
        return *p;
    }
};

TEST_F(UIManagerTest, MenuStartsOnTheBattleScreenAlone) {
    Menu& m = BuildMenu();
    Boot();
    for (size_t i = 0; i < m.screens.size(); ++i) {
        EXPECT_EQ(m.screens[i]->activeSelf(), i == static_cast<size_t>(Screens::Battle)) << i;
    }
}

TEST_F(UIManagerTest, OpenScreenClosesEveryOther) {
    Menu& m = BuildMenu();
    Boot();
    // Opened by hand so that two screens are active. OpenScreen has to close both, not just the
    // one it opened last.
    m.screens[static_cast<size_t>(Screens::RateUs)]->SetActive(true);
    m.ui->OpenScreen(Screens::Shop);
    for (size_t i = 0; i < m.screens.size(); ++i) {
        EXPECT_EQ(m.screens[i]->activeSelf(), i == static_cast<size_t>(Screens::Shop)) << i;
    }
}

// The first four fields are the stored state before the boot, with 0 or 1 for rated and
// shownFirst. The last two are the expected prompt and the battle counter afterwards.
struct RateCase {
    int plays, rated, shownFirst, levelPlayed;
    bool prompt;
    int levelPlayedAfter;
};

class RatePrompt : public UIManagerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePrompt, OpensOverTheBattleScreen) {
    const RateCase c = GetParam();
    eng::PlayerPrefs::SetInt("Number Play", c.plays);
    eng::PlayerPrefs::SetInt("Rate Game", c.rated);
    eng::PlayerPrefs::SetInt("Show Rate First", c.shownFirst);
    levelCount->levelPlayed = c.levelPlayed;
    Menu& m = BuildMenu();
    Boot();
    EXPECT_EQ(m.open(Screens::RateUs), c.prompt);
    // The prompt lies over the battle screen, so both are active at once, unlike after OpenScreen.
    EXPECT_TRUE(m.open(Screens::Battle));
    EXPECT_EQ(levelCount->levelPlayed, c.levelPlayedAfter);
}

// The first prompt at 3 plays resets the battle counter from 4 to 0, whereas the repeated prompt
// at 5 battles leaves it at 5. A stored rating suppresses both kinds. In the last row 6 battles
// are one too many for the repeated prompt.
INSTANTIATE_TEST_SUITE_P(Cases, RatePrompt,
                         ::testing::Values(RateCase{3, 0, 0, 4, true, 0},    // the first prompt
                                           RateCase{3, 0, 1, 4, false, 4},   // shown once already
                                           RateCase{3, 1, 0, 4, false, 4},   // rated
                                           RateCase{7, 0, 1, 5, true, 5},    // every fifth battle
                                           RateCase{7, 1, 1, 5, false, 5},
                                           RateCase{8, 0, 1, 6, false, 6}),
                         [](const auto& info) {
                             const RateCase& c = info.param;
                             return "Plays" + eng::test::NumberName(c.plays) + (c.rated ? "_Rated" : "_NotRated") +
                                    (c.shownFirst ? "_PromptedBefore" : "_NeverPrompted") + "_LevelPlayed" +
                                    eng::test::NumberName(c.levelPlayed);
                         });

TEST_F(UIManagerTest, FirstPromptIsCountedOnce) {
    eng::PlayerPrefs::SetInt("Number Play", 3);
    BuildMenu();
    Boot();
    // The boot itself stores the 1 that the rows above use as shownFirst, which is what keeps the
    // first prompt from opening again.
    EXPECT_EQ(gateway->ShowRateFirst(), 1);
}

TEST_F(UIManagerTest, FirstPlayWithoutConnectionOpensTheCheckingPopupHalfASecondIn) {
    eng::PlayerPrefs::SetInt("Number Play", 1);
    // Both the platform's reachability and the checker's own state say offline, so neither source
    // can hold the popup back.
    connectivity().reachability = eng::NetworkReachability::NotReachable;
    auto* checker = eng::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
    checker->_connectionState = ConnectionState::Disconnected;
    BuildMenu();
    InternetConection& popup = AddInternetPopup();
    Boot();
    // The two waits bracket the half second: still closed at 0.4, open at 0.55. The margin on
    // either side absorbs the frame length.
    RunFor(0.4f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    RunFor(0.15f);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    // At this moment the popup shows the checking pane, not yet the verdict that there is no
    // internet.
    EXPECT_TRUE(popup.panes[0]->activeSelf());
    EXPECT_FALSE(popup.panes[1]->activeSelf());
}

// Gives the parameterised tests readable names. The switch has no default, so a compiler can warn
// about a new enumerator; the final return serves values outside the enum.
const char* StateName(ConnectionState state) {
    switch (state) {
        case ConnectionState::Undefined: return "Undefined";
        case ConnectionState::Connected: return "Connected";
        case ConnectionState::Disconnected: return "Disconnected";
    }
    return "Unknown";
}

class NoInternetPopup : public UIManagerTest, public ::testing::WithParamInterface<std::tuple<int, ConnectionState>> {};

TEST_P(NoInternetPopup, OnlyAtTheFirstPlayAndOnlyOffline) {
    const auto [plays, state] = GetParam();
    eng::PlayerPrefs::SetInt("Number Play", plays);
    eng::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>()->_connectionState = state;
    BuildMenu();
    InternetConection& popup = AddInternetPopup();
    Boot();
    // One second is well past the half-second delay, so a popup that is merely late would be
    // caught.
    RunFor(1.f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

// Each row breaks at least one condition: the first play but online, offline but at the second
// play, and neither the first play nor a known state.
INSTANTIATE_TEST_SUITE_P(Cases, NoInternetPopup,
                         ::testing::Values(std::tuple{1, ConnectionState::Connected},
                                           std::tuple{2, ConnectionState::Disconnected},
                                           std::tuple{0, ConnectionState::Undefined}),
                         [](const auto& info) {
                             // std::get, not a structured binding: its commas would split the macro's arguments.
                             return "Plays" + eng::test::NumberName(std::get<0>(info.param)) + "_" +
                                    StateName(std::get<1>(info.param));
                         });

TEST_F(UIManagerTest, OutOfCurrencyShowsTheIconAndLeadsToTheShop) {
    Menu& m = BuildMenu();
    eng::GameObject* popupObj = Rect("OutOfCurrency", nullptr, {540.f, 960.f});
    auto* popup = popupObj->AddComponent<OutofCurrency>();
    // The popup draws its icon through the image that Rect put on the same object.
    popup->icon = popupObj->GetComponent<eng::Image>();
    popup->coinIcon = eng::CreateAsset<eng::Sprite>();
    popup->gemIcon = eng::CreateAsset<eng::Sprite>();
    popupObj->SetActive(false);
    m.ui->outofCurrency = popup;
    Boot();

    popup->OpenPane(CurrencyType::Gem);
    EXPECT_TRUE(popupObj->activeSelf());
    EXPECT_EQ(popup->icon->sprite().Get(), popup->gemIcon.Get());
    // The second call comes while the popup is still open, so the icon has to be replaced and not
    // just set on opening.
    popup->OpenPane(CurrencyType::Coin);
    EXPECT_EQ(popup->icon->sprite().Get(), popup->coinIcon.Get());
    popup->GoShopBtn();
    EXPECT_FALSE(popupObj->activeSelf());
    EXPECT_TRUE(m.open(Screens::Shop));
    // Going to the shop must also move the bar's selection mark. Bar entries and screens share one
    // index, and child 1 of an entry is its mark.
    EXPECT_TRUE(m.entries[static_cast<size_t>(Screens::Shop)]->transform().GetChild(1)->gameObject().activeSelf());
}

TEST_F(UIManagerTest, CurrencyLabelFollowsTheStoreWithinAFrame) {
    eng::PlayerPrefs::SetString("Coin", "1500");
    auto* label = Label("Coins")->gameObject().AddComponent<Currency>();
    label->valueTxt = label->GetComponent<eng::Text>();
    label->type = CurrencyType::Coin;
    Boot();
    RunFrames(1);
    EXPECT_EQ(label->valueTxt->text(), "1.5K");
    // SetCurrency adds to the balance: 1500 + 2498500 = 2500000, shown as 2.5M. The label needs no
    // call of its own, since it picks up the new balance in the next frame.
    gateway->SetCurrency(CurrencyType::Coin, eng::BigInteger(2500000 - 1500));
    RunFrames(1);
    EXPECT_EQ(label->valueTxt->text(), "2.5M");
}

class TabBarTest : public MenuWorld {
protected:
    // Two panes and two tab buttons (child 2 of each is its selection mark).
    TabPane_GridEvent& Build() {
        // Pane i belongs to tab button i, so both lists must be filled in the same order. The bar
        // is returned inactive, and the test activates it once its preferences are stored.
        eng::GameObject* panes = eng::GameObject::Create("Panes");
        auto* mainPane = panes->AddComponent<HiddenStuff>();
        eng::GameObject* bar = Rect("Tabs", nullptr, {540.f, 1700.f}, {800.f, 150.f});
        // Made inactive before the tab component is added, so its activation code does not run
        // until the references below are assigned.
        bar->SetActive(false);
        auto* tabButtons = bar->AddComponent<HiddenStuff>();
        for (int i = 0; i < 2; ++i) {
            mainPane->tabs.emplace_back(eng::GameObject::Create("Pane" + std::to_string(i), &panes->transform()));
            eng::GameObject* tab = Rect("Tab" + std::to_string(i), bar, {-200.f + 400.f * static_cast<float>(i), 0.f},
                                        {300.f, 120.f});
            // Three children are the minimum, because the selection mark is looked up as child 2.
            for (int c = 0; c < 3; ++c) Rect("C" + std::to_string(c), tab, {0.f, 0.f}, {1.f, 1.f}, false);
            tabButtons->tabs.emplace_back(tab);
        }
        auto* tabs = bar->AddComponent<TabPane_GridEvent>();
        tabs->mainPane = mainPane;
        tabs->tabPane = tabButtons;
        tabs->lockEvolution = eng::GameObject::Create("Locked");
        tabs->unlockEvolution = eng::GameObject::Create("Unlocked");
        // The second tab button is the evolution tab. Its image decides through the raycast flag
        // whether taps reach it.
        tabs->evolutionBtn = bar->transform().GetChild(1)->gameObject().GetComponent<eng::Image>();
        return *tabs;
    }
};

TEST_F(TabBarTest, EvolutionTabIsLockedUntilTheFirstBattleOrBattleTwo) {
    // Far more than any evolve price would make the bar land on tab 1 by itself.
    for (auto [plays, enemy, unlocked] : {std::tuple{1, 1, false}, {2, 1, true}, {0, 2, true}}) {
        // Each round builds a new bar, because the lock is decided on activation. One play in
        // battle 1 is locked; either a second play or battle 2 alone is enough to unlock, even
        // with 0 plays.
        eng::PlayerPrefs::SetInt("Number Play", plays);
        eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", enemy);
        TabPane_GridEvent& tabs = Build();
        tabs.gameObject().SetActive(true);
        EXPECT_EQ(tabs.unlockEvolution->activeSelf(), unlocked) << plays << " " << enemy;
        EXPECT_EQ(tabs.lockEvolution->activeSelf(), !unlocked);
        EXPECT_EQ(tabs.evolutionBtn->raycastTarget(), unlocked);
    }
}

TEST_F(TabBarTest, TappingATabShowsItsPaneAndMark) {
    // Two plays unlock the second tab. While locked it takes no raycasts, and the tap below would
    // fail.
    eng::PlayerPrefs::SetInt("Number Play", 2);
    TabPane_GridEvent& tabs = Build();
    tabs.gameObject().SetActive(true);
    Boot();
    ASSERT_TRUE(eng::test::Tap(*tabs.tabPane->tabs[1]));
    EXPECT_FALSE(tabs.mainPane->tabs[0]->activeSelf());
    EXPECT_TRUE(tabs.mainPane->tabs[1]->activeSelf());
    EXPECT_FALSE(tabs.tabPane->tabs[0]->transform().GetChild(2)->gameObject().activeSelf());
    EXPECT_TRUE(tabs.tabPane->tabs[1]->transform().GetChild(2)->gameObject().activeSelf());
    // Going back shows that the switch works in both directions and that a pane hidden earlier is
    // activated again.
    ASSERT_TRUE(eng::test::Tap(*tabs.tabPane->tabs[0]));
    EXPECT_TRUE(tabs.mainPane->tabs[0]->activeSelf());
}

TEST_F(MenuWorld, HiddenStarterPanelHidesOncePerRun) {
    // Builds a starter object with its own panel as a child. Calling it twice imitates the menu
    // being loaded again within one run.
    auto make = [] {
        eng::GameObject* go = eng::GameObject::Create("Starter");
        auto* s = go->AddComponent<HiddenStarterPanel>();
        s->panelStarter = eng::GameObject::Create("StartPanel", &go->transform());
        return s;
    };
    HiddenStarterPanel* first = make();
    Boot();
    first->HiddenStarter();
    EXPECT_FALSE(first->panelStarter->activeSelf());
    // Held through a Ref, which turns empty once the object is destroyed. A plain pointer would
    // dangle and could not be tested.
    eng::Ref<HiddenStarterPanel> second = make();
    RunFrames(2);
    EXPECT_FALSE(second);
    // The first object stays the shared instance, and the later one removes itself instead of
    // taking over.
    EXPECT_EQ(HiddenStarterPanel::instance(), first);
}

}  // namespace
