// The token and skin popups and the super pack: each display grants once, whatever is pressed
// and in whatever order; the x5 pays five times what it shows without touching the shared
// reward; the pack grants all it holds together.
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pack/SuperPackUI.h"
#include "framework/reward/TokenClaimPopup.h"
#include "framework/shop/SkinClaimPopup.h"
#include "sdk/SdkHost.h"
#include "sdk/overlay/SdkOverlay.h"
#include "services/FerrowBridge.h"
#include "services/ServiceObjects.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/CaseName.h"
#include "tests/support/Pointer.h"

namespace casual_test {
namespace {

using eng::LogLevel;
using UI::eMenuName;

// Drives the reward popups and the pack menu by calling their click handlers directly, then reads
// the profile's balance and skins to see what was really granted. A test first builds the services
// if it needs ads or purchases, then adds its popups, then calls Start, and after that displays
// rewards through the controller. With a coin burst a claim pays after simulated time has run;
// without one it pays inside the click handler. Ads and purchases end when a test invokes the
// callback the popup holds, except in the one test that goes through the simulated store.
class Popups : public CasualWorld {
protected:
    // The services the popups reach for ads and purchases, as the game builds them.
    void AddFacade() { BuildServiceObjects(); }

    // A token popup as a scene holds one; `burst` gives it the coin burst that times the grant.
    Reward::TokenClaimPopup* TokenPopup(bool burst) {
        auto* p = AddMenu<Reward::TokenClaimPopup>("TokenClaimPopup");
        eng::GameObject& c = *p->screenContent;
        p->amount = eng::GameObject::Create<eng::RectTransform>("Amount", &c.transform())->AddComponent<eng::Text>();
        p->icon = eng::GameObject::Create<eng::RectTransform>("Icon", &c.transform())->AddComponent<eng::Image>();
        p->x5Button = eng::GameObject::Create<eng::RectTransform>("X5", &c.transform())->AddComponent<eng::Button>();
        p->effects.emplace_back(eng::GameObject::Create<eng::RectTransform>("Sparkle", &c.transform()));
        // Without a burst the popup has nothing to wait for, so tests that pass false can check
        // the balance straight after the press, with no frames in between.
        if (burst) {
            eng::GameObject* pane = eng::GameObject::Create<eng::RectTransform>("Pane", &c.transform());
            // The pane is the burst's home: a claim moves the burst out of it and
            // OnEvent_ResetEffect brings it back.
            p->pane = &pane->transform();
            auto* ps = eng::GameObject::Create<eng::RectTransform>("Burst", &pane->transform())->AddComponent<eng::ParticleSystem>();
            // One burst of 5 particles at time 0, each living 0.5 s, with no steady emission and
            // no loop. The coins are therefore gone after 0.5 s, and a RunFor(0.7f) outlasts them.
            ps->main.loop = false;
            ps->main.duration = 0.1f;
            ps->main.startLifetime = 0.5f;
            // The burst must not start by itself, or its timing would no longer be tied to the
            // claim.
            ps->main.playOnAwake = false;
            ps->emission.rateOverTime = 0.f;
            ps->emission.bursts = {eng::ParticleSystem::Burst{0.f, 5}};
            p->coinEffect = ps;
        }
        return p;
    }
    // Comes after the popups are added, so that the menus and a first frame are in place before
    // anything is displayed.
    void Start() {
        AddMenu<TestMenu>("MainMenu")->which = eMenuName::MainMenu;
        RunFrames(1);
    }
};

TEST_F(Popups, ClaimShowsTheAmountAndGrantsWhenTheFirstCoinLands) {
    AddFacade();
    Reward::TokenClaimPopup* popup = TokenPopup(true);
    Start();
    Reward::RewardData* reward = CoinReward(40);
    controller().ShowRewardUI(reward);
    EXPECT_EQ(popup->amount->text(), "40");
    EXPECT_FALSE(popup->x5Button->gameObject().activeSelf());  // the reward offers no ad
    EXPECT_TRUE(popup->effects[0]->activeSelf());
    popup->OnClick_ClaimReward();
    // The press alone pays nothing here: the grant waits for the burst.
    EXPECT_EQ(profile().Coin(), 0);
    // While the coins fly the burst is a sibling of the popup instead of a child of its pane.
    EXPECT_EQ(popup->coinEffect->transform().parent(), popup->transform().parent());
    RunFor(0.7f);
    EXPECT_EQ(profile().Coin(), 40);
    EXPECT_TRUE(Logged(LogLevel::Info, "claim"));
    // Undoes the move, so the next display finds the burst under the pane again.
    popup->OnEvent_ResetEffect();
    EXPECT_EQ(popup->coinEffect->transform().parent(), popup->pane.Get());
}

// One order of presses and the balance it must end with, starting from 0 and a reward of 40: 40
// for a plain claim, 5 x 40 = 200 for a watched x5, 0 when nothing was completed.
struct PressOrder {
    const char* what;
    std::vector<const char*> presses;  // "claim", "x5", "ad" (the x5's ad completes), "burst" (it lands)
    int paid;
};

class GrantsOnce : public Popups, public ::testing::WithParamInterface<PressOrder> {};

// Replays the presses in order against one display. An "ad" completes the oldest ad still open, so
// a case can let an ad end after other presses have happened.
TEST_P(GrantsOnce, WhateverIsPressed) {
    AddFacade();
    Reward::TokenClaimPopup* popup = TokenPopup(true);
    Start();
    Reward::RewardData* reward = CoinReward(40, "Day 1", /*canWatch=*/true);
    controller().ShowRewardUI(reward);
    ASSERT_TRUE(popup->x5Button->gameObject().activeSelf());
    // Holding the callbacks here keeps an ad that has begun completable even if the popup has
    // since replaced or dropped its own pointer.
    std::vector<std::shared_ptr<eng::Callback<>>> ads;
    for (const std::string press : GetParam().presses) {
        if (press == "claim") popup->OnClick_ClaimReward();
        if (press == "x5") {
            popup->OnClick_ClaimX5();
            // A press that leaves the same callback in place started no new ad, so it is not
            // queued a second time.
            if (popup->x5AdCompleted() && (ads.empty() || ads.back() != popup->x5AdCompleted())) ads.push_back(popup->x5AdCompleted());
        }
        // With no ad open the press does nothing, so a case may list more "ad" steps than the
        // popup agreed to start.
        if (press == "ad" && !ads.empty()) {
            ads.front()->Invoke();
            ads.erase(ads.begin());
        }
        if (press == "burst") RunFor(0.7f);
    }
    // Lets a grant still waiting on the burst arrive before the balance is read; otherwise a late
    // second payment would go unnoticed.
    RunFor(0.7f);
    EXPECT_EQ(profile().Coin(), GetParam().paid) << GetParam().what;
    // The reward asset is shared with every later display: it keeps its amount.
    EXPECT_EQ(dynamic_cast<Reward::TokenWallet*>(reward->rewardable.get())->Amount(), 40);
}

// The totals tell one grant from two. A claim followed by the end of an x5 ad must give 40, not 40
// + 200 = 240, and two completed x5 ads must give 200, not 400.
INSTANTIATE_TEST_SUITE_P(
    Orders, GrantsOnce,
    ::testing::Values(PressOrder{"claim twice", {"claim", "claim"}, 40},
                      PressOrder{"claim, landed, claim again", {"claim", "burst", "claim"}, 40},
                      PressOrder{"x5 watched", {"x5", "ad"}, 200},
                      PressOrder{"x5 watched, then claim", {"x5", "ad", "claim"}, 200},
                      PressOrder{"claim, then an x5 ad completes", {"x5", "claim", "ad"}, 40},
                      PressOrder{"claim, then x5", {"claim", "x5"}, 40},
                      PressOrder{"two x5 ads both complete", {"x5", "x5", "ad", "ad"}, 200},
                      PressOrder{"x5 not watched", {"x5"}, 0}),
    [](const auto& info) { return eng::test::WordsName(info.param.what); });

// An ad belongs to the display it was started from. Ending it under the second reward pays neither
// 5 x 40 = 200 nor 5 x 7 = 35, and it does not use up the second reward either: the claim that
// follows still pays its 7.
TEST_F(Popups, AnAdThatEndsAfterThePopupMovedOnPaysNothing) {
    AddFacade();
    Reward::TokenClaimPopup* popup = TokenPopup(false);
    Start();
    controller().ShowRewardUI(CoinReward(40, "first", true));
    popup->OnClick_ClaimX5();
    // Taken before the second display, which may change what the popup holds.
    auto ad = popup->x5AdCompleted();
    controller().ShowRewardUI(CoinReward(7, "second", true));
    ad->Invoke();
    EXPECT_EQ(profile().Coin(), 0);
    popup->OnClick_ClaimReward();
    EXPECT_EQ(profile().Coin(), 7);
}

// A display that is replaced before its claim is dropped unpaid, so the balance is 30 and not 10 +
// 20 + 30 = 60. The second press would make it 60 as well if the grant were not spent.
TEST_F(Popups, ThreeRewardsInARowGrantOnlyTheThirdOnce) {
    Reward::TokenClaimPopup* popup = TokenPopup(false);
    Start();
    for (int amount : {10, 20, 30}) controller().ShowRewardUI(CoinReward(amount));
    popup->OnClick_ClaimReward();
    popup->OnClick_ClaimReward();
    EXPECT_EQ(profile().Coin(), 30);
}

// The reward itself allows an ad, so the missing services alone hide the button. The handler is
// then called in spite of the hidden button, and has to refuse with a warning of its own.
TEST_F(Popups, WithoutAFacadeThereIsNoAdToOffer) {
    Reward::TokenClaimPopup* popup = TokenPopup(false);
    Start();
    controller().ShowRewardUI(CoinReward(40, "Day 1", true));
    EXPECT_FALSE(popup->x5Button->gameObject().activeSelf());
    EXPECT_TRUE(Logged(LogLevel::Warning, "TokenClaimPopup: no services facade in the scene, so no x5 for an ad"));
    popup->OnClick_ClaimX5();
    EXPECT_TRUE(Logged(LogLevel::Warning, "TokenClaimPopup: no services facade in the scene, so no ad"));
    EXPECT_EQ(profile().Coin(), 0);
}

TEST_F(Popups, ARewardOfTheWrongKindIsReportedByEachPopup) {
    Reward::TokenClaimPopup* token = TokenPopup(false);
    auto* skin = AddMenu<Shop::SkinClaimPopup>("SkinClaimPopup");
    Start();
    // Init is called directly, because the test is about handing a popup a reward that is not
    // meant for it.
    token->Init(SkinReward(Skin(3)));
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Rewardable is not TokenWallet but using VosselCore.CasualGame.Reward.TokenClaimPopup to show"));
    skin->Init(CoinReward(5));
    EXPECT_TRUE(Logged(LogLevel::Error, "Rewardable is not item wallet"));
    // An item wallet passes the skin popup's first check, but it holds a token instead of a skin,
    // so the second check reports it.
    auto* odd = eng::CreateAsset<Reward::RewardData>();
    odd->rewardable = std::make_shared<Reward::ItemWallet>(eng::Ref<Data::CollectibleData>(CoinToken()), 1);
    skin->Init(odd);
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Rewardable.item is not SkinData but using VosselCore.CasualGame.Shop.SkinClaimPopup to show"));
}

TEST_F(Popups, TheSkinPopupHidesTheShopsPreviewOnlyWhileTheShopIsOpen) {
    auto* shop = AddMenu<TestMenu>("Shop");
    shop->which = eMenuName::Shop;
    auto* popup = AddMenu<Shop::SkinClaimPopup>("SkinClaimPopup");
    // The model sits inside the shop's content. The checks below read activeSelf, the model's own
    // flag, so they show what the popup did to it and not whether the shop is open.
    eng::GameObject* model = eng::GameObject::Create<eng::RectTransform>("Model", &shop->screenContent->transform());
    popup->modelPreview = model->AddComponent<eng::Image>();
    Start();
    Shop::SkinData* mint = Skin(1);

    shop->On();
    controller().ShowRewardUI(SkinReward(mint));
    EXPECT_FALSE(model->activeSelf());
    popup->OnClick_ClaimReward();
    EXPECT_TRUE(model->activeSelf());
    EXPECT_TRUE(profile().CheckSkinObtain(1));
    EXPECT_FALSE(popup->screenContent->activeSelf());

    shop->Off();
    // Sets the flag to a known state, so that finding it still true after the next display means
    // the popup left it alone.
    model->SetActive(true);
    controller().ShowRewardUI(SkinReward(Skin(2)));
    EXPECT_TRUE(model->activeSelf());
    popup->OnClick_ClaimReward();
    popup->OnClick_ClaimReward();  // a second press: nothing more
    // Skin 0 is owned from the start; 1 and 2 come from the two claims, and the second press has
    // added no further 2.
    EXPECT_EQ(Stored("SkinObtainIds"), "[0,1,2]");
}

class SuperPack : public Popups {
protected:
    // Registers the pack and builds its menu, but runs no frame: Start has to follow. The scene
    // gets no token or skin popup, so the pack's grants cannot depend on one.
    Pack::SuperPackUI* Build() {
        auto* pack = eng::CreateAsset<Pack::PackReward>();
        pack->name = "SuperPack";
        // Two coin rewards around a skin show that the whole list is paid: 2000 + 500 = 2500 coins
        // plus skin 5.
        pack->rewards = {CoinReward(2000, "2000 coins"), SkinReward(Skin(5, 0, 0, false, "Royal")), CoinReward(500, "500 coins")};
        registry().superPack = pack;
        auto* menu = AddMenu<Pack::SuperPackUI>("SuperPack");
        menu->packName = eng::GameObject::Create<eng::RectTransform>("Name", &menu->screenContent->transform())->AddComponent<eng::Text>();
        menu->buyBtn = eng::GameObject::Create<eng::RectTransform>("Buy", &menu->screenContent->transform())->AddComponent<eng::Button>();
        // The caption must be a child of the button, since that is where the text changes to
        // "Already Bought".
        eng::GameObject::Create<eng::RectTransform>("Caption", &menu->buyBtn->transform())->AddComponent<eng::Text>()->SetText("Buy");
        return menu;
    }
};

TEST_F(SuperPack, ASuccessClosesThePackAndGrantsEverythingOnce) {
    AddFacade();
    Pack::SuperPackUI* menu = Build();
    Start();
    controller().ShowSuperPack();
    EXPECT_EQ(menu->packName->text(), "SuperPack");
    EXPECT_TRUE(menu->buyBtn->interactable());
    menu->OnClick_Buy();
    // Stops the test here if the press began no purchase, because the callback is dereferenced
    // below.
    ASSERT_TRUE(menu->purchaseCompleted());
    EXPECT_EQ(profile().Coin(), 0);  // nothing until the store says so

    menu->purchaseCompleted()->Invoke();
    EXPECT_EQ(controller().menuStack.size(), 1u);  // the pack closed itself, nothing else
    EXPECT_FALSE(menu->screenContent->activeSelf());
    EXPECT_EQ(profile().Coin(), 2500);
    EXPECT_TRUE(profile().CheckSkinObtain(5));
    EXPECT_EQ(Stored("IsBuySuperPack"), "True");

    menu->BuySuccess();  // a store that delivers twice
    EXPECT_EQ(profile().Coin(), 2500);
    controller().ShowSuperPack();
    EXPECT_EQ(menu->buyBtn->GetComponentInChildren<eng::Text>()->text(), "Already Bought");
    EXPECT_FALSE(menu->buyBtn->interactable());
}

// Through the simulated store: the player confirms on the store's own screen, the purchase
// completes a moment later and the pack is granted once.
TEST_F(SuperPack, APurchaseConfirmedInTheStoreGrantsThePack) {
    // Set before the services are built, so they start with consent accepted and a store that asks
    // for confirmation.
    sdk::SdkSettings& settings = eng::Registry::Plain<sdk::SdkHost>().mutableSettings();
    settings.consent.answer = "accept";
    settings.purchasing.confirm = true;
    AddFacade();
    Pack::SuperPackUI* menu = Build();
    Start();
    RunFor(1.f);  // the store initialises
    controller().ShowSuperPack();
    menu->OnClick_Buy();
    RunFor(0.2f);
    sdk::SdkOverlay& store = eng::Registry::Plain<sdk::SdkOverlay>();
    ASSERT_TRUE(store.panelShown());
    // This "Buy" is the store panel's button, not the one in the pack's menu.
    ASSERT_NE(store.ButtonObject("Buy"), nullptr);
    eng::test::Tap(*store.ButtonObject("Buy"));
    // Leaves the store time to complete the purchase after the tap.
    RunFor(1.5f);
    EXPECT_EQ(profile().Coin(), 2500);
    EXPECT_TRUE(profile().IsBuySuperPack());
    EXPECT_FALSE(menu->screenContent->activeSelf());
}

TEST_F(SuperPack, WithoutAFacadeNothingCanBeBought) {
    Pack::SuperPackUI* menu = Build();
    Start();
    controller().ShowSuperPack();
    EXPECT_FALSE(menu->buyBtn->interactable());
    EXPECT_TRUE(Logged(LogLevel::Warning, "SuperPackUI: no services facade in the scene, so nothing can be bought"));
    // The button is already off; calling its handler anyway shows that no purchase is begun, as no
    // completion callback appears.
    menu->OnClick_Buy();
    EXPECT_FALSE(menu->purchaseCompleted());
}

}  // namespace
}  // namespace casual_test
