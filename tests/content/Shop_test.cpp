// The shop on the real "Main", by taps: offers paid with gems, ads and real money, the bundles,
// and purchases that complete while the shop is closed.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/Notification.h"
#include "battle/ShopData.h"
#include "engine/assets/Asset.h"
#include "engine/app/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "content/Content.h"
#include "sdk/SdkHost.h"
#include "sdk/overlay/SdkOverlay.h"
#include "sdk/purchasing/Store.h"
#include "screens/ShopItem.h"
#include "screens/ShopPane.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"
#include "services/FerrowBridge.h"
#include "services/IAPEvent.h"
#include "services/InAppPurchaseManager.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"
#include "tests/support/UiTestKit.h"

using content_test::GameWorld;
using eng::BigInteger;
using eng::LogLevel;

namespace {

// Boots the game with scripted ad and store services, then drives the shop's controls and reads
// the results back from the saved data, the on-screen texts, the log and the count of store calls.
// The fixture's helpers sit between the tests and the scene: settings are fixed in the
// constructor, stored values must be written before the boot, and taps come after it. Purchases
// and ads finish over simulated time, so a test runs time forward before it checks a grant. A
// fresh store starts with 5 coins, 1000 gems and 2 keys per dungeon checked here.
class Shop : public GameWorld {
protected:
    Shop() {
        // The settings belong to a registry object rather than to this fixture, so they are put
        // back to their defaults before the overrides. With "watched" as the sole outcome and a
        // short load delay, a rewarded ad ends the same way on each run.
        sdk::SdkSettings& s = eng::Registry::Plain<sdk::SdkHost>().mutableSettings();
        s = sdk::SdkSettings{};
        s.consent.answer = "accept";
        s.ads.rewarded.length = 3.0;
        s.ads.rewarded.loadDelay = 0.2;
        s.ads.rewarded.outcomes = {"watched"};
        s.ads.appOpen.fill = 0.0;  // no start-up ad in the way of these taps
        s.ads.interstitial.fill = 0.0;
    }

    // The bar's shop entry opens after four battles; the services are up two seconds in.
    void BootPlayed() {
        // Stored before the boot, so the menu already finds four battles played when it comes up
        // and the shop entry can be tapped.
        eng::PlayerPrefs::SetInt("Number Play", 4);
        Boot();
        RunFor(2.f);
    }

    eng::GameObject& ShopScreen() { return ui().screen(Screens::Shop)->gameObject(); }
    ShopPane& pane() { return *ShopScreen().GetComponentInChildren<ShopPane>(true); }
    // Offers are numbered from 1 in the scene, while stored ad counts are numbered from 0:
    // offer(5) keeps its count under "AdsShopItem4". The result of the search is dereferenced
    // unchecked, so n must name an existing offer.
    ShopItem& offer(int n) { return *Find(ShopScreen(), "Offer" + std::to_string(n))->GetComponent<ShopItem>(); }
    InAppPurchaseManager& iap() { return *FerrowBridge::Instance()->iap; }
    // Counts purchases started, not completed, so 0 shows that the store was not even asked.
    static int StoreCalls() { return eng::Registry::Plain<sdk::SdkHost>().CountCalls("store.InitiatePurchase"); }
    std::string Toast() { return ui().notification->messageText->text(); }

    void OpenShop() { TapOn(ui().mainMenu->gameObject(), "Shop"); }
    // The shop is left by going to another tab of the main menu.
    void CloseShop() { TapOn(ui().mainMenu->gameObject(), "Battle"); }
    void TapPrice(int n) { TapOn(offer(n).gameObject(), "Price"); }
    void WatchAd() {
        // Polls frame by frame, because Close appears only once the ad has loaded and run its
        // length; the limit of 600 frames turns an ad that doesn't end into a failure instead of a
        // hang.
        for (int i = 0; i < 600 && eng::Registry::Plain<sdk::SdkOverlay>().ButtonObject("Close") == nullptr; ++i) RunFrames(1);
        eng::GameObject* close = eng::Registry::Plain<sdk::SdkOverlay>().ButtonObject("Close");
        // A failed assertion here returns from this helper only; the calling test goes on to its
        // own checks.
        ASSERT_NE(close, nullptr) << "the ad never offered Close";
        eng::test::Tap(*close);
        RunFrames(2);
        RunFor(1.f);  // the next ad loads
    }
    static int AdsWatched() { return AdnetBridge::instance()->adsAdnet->rewardedCompleted; }
};

TEST_F(Shop, PurchasesThatCompleteWithTheShopClosedAreGrantedOnce) {
    BootPlayed();
    ASSERT_FALSE(ShopScreen().activeSelf());
    // The callback passed is empty, so the coins expected below cannot come from the caller; they
    // have to come from the game's own handling of the completed purchase.
    iap().BuyProduct(InAppPurchaseManager::kAddCoin1k, std::make_shared<eng::Callback<>>());
    RunFor(2.f);
    iap().BuyProduct(InAppPurchaseManager::kLuckyBundle, std::make_shared<eng::Callback<>>());
    RunFor(30.f);  // long past any redelivery
    // The pack's 1000 is scaled by the starting food production of 0.18, which gives 180. A second
    // grant of the same purchase would show here as more than 185.
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5 + 180));
    EXPECT_EQ(data().CoinGainedForever(), 2);
    EXPECT_EQ(data().CurrentGem(), BigInteger(2000));
    EXPECT_EQ(data().LuckyBundle(), 1);
    // A purchase still listed as unfinished would be one the game had not confirmed to the store.
    EXPECT_TRUE(eng::Registry::Plain<sdk::Store>().unfinished().empty());
}

