// The time-based interstitial policy, the switches, the app-open ads and the banner.
#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/DateTime.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/http/HttpClient.h"
#include "services/BannerComponents.h"
#include "services/InAppPurchaseManager.h"
#include "services/IAPEvent.h"
#include "tests/services/ServicesWorld.h"

namespace {

// The fixture for the ad rules. Two clocks matter here: game time, which frames advance and the
// interstitial interval uses, and the wall clock, which stands still until a test assigns to it
// and measures the time away from the app.
class AdPolicy : public ServicesWorld {
protected:
    // The wall clock the app-open rule reads, moved by hand.
    eng::DateTime wall = *eng::DateTime::Make(2026, 3, 1, 12, 0, 0);
    // The function captures the fixture and reads the member at each call, so assigning to the
    // member is enough to move the clock.
    AdPolicy() {
        eng::DateTime::SetClockForTesting([this] { return wall; });
    }
    // The installed clock points into this object, so it must be removed before the object goes;
    // otherwise a later reading would use a dead fixture.
    ~AdPolicy() override { eng::DateTime::ResetClockForTesting(); }

    // Runs until game time reaches `t`.
    void RunUntilGameTime(float t) {
        while (eng::Time::time() < t) RunFrames(1);
    }
    // A failed assertion here returns from this helper only, so the calling test carries on after
    // it.
    void CloseAd() { ASSERT_TRUE(WaitAndTap("Close")); }
};

TEST_F(AdPolicy, TheInterstitialWaitsForTheRemoteInterval) {
    eng::Registry::Plain<sdk::RemoteConfig>().SetActiveForTest({{"game_time_show_ad", 60}, {"game_time_show_aoa", 10}, {"get_coin_rate", 1}});
    StartAds();
    // Confirms that the remote 60 has replaced the default 45 before the timing below relies on
    // it.
    ASSERT_EQ(AdnetBridge::TimeShowAds(), 60.f);
    // The loop stops at the first frame at or past the given time, so this lands just short of the
    // interval, and the refusal is logged both as a plain line and as a game event.
    RunUntilGameTime(59.f);
    EXPECT_FALSE(bridge().ShowInterestial());
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "can show inter ads: False"));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Show_Fail_Inter_Ads"));
    RunUntilGameTime(60.f);
    EXPECT_TRUE(bridge().ShowInterestial());
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "can show inter ads: True"));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Show_Inter_Ads_1_times"));
    CloseAd();
    // The interval starts again from the show.
    EXPECT_FALSE(bridge().ShowInterestial());
}

// The rewarded ad at 40 s restarts the wait, so at 50 s only about 10 of the default 45 s have
// passed. Were the wait still counted from start-up, the interstitial would be allowed.
TEST_F(AdPolicy, ARewardedAdRestartsTheInterstitialInterval) {
    StartAds();
    RunUntilGameTime(40.f);
    ASSERT_TRUE(bridge().ShowRewarded(nullptr, nullptr));
    CloseAd();
    RunUntilGameTime(50.f);
    EXPECT_FALSE(bridge().ShowInterestial());  // 45 s have passed since start-up, not since the ad
}

TEST_F(AdPolicy, EitherSwitchOffStopsInterstitialsWithoutTheIntervalLine) {
    // The first pass finds no facade and starts the ads with the switch already off; the second
    // reuses the running one, with game time already past the interval. In both, time alone would
    // allow an ad.
    for (const char* key : {"Adnet_CanShowAd", "CanShowAd"}) {
        eng::PlayerPrefs::SetInt(key, 0);
        if (AdnetBridge::instance()) {
            EXPECT_FALSE(bridge().ShowInterestial());
        } else {
            StartAds();
            RunUntilGameTime(50.f);
            EXPECT_FALSE(bridge().ShowInterestial());
        }
        // Neither answer of the interval check may be logged: a refusal that printed False would
        // come from the interval and not from the switch.
        EXPECT_FALSE(Logged(eng::LogLevel::Info, "can show inter ads: True"));
        EXPECT_FALSE(Logged(eng::LogLevel::Info, "can show inter ads: False"));
        // Turns the switch on again so that the next pass tests the other one alone.
        eng::PlayerPrefs::SetInt(key, 1);
    }
}

TEST_F(AdPolicy, TheTenthInterstitialIsCountedAndLaterOnesAreTenPlus) {
    // With an interval of zero, ads can follow one another as soon as they load, and eleven fit in
    // a short run.
    eng::PlayerPrefs::SetFloat("Adnet_TimeShowAds", 0.f);
    StartAds();
    for (int i = 1; i <= 11; ++i) {
        RunFor(1.f);  // the next one has loaded
        ASSERT_TRUE(bridge().ShowInterestial()) << i;
        CloseAd();
    }
    // The shorter text matches the numbered lines too, so this is the total. Show 10 gets its own
    // number and show 11 falls under 10Plus, once each.
    EXPECT_EQ(Count("log game event Show_Inter_Ads"), 11);
    EXPECT_EQ(Count("log game event Show_Inter_Ads_10_times"), 1);
    EXPECT_EQ(Count("log game event Show_Inter_Ads_10Plus_Times"), 1);
}

