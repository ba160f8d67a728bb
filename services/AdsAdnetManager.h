#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/util/DateTime.h"
#include "sdk/ads/AdMediation.h"
#include "services/ServiceEvent.h"

// The game's only wrapper around the ad-mediation service: start-up after consent; loading,
// retrying and showing interstitial, rewarded and app-open ads; the banner; delivery of a
// rewarded result to its requester; and the ad-revenue analytics event. Everyone reaches it
// through AdnetBridge::instance()->adsAdnet.
class AdsAdnetManager : public eng::Behaviour {
public:
    // Settings of the build (filled from the services' settings asset).
    std::string adSdkKey;        // never passed on: the service starts without it
    std::string adUnitIdInter;
    std::string adUnitIdReward;
    std::string bannerAdUnitID;
    std::string appOpenId;
    std::string solarAppKey;     // never passed on
    float timeCount = 0.f;       // nothing reads it
    float timeStart = 0.f;       // game time of the start-up app-open load
    float timeLoadAds = 0.f;
    bool showAdsOpen = false, showAdsHiddenApp = false;
    int retryAttemptInter = 0, retryAttemptReward = 0, retryAttemptBanner = 0;
    bool isAppOpenAdsShowOnStartUp = false;
    eng::DateTime _timeStartPause = eng::DateTime::Now();
    bool canShowAds = false;
    eng::DateTime lastTimeShowLongAds = eng::DateTime::MinValue();
    bool interClosedFlag = false;
    ServiceEvent onInterClose;
    bool rewardClosedFlag = false;
    bool rewardCompletedFlag = false;
    ServiceEvent rvCompletetd;
    ServiceEvent rvFailed;
    bool isBannerShowing = false;  // nothing reads it
    bool isBannerLoaded = false;

    // Starts the service. The service's events are subscribed once, however often this runs.
    void InitAdSdk();
    [[nodiscard]] bool IsInterstitialReady();
    // Whether one was loaded (and is now shown). No switch and no interval is tested here.
    bool ShowInterstitial(ServiceEvent onClose);
    // Whether one was loaded (and is now shown). For an ad that opened exactly one of the two
    // events runs when it has closed: the completion only when the service reported the reward
    // (before the close or in the same frame as it), else the failure; a display failure
    // invokes the failure at once. Rewarded ads ignore the ad switch.
    bool ShowReward(ServiceEvent onCompleted, ServiceEvent onFailed);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    [[nodiscard]] bool isAvailableVideo() const;
    [[nodiscard]] bool isAvailableInter() const;
    void InitSolarSDK() {}

    // App-open and banner.
    void ShowAdsOnStartUp();
    void ShowAdIfReady();
    void InitializeBannerAds();
    void ShowBanner();
    void HidenBanner();
    [[nodiscard]] bool isAvailableBanner() const { return isBannerLoaded; }

    // Rewarded requests that opened an ad, and how they ended, for the transcript.
    int rewardedShown = 0, rewardedCompleted = 0, rewardedFailed = 0, interstitialsShown = 0, appOpenShown = 0;

protected:
    // Each frame: a closed rewarded ad's result is delivered, a closed interstitial reloaded.
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSdkInitialized();
    void AppOpenStart();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpen();
    void DelayInitBanner();
    void CheckRewardedVideo();
    void CheckInterstitial();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
    // Runs `method` after `seconds` of game time, on this component.
    void Invoke(void (AdsAdnetManager::*method)(), float seconds);
    eng::Routine After(void (AdsAdnetManager::*method)(), float seconds);
    // False, with a warning, for an event about another ad unit than ours.
    bool Ours(const std::string& adUnitId, const std::string& expected, const char* what) const;
    [[nodiscard]] static float RetryDelay(int attempt);

    bool subscribed_ = false, interSubscribed_ = false, rewardSubscribed_ = false, bannerSubscribed_ = false;
    bool rewardOpen_ = false;  // a rewarded ad this manager showed has not yet reported its end
};