TEST_F(Shop, EachGrantEventHasOneListenerHoweverOftenTheShopOpens) {
    BootPlayed();
    for (int i = 0; i < 3; ++i) {
        OpenShop();
        CloseShop();
    }
    for (const eng::Ref<IAPEvent>* e : {&iap().luckyPackEvent, &iap().ultiMatePackEvent, &iap().demonticPackEvent,
                                        &iap().bonusCoin1kEvent, &iap().bonusCoin3kEvent, &iap().bonusCoin10kEvent}) {
        ASSERT_TRUE(*e);
        EXPECT_EQ((*e)->ListenerCount(), 1u);
    }
    // Raised directly, without the store: 3000 x 0.18 = 540 once. A listener added on each of the
    // three openings would have multiplied it.
    iap().bonusCoin3kEvent->Raise();
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5 + 540));
}

TEST_F(Shop, ACoinPackIsWorkedOutWhenGrantedNotWhenLastShown) {
    BootPlayed();
    OpenShop();
    EXPECT_EQ(offer(6).itemAmount->text(), "180");
    // Both inputs change while the shop still displays 180. Production alone would make the pack
    // 1000 x 0.5 = 500; the expected 3250 is 6.5 times that, so the later battle counts as well.
    data().SetFoodProduction(0.5f);
    eng::PlayerPrefs::SetInt("BattleInTimeLine", 2);
    iap().bonusCoin1kEvent->Raise();
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5 + 3250));
}

TEST_F(Shop, TappingACoinPackBuysItThroughTheStoreAndGrantsWhenItCompletes) {
    BootPlayed();
    OpenShop();
    EXPECT_EQ(offer(8).price->text(), "9.99$");
    TapPrice(8);
    EXPECT_EQ(StoreCalls(), 1);
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5)) << "nothing before the store completes";
    RunFor(2.f);
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5 + 1800));
}

TEST_F(Shop, AMoneyOfferThatNoProductSellsIsNeverGranted) {
    BootPlayed();
    auto* free = eng::CreateAsset<ShopData>();
    free->id = 40;
    free->itemType = ShopItemType::Coin;
    free->itemAmount = 500;
    free->wayToBuy = WayToBuy::Money;
    free->price = 0.99f;
    // Replaced before the shop opens. The id and the amount of 500 are what the expected error
    // line repeats.
    offer(6).data = free;
    OpenShop();
    TapPrice(6);
    RunFor(2.f);
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5));
    EXPECT_EQ(StoreCalls(), 0);
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"ShopItem 40: no store product sells 500 coins; nothing is bought"});
}