TEST_F(AdPolicy, AppOpenOnResumeNeedsMoreThanTheStoredAbsence) {
    StartAds();
    struct Case {
        double away;
        bool shown;
    };
    // The stored absence is at its default of 10 s. Exactly 10 s away shows nothing and 10.5 s
    // does, so the limit itself does not count as long enough.
    for (Case c : {Case{10.0, false}, Case{10.5, true}}) {
        RunFor(1.f);  // an app-open ad has loaded
        const int before = ads().appOpenShown;
        engine().SetApplicationPaused(true);
        // The clock moves between pause and resume because the absence is measured from one to the
        // other; moved before the pause or after the resume, it would not count as time away.
        wall = wall.AddSeconds(c.away);
        engine().SetApplicationPaused(false);
        // The counter runs on across both cases, so only its change since the start of this case
        // is compared.
        EXPECT_EQ(ads().appOpenShown - before, c.shown ? 1 : 0) << c.away;
        if (c.shown) {
            EXPECT_EQ(AdnetBridge::instance()->lastTimeShowAd, eng::Time::time());  // restarts the interval
            CloseAd();
        }
    }
}

TEST_F(AdPolicy, ReturningFromALongRewardedAdShowsNoAppOpenAd) {
    // An ad of 30 s keeps the player away for longer than the 10 s that would bring an app-open ad
    // on resume, so only the rule for returning from an ad can hold it back.
    settings().ads.rewarded.length = 30.0;
    StartAds();
    ASSERT_TRUE(bridge().ShowRewarded(nullptr, nullptr));
    RunFrames(2);  // the ad has opened and paused the app
    wall = wall.AddSeconds(30.0);
    const int before = ads().appOpenShown;
    CloseAd();
    EXPECT_EQ(ads().appOpenShown, before);
    // No failed show is logged either: the return from the ad does not count as an attempt.
    EXPECT_FALSE(Logged(eng::LogLevel::Info, "log game event Show_Fail_AOA_Ads"));
}

TEST_F(AdPolicy, TheStartUpAppOpenAdComesOncePerRunAndLeavesTheInterval) {
    // With no fill the loads fail, so the first attempt finds nothing to show.
    settings().ads.appOpen.fill = 0.0;
    StartAds();
    ads().ShowAdsOnStartUp();  // none loaded: asks for one, shows nothing
    EXPECT_EQ(ads().appOpenShown, 0);
    // The flag stays false after an attempt that showed nothing, which leaves the later attempts
    // free to try.
    EXPECT_FALSE(ads().isAppOpenAdsShowOnStartUp);
    RunFor(1.f);
    // The fill changes before the second attempt, but that attempt still finds nothing loaded. The
    // load it asks for succeeds, and the third attempt shows the ad.
    settings().ads.appOpen.fill = 1.0;
    ads().ShowAdsOnStartUp();  // still none: this attempt asks again
    EXPECT_EQ(ads().appOpenShown, 0);
    RunFor(1.f);
    ads().ShowAdsOnStartUp();
    EXPECT_EQ(ads().appOpenShown, 1);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Show_AOA_Ads"));
    // Unlike the app-open ad on resume, this one does not move the start of the interstitial
    // interval.
    EXPECT_EQ(AdnetBridge::instance()->lastTimeShowAd, 0.f);
    CloseAd();
    RunFor(1.f);
    ads().ShowAdsOnStartUp();
    // Another attempt, after time enough for a load, leaves the count at one.
    EXPECT_EQ(ads().appOpenShown, 1);
}

TEST_F(ServicesWorld, ASecondPersistentAdFacadeDestroysItself) {
    StartAds();
    AdnetBridge* first = AdnetBridge::instance();
    // A marker value: if the copy had replaced the first facade or reset it, 12 would be gone.
    first->lastTimeShowAd = 12.f;
    // A Ref, taken while the copy lives: once it is freed a raw pointer has nothing left to read.
    const eng::Ref<eng::GameObject> copy = eng::GameObject::Create("AdnetBridge copy");
    copy->AddComponent<AdnetBridge>();
    RunFrames(1);
    EXPECT_EQ(AdnetBridge::instance(), first);
    EXPECT_EQ(first->lastTimeShowAd, 12.f);
    EXPECT_FALSE(copy);
}

