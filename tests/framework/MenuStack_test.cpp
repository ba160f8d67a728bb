// The menu stack: scripts of shows and closes, the coin views, delayed hides, and the reward
// dispatcher.
#include <string>
#include <vector>

#include "engine/events/GameEvent.h"
#include "engine/ui/Text.h"
#include "framework/effect/EffectUI_Scale.h"
#include "framework/reward/Inventory.h"
#include "framework/reward/RewardUI.h"
#include "framework/ui/CoinView.h"
#include "framework/ui/MainMenuUI.h"
#include "framework/ui/RunMenus.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/CaseName.h"

namespace casual_test {
namespace {

using UI::eMenuName;
using eng::LogLevel;

// A popup that records what the dispatcher hands it and grants on Claim.
class FakeTokenPopup : public Reward::RewardUI {
public:
    // Gets one name for each Init, so the tests can tell which rewards reached this popup and in
    // what order. It stays empty for a reward granted without a popup.
    std::vector<std::string> inits;
    // The dispatcher finds the popup for coin rewards by this id, so this class takes the place of
    // the game's own popup.
    [[nodiscard]] eMenuName id() const override { return eMenuName::TokenClaimPopup; }
    void Init(Reward::RewardData* reward) override {
        // The base has to run first: it takes over the reward that Claim reads later from
        // rewardData. The reward must not be null, as its name is read next; the dispatcher turns
        // null away before it gets here.
        RewardUI::Init(reward);
        inits.push_back(reward->Name);
    }
    void UpdateUI() override {}
    void OnClick_ClaimReward() override { Claim(); }
    void Claim() override {
        // The local reference keeps the reward alive and unchanged for the grant, whatever happens
        // to the member meanwhile. GrantOnce runs the grant at most once per Init, so a second
        // click pays nothing.
        eng::Ref<Reward::RewardData> r = rewardData;
        GrantOnce([&] { Inventory::ClaimReward(r.Get()); });
    }
};

// Makes menus by id and reads the controller's state back as plain ids and flags. Menus are added
// before the first frame runs, because that frame hides them all and opens the main menu.
class MenuStack : public CasualWorld {
protected:
    TestMenu* Menu(eMenuName id, bool withCoinView = false) {
        // The object is named after the id. The coin view is optional, and a menu without one
        // leaves coinView unset.
        auto* m = AddMenu<TestMenu>(EnumName(id));
        m->which = id;
        if (withCoinView) {
            eng::GameObject* view = eng::GameObject::Create<eng::RectTransform>("CoinView", &m->screenContent->transform());
            m->coinView = view->AddComponent<UI::CoinView>();
            m->coinView->coinText = view->AddComponent<eng::Text>();
        }
        return m;
    }
    // Lists the ids from the bottom of the stack to the top, so the last one is the menu in front.
    // A menu that was shown twice appears twice.
    [[nodiscard]] std::vector<eMenuName> Stack() {
        std::vector<eMenuName> out;
        for (const auto& m : controller().menuStack) out.push_back(m->id());
        return out;
    }
    // Looks at the screen content and not at the menu object, since hiding a menu switches off its
    // content only.
    [[nodiscard]] static bool Visible(UI::MenuBase* m) { return m->screenContent->activeSelf(); }
};

TEST_F(MenuStack, TheFirstFrameHidesEveryMenuAndOpensTheMainMenu) {
    TestMenu* main = Menu(eMenuName::MainMenu);
    TestMenu* shop = Menu(eMenuName::Shop);
    RunFrames(1);
    EXPECT_EQ(Stack(), std::vector<eMenuName>{eMenuName::MainMenu});
    EXPECT_TRUE(Visible(main));
    EXPECT_FALSE(Visible(shop));
    EXPECT_TRUE(Logged(LogLevel::Info, "show menu MainMenu"));
    // The three events the controller cannot do without are reported when unset.
    EXPECT_TRUE(Logged(LogLevel::Error, "UIController: rateUsEvent is not set"));
}

TEST_F(MenuStack, ARunGoesFromTheMainMenuToTheGameToTheWinAndBack) {
    auto* play = eng::CreateAsset<eng::GameEvent<>>();
    auto* win = eng::CreateAsset<eng::GameEvent<>>();
    auto* lose = eng::CreateAsset<eng::GameEvent<>>();
    // The events are set before the first frame, which is when the controller takes them up and
    // reports the ones that are unset.
    controller().playEvent = play;
    controller().winGameEvent = win;
    controller().loseGameEvent = lose;
    TestMenu* main = Menu(eMenuName::MainMenu);
    TestMenu* ingame = Menu(eMenuName::Ingame);
    auto* winMenu = AddMenu<UI::WinUI>("Win");
    int resets = 0;
    winMenu->resetLevel.AddListener([&] { ++resets; });
    RunFrames(1);
    play->Raise();
    // Play replaces the main menu, so Ingame stands alone. A win is laid over the game instead,
    // which leaves two entries.
    EXPECT_EQ(Stack(), std::vector<eMenuName>{eMenuName::Ingame});
    EXPECT_FALSE(Visible(main));
    win->Raise();
    EXPECT_EQ(Stack(), (std::vector<eMenuName>{eMenuName::Ingame, eMenuName::Win}));
    // Continue swaps the top entry, Win, for the main menu and raises resetLevel once. Ingame
    // below it is not touched.
    winMenu->OnClick_Continue();
    EXPECT_EQ(Stack(), (std::vector<eMenuName>{eMenuName::Ingame, eMenuName::MainMenu}));
    EXPECT_TRUE(Visible(ingame));  // it stays drawn under the main menu
    EXPECT_FALSE(Visible(winMenu));
    EXPECT_EQ(resets, 1);
    // Without a menu answering Lose, a loss only says so.
    lose->Raise();
    EXPECT_TRUE(Logged(LogLevel::Info, "Menu not found: Lose"));
    EXPECT_EQ(Stack(), (std::vector<eMenuName>{eMenuName::Ingame, eMenuName::MainMenu}));
}

TEST_F(MenuStack, ALoseMenuTakesALostRunBackToTheMainMenu) {
    auto* lose = eng::CreateAsset<eng::GameEvent<>>();
    controller().loseGameEvent = lose;
    Menu(eMenuName::MainMenu);
    auto* loseMenu = AddMenu<UI::LoseUI>("Lose");
    RunFrames(1);
    lose->Raise();
    // No run was started here, so the main menu is what lies under Lose.
    EXPECT_EQ(Stack(), (std::vector<eMenuName>{eMenuName::MainMenu, eMenuName::Lose}));
    loseMenu->OnClick_Continue();
    // Lose is replaced by the main menu although one is already beneath it: the stack does not
    // merge equal entries.
    EXPECT_EQ(Stack(), (std::vector<eMenuName>{eMenuName::MainMenu, eMenuName::MainMenu}));
    EXPECT_FALSE(Visible(loseMenu));
}

// One case of the stack test: the steps run in order after the main menu has opened, and then both
// the stack and the visible menus are compared.
struct Script {
    // Gives the case its test name and is printed when a check fails, so it has to differ from
    // case to case.
    const char* what;
    std::vector<std::string> steps;  // "show X" (over), "close X", "closePrev X"
    std::vector<eMenuName> stack;
    // In the order in which the test creates the menus (MainMenu, Win, Setting, RateUs), not in
    // stack order.
    std::vector<eMenuName> visible;
};

class StackScript : public MenuStack, public ::testing::WithParamInterface<Script> {};

TEST_P(StackScript, EndsWithThisStack) {
    std::vector<TestMenu*> menus;
    // The main menu and Win get a coin view and the other two do not, so the scripts pass over
    // menus of both kinds.
    for (eMenuName id : {eMenuName::MainMenu, eMenuName::Win, eMenuName::Setting, eMenuName::RateUs})
        menus.push_back(Menu(id, id == eMenuName::MainMenu || id == eMenuName::Win));
    auto byName = [&](const std::string& n) {
        for (TestMenu* m : menus)
            if (EnumName(m->id()) == n) return m;
        // The cast gives both returns the same type, which the lambda needs to deduce its result.
        return static_cast<TestMenu*>(nullptr);
    };
    RunFrames(1);
    UI::UIController& ui = controller();
    for (const std::string& step : GetParam().steps) {
        const auto space = step.find(' ');
        const std::string verb = step.substr(0, space);
        // A step without a space finds no position, and adding 1 to that wraps to 0. The whole
        // step is then taken as a name, no menu has it, and the ASSERT below stops the case.
        TestMenu* m = byName(step.substr(space + 1));
        ASSERT_NE(m, nullptr) << step;
        if (verb == "show") {
            // Only these three menus can be shown by a script. A new script that shows another one
            // needs its own branch here, or its step does nothing.
            if (m->id() == eMenuName::Win) ui.ShowWinUI();
            else if (m->id() == eMenuName::Setting) ui.ShowSettingUI();
            else if (m->id() == eMenuName::MainMenu) ui.ShowMainMenu();
        } else if (verb == "close") {
            ui.CloseMenu(m, false);
        } else {
            // Any verb other than "show" and "close" ends up here and closes with showPrevious.
            ui.CloseMenu(m, true);
        }
    }
    EXPECT_EQ(Stack(), GetParam().stack) << GetParam().what;
    std::vector<eMenuName> shown;
    for (TestMenu* m : menus)
        if (Visible(m)) shown.push_back(m->id());
    EXPECT_EQ(shown, GetParam().visible) << GetParam().what;
}

// Closing takes off the top entry, whichever menu is named. With MainMenu, Win and Setting
// stacked, "close Win" removes Setting and leaves Win in view. With Setting stacked twice, one
// close removes one entry and hides the menu, so its other entry stays on the stack while nothing
// of it is seen.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StackScript,
    ::testing::Values(
        Script{"close the last menu", {"close MainMenu"}, {}, {}},
        Script{"a popup over the main menu and closed", {"show Win", "close Win"}, {eMenuName::MainMenu}, {eMenuName::MainMenu}},
        Script{"closing one under the top hides the top",
               {"show Win", "show Setting", "close Win"},
               {eMenuName::MainMenu, eMenuName::Win},
               {eMenuName::MainMenu, eMenuName::Win}},
        Script{"closing one not on the stack only hides it", {"close RateUs"}, {eMenuName::MainMenu}, {eMenuName::MainMenu}},
        Script{"the same menu twice stands twice", {"show Setting", "show Setting", "close Setting"},
               {eMenuName::MainMenu, eMenuName::Setting}, {eMenuName::MainMenu}},
        Script{"closing with showPrevious shows the one beneath", {"show Win", "closePrev Win"}, {eMenuName::MainMenu},
               {eMenuName::MainMenu}},
        Script{"the main menu hides what it replaces", {"show Win", "show MainMenu"}, {eMenuName::MainMenu, eMenuName::MainMenu},
               {eMenuName::MainMenu}}),
    [](const auto& info) { return eng::test::WordsName(info.param.what); });

TEST_F(MenuStack, APopupTurnsTheCoinViewBelowOffAndClosingItTurnsItOnAgain) {
    TestMenu* main = Menu(eMenuName::MainMenu, true);
    Menu(eMenuName::Setting);
    RunFrames(1);
    EXPECT_TRUE(main->coinView->gameObject().activeSelf());
    controller().ShowSettingUI();
    EXPECT_FALSE(main->coinView->gameObject().activeSelf());
    // The view must come back although showPrevious is false here, so turning it on does not
    // depend on that flag.
    controller().CloseMenu(controller().GetMenu(eMenuName::Setting), false);
    EXPECT_TRUE(main->coinView->gameObject().activeSelf());
}

TEST_F(MenuStack, AMenuHidesWhenItsLongestOffEffectEndsUnlessItIsReopened) {
    Menu(eMenuName::MainMenu);
    TestMenu* shop = Menu(eMenuName::Setting);
    // Two effects of different length show which one decides: after 0.45 s the short one is over
    // and the menu must still be visible, after 0.55 s both are over and it must be gone.
    for (float d : {0.2f, 0.5f}) {
        auto* shrink = shop->gameObject().AddComponent<UI::Effect::EffectUI_Scale>();
        shrink->targets.emplace_back(&static_cast<eng::RectTransform&>(shop->screenContent->transform()));
        shrink->duration = d;
        // Start and end are the same scale, so the effects take up time without changing how the
        // menu looks.
        shrink->startValue = shrink->endValue = {1.f, 1.f, 1.f};
        shop->EffectsOff.emplace_back(shrink);
    }
    RunFrames(1);
    controller().ShowSettingUI();
    controller().CloseMenu(shop, false);
    RunFor(0.45f);
    EXPECT_TRUE(Visible(shop));
    RunFor(0.1f);
    EXPECT_FALSE(Visible(shop));

    // Reopened while it closes, it stays open.
    controller().ShowSettingUI();
    controller().CloseMenu(shop, false);
    RunFor(0.2f);
    // The close 0.2 s earlier would hide the menu at 0.5 s, which is 0.3 s from now. The full
    // second that follows runs well past that moment, so a hide left pending would be caught.
    controller().ShowSettingUI();
    RunFor(1.f);
    EXPECT_TRUE(Visible(shop));
}

TEST_F(MenuStack, TheDispatcherGrantsAHiddenRewardAtOnceAndShowsTheOthersInTheirPopup) {
    Menu(eMenuName::MainMenu);
    auto* popup = AddMenu<FakeTokenPopup>("TokenClaimPopup");
    RunFrames(1);
    UI::UIController& ui = controller();

    // The last argument hides the popup: the coins arrive during the call itself, the popup gets
    // no Init and the stack keeps its single entry.
    ui.ShowRewardUI(CoinReward(30, "quiet", false, true));
    EXPECT_EQ(profile().Coin(), 30);
    EXPECT_TRUE(popup->inits.empty());
    EXPECT_EQ(ui.menuStack.size(), 1u);

    ui.ShowRewardUI(CoinReward(10, "first"));
    // The popup holds one reward at a time. This Init replaces the first reward before it was
    // claimed, so its 10 coins are not paid: 30 + 20 = 50.
    ui.ShowRewardUI(CoinReward(20, "second"));
    EXPECT_EQ(popup->inits, (std::vector<std::string>{"first", "second"}));
    popup->OnClick_ClaimReward();
    popup->OnClick_ClaimReward();
    EXPECT_EQ(profile().Coin(), 50);  // the second only, once

    ui.ShowRewardUI(nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Reward data is null"));
    auto* other = eng::CreateAsset<Reward::RewardData>();
    // The wallet holds the coin token, yet the reward goes down the branch for other rewards. What
    // the wallet contains does not decide which popup is used.
    other->rewardable = std::make_shared<Reward::ItemWallet>(eng::Ref<Data::CollectibleData>(CoinToken()), 1);
    ui.ShowRewardUI(other);
    EXPECT_TRUE(Logged(LogLevel::Info, "show other reward UI"));
    // No skin popup in this scene: only the line, and nothing granted.
    ui.ShowRewardUI(SkinReward(Skin(4)));
    EXPECT_TRUE(Logged(LogLevel::Info, "Menu not found: SkinClaimPopup"));
    EXPECT_FALSE(profile().CheckSkinObtain(4));
}

// The claim's own record goes with the grant: refused, nothing of either is stored.
TEST_F(MenuStack, AClaimRecordIsStoredWithTheGrantOrNotAtAll) {
    Menu(eMenuName::MainMenu);
    auto* popup = AddMenu<FakeTokenPopup>("TokenClaimPopup");
    RunFrames(1);
    UI::UIController& ui = controller();
    // The second argument runs as part of the claim, not when the popup opens. Its result says
    // whether the grant may go ahead.
    ui.ShowRewardUI(CoinReward(10), [] {
        profile().SetLevel(7);
        return true;
    });
    EXPECT_FALSE(Stored("Level").has_value());  // not before the grant
    popup->OnClick_ClaimReward();
    EXPECT_EQ(Stored("Level"), "7");
    EXPECT_EQ(profile().Coin(), 10);

    ui.ShowRewardUI(CoinReward(10), [] {
        profile().SetLevel(99);
        // Refusing after the level was already written is the hard case: the 99 must be dropped
        // together with the coins, so the stored level stays 7 and the balance 10.
        return false;
    });
    popup->OnClick_ClaimReward();
    EXPECT_EQ(Stored("Level"), "7");
    EXPECT_EQ(profile().Coin(), 10);
    // A refused claim still uses up the popup's single grant, so clicking again does not try it a
    // second time.
    EXPECT_TRUE(popup->granted());

    // A hidden reward asks its record too, at once and without a popup. The answer is no, so the 5
    // coins are not added.
    ui.ShowRewardUI(CoinReward(5, "quiet", false, true), [] { return false; });
    EXPECT_EQ(profile().Coin(), 10);
}

TEST_F(MenuStack, MainMenuButtonsRaiseTheirEventsWhenSet) {
    auto* menu = AddMenu<UI::MainMenuUI>("MainMenu");
    auto* shop = eng::CreateAsset<eng::GameEvent<>>();
    menu->openShopEvent = shop;
    int raised = 0;
    shop->AddListener([&] { ++raised; });
    // The handlers are called directly, without a frame or an open menu. The count of 1 also shows
    // that Play does not raise the shop's event.
    menu->OnClick_Shop();
    menu->OnClick_Play();  // unset: nothing
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace casual_test
