/*
 * Drives the ad-mediation service through its events: InitAdSdk subscribes and starts it, and the
 * initialized event begins loading the app-open, banner, interstitial and rewarded ads. Failed
 * banner, interstitial and rewarded loads are tried again by a delayed routine whose wait grows
 * with each failure. A rewarded ad's close and reward only set flags, which Update later turns
 * into one callback, while an interstitial's close calls back from the event itself. The time of
 * the last long ad, kept by the show methods, lets OnApplicationPause decide whether a return to
 * the game may show an app-open ad.
 */
#include "services/AdsAdnetManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "sdk/analytics/Analytics.h"
#include "services/AdnetBridge.h"
#include "services/AnalyticsManager.h"
#include "services/FerrowBridge.h"

namespace {

// Without a bridge or its analytics the name is dropped silently, so showing an ad never depends
// on logging.
void LogNamed(const std::string& name) {
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge != nullptr && bridge->analytics) bridge->analytics->LogGameEvent(name);
}

// An empty handle means the requester wants no callback.
void InvokeEvent(const ServiceEvent& e) {
    if (e) e->Invoke();
}

// A missing key reads as 1, so ads are allowed until another value is stored. The app-open and
// banner paths ask this; ShowInterstitial and ShowReward do not.
bool CanShowAdSwitch() { return eng::PlayerPrefs::GetInt("CanShowAd", 1) == 1; }

}  // namespace

// Seconds to wait before the next load, doubling up to a ceiling. The handlers raise the attempt
// count before calling, so the first failure waits 2 seconds, the third 8, and the sixth and all
// later ones 64.
float AdsAdnetManager::RetryDelay(int attempt) { return static_cast<float>(std::pow(2.0, std::min(6, attempt))); }

void AdsAdnetManager::Invoke(void (AdsAdnetManager::*method)(), float seconds) { StartRoutine(After(method, seconds)); }

// The parameters are taken by value because the coroutine outlives the call to Invoke; references
// would dangle once the wait begins.
eng::Routine AdsAdnetManager::After(void (AdsAdnetManager::*method)(), float seconds) {
    co_await eng::WaitSeconds{seconds};
    (this->*method)();
}

// The load, close, display-failure and reward handlers ask this before they touch any state, so an
// event for a foreign id cannot reset a retry count or settle a request. The last argument only
// names the event in the warning.
bool AdsAdnetManager::Ours(const std::string& adUnitId, const std::string& expected, const char* what) const {
    if (adUnitId == expected) return true;
    eng::Debug::LogWarning(std::string("Ad event '") + what + "' for unknown ad unit '" + adUnitId + "': ignored");
    return false;
}

void AdsAdnetManager::InitAdSdk() {
    eng::Debug::Log("Adnet: initialising the ad service");
    sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
    // The flag guards the listeners alone. A second call still reaches InitializeSdk, but does not
    // add the revenue handler again, which would log each impression twice.
    if (!subscribed_) {
        subscribed_ = true;
        // Added before InitializeSdk is called, so the initialized event cannot arrive while
        // nobody listens.
        ads.OnSdkInitializedEvent.AddListener(this, [this] { OnSdkInitialized(); });
        // One handler serves all four formats, because the ad info it receives carries the format
        // to be logged.
        auto revenue = [this](std::string id, sdk::AdInfo info) { OnAdRevenuePaidEvent(id, info); };
        ads.Interstitial.OnAdRevenuePaidEvent.AddListener(this, revenue);
        ads.Rewarded.OnAdRevenuePaidEvent.AddListener(this, revenue);
        ads.Banner.OnAdRevenuePaidEvent.AddListener(this, revenue);
        ads.MRec.OnAdRevenuePaidEvent.AddListener(this, revenue);
    }
    ads.InitializeSdk();
}