TEST_F(Shop, BundlesMultiplyTheCoinFactorAndOnlyTheContractAddsKeys) {
    // From the second timeline the contract is on show, which the tap on its Buy button further
    // down needs.
    eng::PlayerPrefs::SetInt("TimeLine", 2);
    BootPlayed();
    OpenShop();
    ASSERT_TRUE(pane().dungeonPack->activeInHierarchy());
    TapOn(*Find(ShopScreen(), "LuckyBundle"), "Buy");
    RunFor(2.f);
    EXPECT_EQ(pane().bundlePurchaseTxt->text(), "Purchased");
    TapOn(*Find(ShopScreen(), "UltimateBundle"), "Buy");
    RunFor(2.f);
    // The factor starts at 1; the lucky bundle doubles it and the ultimate one triples it, 1 x 2 x
    // 3 = 6. Of the 5500 gems, 1000 come from the lucky bundle and 4500 from the ultimate one.
    EXPECT_EQ(data().CoinGainedForever(), 6);
    EXPECT_EQ(data().CurrentGem(), BigInteger(1000 + 5500));
    TapOn(*Find(ShopScreen(), "DemonicContract"), "Buy");
    RunFor(2.f);
    // The contract triples the factor once more, 6 x 3 = 18, and its 350 keys go to dungeon 0
    // alone.
    EXPECT_EQ(data().CoinGainedForever(), 18);
    EXPECT_EQ(data().GetKeyDungeon(0), 2 + 350);
    EXPECT_EQ(data().GetKeyDungeon(1), 2);
    EXPECT_EQ(pane().contractPurchaseTxt->text(), "Purchased");
    EXPECT_EQ(StoreCalls(), 3);
}

TEST_F(Shop, AnOwnedBundleStartsNoPurchaseAndAGrantForItOnlySaysOwned) {
    eng::PlayerPrefs::SetInt("Lucky Bundle", 1);
    BootPlayed();
    OpenShop();
    EXPECT_EQ(pane().bundlePurchaseTxt->text(), "Purchased");
    TapOn(*Find(ShopScreen(), "LuckyBundle"), "Buy");
    EXPECT_EQ(StoreCalls(), 0);
    EXPECT_EQ(Toast(), "Owned");
    RunFor(3.f);  // the toast has gone
    // Stands in for a completed purchase reaching a player who already owns the bundle. The factor
    // stays 1 and the gems stay 1000, so neither part of the bundle is given again.
    iap().luckyPackEvent->Raise();
    RunFrames(1);
    EXPECT_EQ(Toast(), "Owned");
    EXPECT_EQ(data().CoinGainedForever(), 1);
    EXPECT_EQ(data().CurrentGem(), BigInteger(1000));
}

// The bundles on show stand centred on the screen, two in the first timeline, three after.
TEST_F(Shop, TheContractShowsFromTheSecondTimelineOnAndTheBundlesStayCentred) {
    const auto centreOfShownBundles = [&] {
        // The edges start inside out, so the first visible card sets both. With no card visible
        // they cancel to a centre of 0, which fails the comparison with half the screen's width.
        float left = 1e9f, right = -1e9f;
        for (const char* name : {"LuckyBundle", "UltimateBundle", "DemonicContract"}) {
            eng::GameObject* card = Find(ShopScreen(), name);
            if (card == nullptr || !card->activeInHierarchy()) continue;
            const eng::Rect r = eng::test::Rt(card).screenRect();
            left = std::min(left, r.xMin());
            right = std::max(right, r.xMax());
        }
        return (left + right) / 2.f;
    };
    BootPlayed();
    OpenShop();
    EXPECT_FALSE(pane().dungeonPack->activeInHierarchy());
    // Card rectangles are read straight afterwards, so the layout has to be brought up to date
    // first.
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(centreOfShownBundles(), eng::Screen::width() / 2.f, 1.f);
    CloseShop();
    // Changed while the shop is closed; opening it again is what brings the contract in.
    eng::PlayerPrefs::SetInt("TimeLine", 2);
    OpenShop();
    EXPECT_TRUE(pane().dungeonPack->activeInHierarchy());
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(centreOfShownBundles(), eng::Screen::width() / 2.f, 1.f);
}

TEST_F(Shop, AGemOfferCostsItsPriceAndRefusesWhatTheGemsDoNotCover) {
    eng::PlayerPrefs::SetString("Gem", "50");
    BootPlayed();
    OpenShop();
    // The refusal comes first, while all 50 gems are there. The next offer costs exactly 50, which
    // shows that a balance equal to the price is enough; it pays 500 x 0.18 = 90 coins.
    TapPrice(2);  // 2000 coins for 180 gems
    EXPECT_EQ(Toast(), "Not enough gem!");
    EXPECT_EQ(data().CurrentGem(), BigInteger(50));
    TapPrice(1);  // 500 coins for 50 gems
    EXPECT_EQ(data().CurrentGem(), BigInteger(0));
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5 + 90));
}

