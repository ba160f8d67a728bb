// Rewarded ads through the real UI of "Main": the result popup's double-coins button and the
// in-battle food button, watched to the end or closed early, as a player's finger does it.
#include <string>

#include "battle/Food.h"
#include "battle/LosePopup.h"
#include "battle/TotalCoin.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/SdkHost.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/http/HttpClient.h"
#include "sdk/overlay/SdkOverlay.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;

namespace {

class AdsInMain : public GameWorld {
protected:
    AdsInMain() {
        sdk::SdkSettings& s = eng::Registry::Plain<sdk::SdkHost>().mutableSettings();
        s = sdk::SdkSettings{};
        s.consent.answer = "accept";
        s.ads.rewarded.length = 3.0;
        s.ads.rewarded.loadDelay = 0.2;
        s.ads.appOpen.fill = 0.0;  // no start-up ad in the way of these taps
    }

    void TapOverlay(const char* label, float within = 10.f) {
        const float end = eng::Time::realtimeSinceStartup() + within;
        while (eng::Time::realtimeSinceStartup() < end) {
            if (eng::GameObject* b = eng::Registry::Plain<sdk::SdkOverlay>().ButtonObject(label)) {
                eng::test::Tap(*b);
                RunFrames(2);
                return;
            }
            RunFrames(1);
        }
        FAIL() << "the overlay never offered " << label;
    }

    // Fight, then give up with `coins` collected: the lose popup is up.
    void ToTheResult(int coins) {
        Boot();
        RunFor(2.f);  // consent settled, ads loaded
        TapOn(battlePane().gameObject(), "Fight");
        RunFrames(2);
        TotalCoin::Instance()->SetCoinCollected(coins);
        TapOn(inGame().gameObject(), "GiveUp");
        TapOn(inGame().gameObject(), "Yes");
        ASSERT_TRUE(ui().losePopup->shown());
    }
    int Banked() { return std::stoi(data().CurrentCoin().ToString()) - 5; }
};

TEST_F(AdsInMain, DoubleWatchedToTheEndBanksTwiceTheCoins) {
    ToTheResult(40);
    TapOn(ui().losePopup->gameObject(), "Double");
    TapOverlay("Close");
    SettleAfterLoad();
    EXPECT_EQ(Banked(), 80);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Reward_Coin_Ads"));
}

TEST_F(AdsInMain, DoubleClosedEarlyBanksNothingAndCollectBanksOnce) {
    ToTheResult(40);
    TapOn(ui().losePopup->gameObject(), "Double");
    TapOverlay("Skip");
    RunFor(4.f);
    EXPECT_EQ(Banked(), 0);
    EXPECT_TRUE(ui().losePopup->shown());
    TapOn(ui().losePopup->gameObject(), "Collect");
    SettleAfterLoad();
    EXPECT_EQ(Banked(), 40);
    EXPECT_FALSE(Logged(eng::LogLevel::Info, "log game event Reward_Coin_Ads"));
}

TEST_F(AdsInMain, CollectOffersAnInterstitialOnceTheIntervalHasPassed) {
    eng::PlayerPrefs::SetFloat("Adnet_TimeShowAds", 0.f);
    ToTheResult(10);
    TapOn(ui().losePopup->gameObject(), "Collect");
    RunFrames(2);
    EXPECT_EQ(eng::Registry::Plain<sdk::SdkOverlay>().title(), "Ad");
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Show_Inter_Ads_1_times"));
    TapOverlay("Close");
    EXPECT_EQ(Banked(), 10);
    EXPECT_FALSE(eng::Registry::Plain<sdk::SdkOverlay>().panelShown());
}

TEST_F(AdsInMain, TheFoodButtonAddsItsFoodWhenTheAdIsWatched) {
    Boot();
    RunFor(2.f);
    TapOn(battlePane().gameObject(), "Fight");
    RunFrames(2);
    const int before = Food::Instance()->food;
    const int grant = inGame().foodAds;
    ASSERT_GT(grant, 0);
    TapOn(inGame().gameObject(), "FoodAd");
    EXPECT_TRUE(eng::Registry::Plain<sdk::SdkOverlay>().panelShown());
    TapOverlay("Close");
    // Game time stood still while the ad ran: the food production added nothing meanwhile.
    EXPECT_EQ(Food::Instance()->food, before + grant);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Reward_Give_Food"));
}

TEST_F(AdsInMain, TheBannerShowsOnTheMenuInItsOwnBandAndHidesInBattle) {
    // The probe is answered here, as in headless runs: nothing goes out.
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::Simulated);
    Boot();
    RunFor(3.f);
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::LoopbackOnly);
    // The band shows once the banner has loaded, below the bar, covering none of its entries.
    ASSERT_TRUE(eng::Registry::Plain<sdk::SdkOverlay>().bannerShown());
    eng::GameObject* band = Find(ui().mainMenu->gameObject(), "BannerBand");
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->activeInHierarchy());
    for (const char* entry : {"Dungeons", "Upgrades", "Battle", "Cards", "Shop"}) {
        EXPECT_NE(Blocker(*Find(ui().mainMenu->gameObject(), entry)), "Banner") << entry;
    }
    EXPECT_EQ(Blocker(*Find(battlePane().gameObject(), "Fight")), "");
    TapOn(battlePane().gameObject(), "Fight");
    RunFrames(2);
    EXPECT_FALSE(eng::Registry::Plain<sdk::SdkOverlay>().bannerShown());
}

}  // namespace