// The first loads wait for this event because the service must be running. If it arrives again,
// the subscription flags in the Initialize methods hold and only the loads are repeated.
void AdsAdnetManager::OnSdkInitialized() {
    AppOpenStart();
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// ---- interstitial ----------------------------------------------------------------------------

void AdsAdnetManager::InitializeInterstitialAds() {
    // The listeners go in before the first load, so its result is not missed. A repeat call skips
    // to the load.
    if (!interSubscribed_) {
        interSubscribed_ = true;
        sdk::AdMediation::FormatEvents& e = eng::Registry::Plain<sdk::AdMediation>().Interstitial;
        e.OnAdLoadedEvent.AddListener(this, [this](std::string id, sdk::AdInfo) {
            // A success ends the series: after failures that waited 2, 4 and 8 seconds, the next
            // failure after a load waits 2 again.
            if (Ours(id, adUnitIdInter, "interstitial loaded")) retryAttemptInter = 0;
        });
        e.OnAdLoadFailedEvent.AddListener(this, [this](std::string id, sdk::ErrorInfo) {
            if (!Ours(id, adUnitIdInter, "interstitial load failed")) return;
            ++retryAttemptInter;
            Invoke(&AdsAdnetManager::LoadInterstitial, RetryDelay(retryAttemptInter));
        });
        e.OnAdDisplayedEvent.AddListener(this, [](std::string, sdk::AdInfo) {});
        e.OnAdClickedEvent.AddListener(this, [](std::string, sdk::AdInfo) {});
        e.OnAdHiddenEvent.AddListener(this, [this](std::string id, sdk::AdInfo) {
            if (!Ours(id, adUnitIdInter, "interstitial hidden")) return;
            interClosedFlag = true;
            InvokeEvent(onInterClose);
            if (FerrowBridge* bridge = FerrowBridge::Instance()) bridge->LogAdsSpam();
            // The shown ad is used up, so the next one is requested at once to be ready for the
            // next show.
            LoadInterstitial();
        });
        e.OnAdDisplayFailedEvent.AddListener(this, [this](std::string id, sdk::ErrorInfo, sdk::AdInfo) {
            if (Ours(id, adUnitIdInter, "interstitial display failed")) LoadInterstitial();
        });
    }
    LoadInterstitial();
}

void AdsAdnetManager::LoadInterstitial() { eng::Registry::Plain<sdk::AdMediation>().LoadInterstitial(adUnitIdInter); }

// Logs each answer, so code that asks often is better served by isAvailableInter, which puts the
// same question without the log line.
bool AdsAdnetManager::IsInterstitialReady() {
    const bool ready = eng::Registry::Plain<sdk::AdMediation>().IsInterstitialReady(adUnitIdInter);
    eng::Debug::Log(std::string("Is Interstitial Ready: ") + (ready ? "True" : "False"));
    return ready;
}

bool AdsAdnetManager::isAvailableInter() const { return eng::Registry::Plain<sdk::AdMediation>().IsInterstitialReady(adUnitIdInter); }

bool AdsAdnetManager::ShowInterstitial(ServiceEvent onClose) {
    onInterClose = std::move(onClose);
    // A close left over from an earlier ad must not be taken for the close of this one.
    interClosedFlag = false;
    sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
    if (!ads.IsInterstitialReady(adUnitIdInter)) {
        // No ad opens after this refusal, so no close will follow; the caller has to carry on from
        // the false result.
        eng::Debug::Log("Ad not ready");
        return false;
    }
    // OnApplicationPause measures from this moment: a pause within one second of it blocks the
    // app-open ad on the return.
    lastTimeShowLongAds = eng::DateTime::Now();
    ads.ShowInterstitial(adUnitIdInter);
    ++interstitialsShown;
    return true;
}

// Clears the flag first, so one close is handled once. The further load is requested only if the
// last show came with a close callback.
void AdsAdnetManager::CheckInterstitial() {
    if (!interClosedFlag) return;
    interClosedFlag = false;
    if (onInterClose) LoadInterstitial();
}

// ---- rewarded --------------------------------------------------------------------------------

void AdsAdnetManager::InitializeRewardedAds() {
    // Three flags carry one request through these handlers: ShowReward opens it, the close and
    // reward events mark it, and CheckRewardedVideo or a display failure settles it.
    if (!rewardSubscribed_) {
        rewardSubscribed_ = true;
        sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
        sdk::AdMediation::FormatEvents& e = ads.Rewarded;
        e.OnAdLoadedEvent.AddListener(this, [this](std::string id, sdk::AdInfo) {
            if (Ours(id, adUnitIdReward, "rewarded loaded")) retryAttemptReward = 0;
        });
        e.OnAdLoadFailedEvent.AddListener(this, [this](std::string id, sdk::ErrorInfo) {
            if (!Ours(id, adUnitIdReward, "rewarded load failed")) return;
            ++retryAttemptReward;
            Invoke(&AdsAdnetManager::LoadRewardedAd, RetryDelay(retryAttemptReward));
        });
        e.OnAdDisplayedEvent.AddListener(this, [](std::string, sdk::AdInfo) {});
        e.OnAdClickedEvent.AddListener(this, [](std::string, sdk::AdInfo) {});
        // Nothing to do here: the revenue listener added in InitAdSdk already logs rewarded
        // impressions.
        e.OnAdRevenuePaidEvent.AddListener(this, [](std::string, sdk::AdInfo) {});
        e.OnAdHiddenEvent.AddListener(this, [this](std::string id, sdk::AdInfo) {
            if (!Ours(id, adUnitIdReward, "rewarded hidden")) return;
            // Callbacks stay stored after they have run, so without this test a stray close would
            // make the next Update run those of an earlier request.
            if (!rewardOpen_) {
                eng::Debug::LogWarning("Rewarded ad closed that this game did not show: ignored");
                return;
            }
            // The result waits for this frame's update: a reward reported just after the close,
            // in the same frame, still counts.
            rewardClosedFlag = true;
            LoadRewardedAd();
        });
        e.OnAdDisplayFailedEvent.AddListener(this, [this](std::string id, sdk::ErrorInfo error, sdk::AdInfo) {
            if (!Ours(id, adUnitIdReward, "rewarded display failed")) return;
            eng::Debug::LogWarning("Rewarded ad failed to display: " + error.ToString());
            LoadRewardedAd();
            if (!rewardOpen_) return;
            // The request opened nothing it can complete: its requester hears of the failure.
            rewardOpen_ = false;
            // Cleared before the callback, so the next Update finds no close to settle and the
            // requester does not get a second result.
            rewardClosedFlag = false;
            rewardCompletedFlag = false;
            ++rewardedFailed;
            InvokeEvent(rvFailed);
        });
        ads.OnAdReceivedRewardEvent.AddListener(this, [this](std::string id, sdk::Reward, sdk::AdInfo) {
            if (!Ours(id, adUnitIdReward, "reward received")) return;
            if (!rewardOpen_) {
                eng::Debug::LogWarning("Reward received for no rewarded ad shown: nothing granted");
                return;
            }
            // Only a note. The grant waits for the close, however many frames later: a reward in
            // frame 100 and a close in frame 400 lead to the completion callback after the close.
            rewardCompletedFlag = true;
        });
    }
    LoadRewardedAd();
}

void AdsAdnetManager::LoadRewardedAd() { eng::Registry::Plain<sdk::AdMediation>().LoadRewardedAd(adUnitIdReward); }

// Asks the service alone; ShowReward also refuses while an earlier rewarded ad is still open.
bool AdsAdnetManager::isAvailableVideo() const { return eng::Registry::Plain<sdk::AdMediation>().IsRewardedAdReady(adUnitIdReward); }

// On false neither callback is stored or run, so the caller must act on the result, and the
// callbacks of a request still open stay in place.
bool AdsAdnetManager::ShowReward(ServiceEvent onCompleted, ServiceEvent onFailed) {
    sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
    // One rewarded request at a time: a second one while an ad is open would take the first
    // requester's result.
    if (rewardOpen_ || !ads.IsRewardedAdReady(adUnitIdReward)) {
        eng::Debug::Log("Ad not ready");
        return false;
    }
    rewardClosedFlag = false;
    rewardCompletedFlag = false;
    rvCompletetd = std::move(onCompleted);
    rvFailed = std::move(onFailed);
    // The show is noted on two clocks: game time on the bridge, and the DateTime below for the
    // one-second test in OnApplicationPause.
    if (AdnetBridge* bridge = AdnetBridge::instance()) bridge->lastTimeShowAd = eng::Time::time();
    ads.ShowRewardedAd(adUnitIdReward);
    lastTimeShowLongAds = eng::DateTime::Now();
    rewardOpen_ = true;
    ++rewardedShown;
    return true;
}

void AdsAdnetManager::CheckRewardedVideo() {
    if (!rewardClosedFlag) return;
    rewardClosedFlag = false;
    rewardOpen_ = false;
    // Copied and reset before the callback runs, so that a request started from inside the
    // callback keeps its own flags.
    const bool completed = rewardCompletedFlag;
    rewardCompletedFlag = false;
    // The condition selects which counter is raised, so each settled close counts once: a close
    // without a reported reward goes to the failures.
    ++(completed ? rewardedCompleted : rewardedFailed);
    InvokeEvent(completed ? rvCompletetd : rvFailed);
    LoadRewardedAd();
}

void AdsAdnetManager::Update() {
    CheckRewardedVideo();
    CheckInterstitial();
}

// ---- revenue ---------------------------------------------------------------------------------

void AdsAdnetManager::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const sdk::AdInfo& adInfo) {
    // Not filtered through Ours: revenue of an unknown ad unit is still reported, under the unit
    // name found in the ad info.
    eng::Registry::Plain<sdk::Analytics>().LogEvent("ad_impression", {
                                                        {"ad_platform", "Adnet"},
                                                        {"ad_source", adInfo.networkName},
                                                        {"ad_unit_name", adInfo.adUnitIdentifier},
                                                        {"ad_format", adInfo.adFormat},
                                                        {"value", adInfo.revenue},
                                                        {"currency", "USD"},
                                                    });
}