TEST_F(ServicesWorld, StoredSettingsReadTheirDefaultsWhenMissingOrNotFinite) {
    Build();
    EXPECT_TRUE(bridge().GetCoinRate());
    // Only 1 reads as true here. A stored 2 is false as well, so the value is not treated as any
    // non-zero number.
    for (int stored : {0, 2}) {
        eng::PlayerPrefs::SetInt("GetCoinRate", stored);
        EXPECT_FALSE(bridge().GetCoinRate()) << stored;
    }
    eng::PlayerPrefs::SetFloat("Adnet_TimeShowAds", std::numeric_limits<float>::quiet_NaN());
    eng::PlayerPrefs::SetFloat("TimeShowAOA", std::numeric_limits<float>::infinity());
    EXPECT_EQ(AdnetBridge::TimeShowAds(), 45.f);
    EXPECT_EQ(bridge().TimeShowAOA(), 10.f);
    // One error for each of the two unusable floats; the coin rate values above log none.
    EXPECT_EQ(Lines(eng::LogLevel::Error).size(), 2u);
}

TEST_F(ServicesWorld, TheBannerFollowsTheSwitchesTheComponentsAndTheConnection) {
    StartAds();
    ASSERT_TRUE(ads().isBannerLoaded);
    eng::PlayerPrefs::SetInt("CanShowAd", 0);
    bridge().ShowBanner();
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "show banner 0"));
    EXPECT_FALSE(overlay().bannerShown());
    eng::PlayerPrefs::SetInt("CanShowAd", 1);

    // A component on the menu, with its backdrop; the probe goes to a loopback address that
    // answers nothing here, so it reads as offline first.
    eng::GameObject* menu = eng::GameObject::Create("Menu");
    eng::GameObject* backdrop = eng::GameObject::Create("Backdrop");
    // The menu is inactive while the component is added, so its backdrop and probe address are set
    // before it first becomes active.
    menu->SetActive(false);
    auto* banner = menu->AddComponent<ShowBanner>();
    banner->panelBlack = backdrop;
    banner->probeUrl = "http://127.0.0.1:9/";
    menu->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(overlay().bannerShown());
    EXPECT_FALSE(backdrop->activeSelf());

    // Online (the simulated network answers every probe): shown with its backdrop.
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::Simulated);
    // Switching the menu off and on makes the component probe again, this time under the simulated
    // network.
    menu->SetActive(false);
    menu->SetActive(true);
    RunFrames(2);
    // The mode is not part of the menu, so it is put back as soon as the probe has been answered.
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::LoopbackOnly);
    EXPECT_TRUE(overlay().bannerShown());
    EXPECT_TRUE(backdrop->activeSelf());

    // The battle's component hides it; destroying the menu's hides it with its backdrop.
    eng::GameObject* battle = eng::GameObject::Create("Battle");
    battle->AddComponent<HiddenBanner>();
    RunFrames(1);
    EXPECT_FALSE(overlay().bannerShown());
    // The backdrop is an object of its own and not a child of the menu, so it outlives the menu
    // and can still be checked after the frame that carries out the destruction.
    eng::Destroy(menu);
    RunFrames(1);
    EXPECT_FALSE(backdrop->activeSelf());
}

TEST_F(ServicesWorld, CheckPackIapRaisesOnlyTheMatchingGrantEvent) {
    Build();
    RunFrames(1);
    InAppPurchaseManager& iap = *bridge().iap;
    int coins3k = 0, others = 0;
    iap.bonusCoin3kEvent->AddListener([&] { ++coins3k; });
    // The list holds the addresses of the five other event members, so one loop can listen to them
    // all and a wrong grant shows up in a single counter.
    for (auto* e : {&iap.luckyPackEvent, &iap.ultiMatePackEvent, &iap.demonticPackEvent, &iap.bonusCoin1kEvent,
                    &iap.bonusCoin10kEvent}) {
        (*e)->AddListener([&] { ++others; });
    }
    EXPECT_TRUE(bridge().CheckPackIap("Gorran_Add3k_499"));
    // An unknown id returns false and raises none of the events, yet the purchase is still logged.
    EXPECT_FALSE(bridge().CheckPackIap("super_pack"));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "purchase iap super_pack"));
    EXPECT_EQ(coins3k, 1);
    EXPECT_EQ(others, 0);
}

TEST_F(ServicesWorld, PlayTimeMilestonesPassedInOneFrameAreLoggedInOrder) {
    Build();
    RunFrames(1);
    // Moves the start of play back by 1000 s, about 16.7 minutes, so the next frame finds the 1, 5
    // and 15 minute marks passed together.
    bridge().timeStartPlay = -1000.f;
    RunFrames(1);
    std::vector<std::string> milestones;
    for (const std::string& l : Lines(eng::LogLevel::Info)) {
        if (l.rfind("log game event TimePlay", 0) == 0) milestones.push_back(l);
    }
    // The exact list checks that no mark is skipped, repeated or logged out of order when one
    // frame passes several.
    EXPECT_EQ(milestones, (std::vector<std::string>{"log game event TimePlay_1_min", "log game event TimePlay_5_min",
                                                    "log game event TimePlay_15_min"}));
}

}  // namespace