// The catalogue sells no keys; an offer of them would add them to the first dungeon, whose
// keys a won run spends.
TEST_F(Shop, AKeyOfferPaidWithGemsAddsItsKeysToTheFirstDungeon) {
    BootPlayed();
    OpenShop();
    eng::Ref<ShopData> keys = eng::CreateAsset<ShopData>();
    keys->id = 9;
    keys->itemType = ShopItemType::Key;
    keys->itemAmount = 3;
    keys->wayToBuy = WayToBuy::Gem;
    keys->price = 50.f;
    offer(1).data = keys;
    // The shop is already open, so the offer has to be redrawn by hand after its data is swapped.
    offer(1).Set();
    EXPECT_EQ(offer(1).itemAmount->text(), "3");
    TapPrice(1);
    EXPECT_EQ(data().CurrentGem(), BigInteger(950));
    EXPECT_EQ(data().GetKeyDungeon(0), 2 + 3);
    EXPECT_EQ(data().GetKeyDungeon(1), 2);
}

TEST_F(Shop, AnAdOfferGrantsOnEveryThirdWatchedAd) {
    BootPlayed();
    OpenShop();
    EXPECT_EQ(offer(5).price->text(), "0/3");
    // The third ad brings the count back to 0 and pays 30 gems, 1000 to 1030, so the label ends
    // where it began.
    for (const char* shown : {"1/3", "2/3", "0/3"}) {
        TapPrice(5);
        WatchAd();
        EXPECT_EQ(offer(5).price->text(), shown);
    }
    EXPECT_EQ(data().CurrentGem(), BigInteger(1030));
    EXPECT_EQ(data().GetAdsShopItem(4), 0);
    EXPECT_TRUE(Logged(LogLevel::Info, "log game event Reward_Give_Gem"));
}

TEST_F(Shop, AnAdCountStoredPastThePriceReadsOneShortOfIt) {
    eng::PlayerPrefs::SetInt("AdsShopItem4", 7);
    BootPlayed();
    OpenShop();
    // A stored 7 against a price of 3 reads as 2, so a single further ad reaches 3, pays out and
    // resets the count.
    EXPECT_EQ(offer(5).price->text(), "2/3");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsShopItem4", 0), 7) << "nothing is written until an ad is watched";
    TapPrice(5);
    WatchAd();
    EXPECT_EQ(data().CurrentGem(), BigInteger(1030));
    EXPECT_EQ(data().GetAdsShopItem(4), 0);
}

TEST_F(Shop, AnAdThatEndsAfterTheShopIsGoneChangesNothing) {
    BootPlayed();
    OpenShop();
    TapPrice(5);
    ASSERT_TRUE(eng::Registry::Plain<sdk::SdkOverlay>().panelShown());
    // The ad's panel is still up when the scene is replaced, so the ad ends with its offer already
    // destroyed.
    eng::SceneManager::LoadScene(content::kMainScene);  // the offer goes with the old scene
    RunFrames(2);
    WatchAd();
    SettleAfterLoad();
    // Shows that the ad did count as watched; without this, the unchanged gems and count could
    // simply mean that no reward arrived.
    EXPECT_EQ(AdsWatched(), 1);
    EXPECT_EQ(data().GetAdsShopItem(4), 0);
    EXPECT_EQ(data().CurrentGem(), BigInteger(1000));
}

TEST_F(Shop, OnlyAnOffersPriceTakesTheTap) {
    BootPlayed();
    OpenShop();
    eng::GameObject& grid = pane().gameObject();
    // An offer's middle is its amount, which takes no tap: the grid's background does.
    ASSERT_TRUE(eng::test::IsHitAt(grid, eng::test::ScreenCenter(offer(1).gameObject())));
    // Offer 1 costs 50 gems and a fresh store could pay for it, so a tap wrongly taken as a
    // purchase would show in the gems and coins below.
    eng::test::Tap(offer(1).gameObject());
    RunFrames(1);
    // A tagged object with no offer above it is no offer either.
    eng::GameObject* stray = eng::GameObject::Create<eng::RectTransform>("Stray", &grid.transform());
    static_cast<eng::RectTransform&>(stray->transform()).SetSizeDelta({40.f, 40.f});
    // The image gives the object something for a tap to hit; the assertion below confirms that it
    // is on top at its centre.
    stray->AddComponent<eng::Image>();
    stray->tag = "FirstItem";
    ASSERT_TRUE(eng::test::IsHitAt(*stray, eng::test::ScreenCenter(*stray)));
    eng::test::Tap(*stray);
    RunFrames(1);
    EXPECT_EQ(data().CurrentGem(), BigInteger(1000));
    EXPECT_EQ(data().CurrentCoin(), BigInteger(5));
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