// ---- app-open --------------------------------------------------------------------------------

void AdsAdnetManager::AppOpenStart() {
    timeStart = eng::Time::time();
    LoadAppOpen();
}

// No failure listener retries this format. Instead, a show attempt that finds no ad ready requests
// the next load.
void AdsAdnetManager::LoadAppOpen() { eng::Registry::Plain<sdk::AdMediation>().LoadAppOpenAd(appOpenId); }

void AdsAdnetManager::ShowAdsOnStartUp() {
    // The flag is set only by a real show, so an attempt that finds no ad leaves the way open for
    // a later call, and after one success further calls do nothing.
    if (!CanShowAdSwitch() || isAppOpenAdsShowOnStartUp) return;
    sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
    // Never an ad on top of an ad: the start-up one waits for a later attempt.
    if (ads.showing()) return;
    if (ads.IsAppOpenAdReady(appOpenId)) {
        ads.ShowAppOpenAd(appOpenId);
        isAppOpenAdsShowOnStartUp = true;
        ++appOpenShown;
        LogNamed("Show_AOA_Ads");
    } else {
        LoadAppOpen();
    }
}

// A missing ad and a switched-off ad setting take the same else branch: both log the failure event
// and request a load.
void AdsAdnetManager::ShowAdIfReady() {
    sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
    if (ads.IsAppOpenAdReady(appOpenId) && CanShowAdSwitch()) {
        if (AdnetBridge* bridge = AdnetBridge::instance()) bridge->lastTimeShowAd = eng::Time::time();
        ads.ShowAppOpenAd(appOpenId);
        ++appOpenShown;
        LogNamed("Show_AOA_Ads");
    } else {
        LogNamed("Show_Fail_AOA_Ads");
        LoadAppOpen();
    }
}

void AdsAdnetManager::OnApplicationPause(bool paused) {
    const eng::DateTime now = eng::DateTime::Now();
    if (paused) {
        _timeStartPause = now;
        // Decided when the game is left, not on return. A long ad shown 0.4 seconds before the
        // pause probably caused it, so the return stays free of ads; at 1 second or more the pause
        // counts as the player's own.
        canShowAds = (now - lastTimeShowLongAds).TotalSeconds() >= 1.0;
        return;
    }
    float threshold = eng::PlayerPrefs::GetFloat("TimeShowAOA", 10.f);
    // A NaN threshold would make the comparison below false every time, and no app-open ad would
    // follow a pause.
    if (!std::isfinite(threshold)) threshold = 10.f;
    // The limit itself is not enough: with 10 seconds stored, an absence of 10 shows nothing and
    // one of 15 does. canShowAds starts false, so a resume reported before any pause shows nothing
    // either.
    if ((now - _timeStartPause).TotalSeconds() > static_cast<double>(threshold) && canShowAds) ShowAdIfReady();
}

// ---- banner ----------------------------------------------------------------------------------

void AdsAdnetManager::InitializeBannerAds() {
    if (!bannerSubscribed_) {
        bannerSubscribed_ = true;
        sdk::AdMediation::FormatEvents& e = eng::Registry::Plain<sdk::AdMediation>().Banner;
        e.OnAdLoadedEvent.AddListener(this, [this](std::string id, sdk::AdInfo) {
            if (!Ours(id, bannerAdUnitID, "banner loaded")) return;
            isBannerLoaded = true;
            retryAttemptBanner = 0;
        });
        e.OnAdLoadFailedEvent.AddListener(this, [this](std::string id, sdk::ErrorInfo error) {
            if (!Ours(id, bannerAdUnitID, "banner load failed")) return;
            // isAvailableBanner and the banner component read this flag, so a failed load keeps
            // them from showing the banner until a later load succeeds.
            isBannerLoaded = false;
            ++retryAttemptBanner;
            eng::Debug::Log("Banner failed to load with error code: " + error.ToString());
            eng::Debug::Log("Load Banner Fail:" + bannerAdUnitID);
            Invoke(&AdsAdnetManager::DelayInitBanner, RetryDelay(retryAttemptBanner));
        });
    }
    Invoke(&AdsAdnetManager::DelayInitBanner, 0.5f);
}

// The first creation and each retry both come through here, so the banner gets its settings again
// whenever it is created. The settings follow CreateBanner because they address the banner by its
// id.
void AdsAdnetManager::DelayInitBanner() {
    sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
    ads.CreateBanner(bannerAdUnitID, sdk::BannerPosition::BottomCenter);
    ads.SetBannerExtraParameter(bannerAdUnitID, "adaptive_banner", "false");
    ads.SetBannerWidth(bannerAdUnitID, 720.f);
    // An alpha of 0 makes the background fully transparent.
    ads.SetBannerBackgroundColor(bannerAdUnitID, eng::Color{0.f, 0.f, 0.f, 0.f});
}

// Both the stored switch and the bridge's own answer must be 1. HidenBanner has no such test, so a
// banner on screen can still be removed after ads are switched off.
void AdsAdnetManager::ShowBanner() {
    if (CanShowAdSwitch() && AdnetBridge::CanShowAd() == 1) eng::Registry::Plain<sdk::AdMediation>().ShowBanner(bannerAdUnitID);
}

void AdsAdnetManager::HidenBanner() { eng::Registry::Plain<sdk::AdMediation>().HideBanner(bannerAdUnitID); }
