#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Singleton.h"
#include "services/ServiceEvent.h"

class AnalyticsManager;
class GDPRScript;
class InAppPurchaseManager;
class PromotionManager;

// The one component through which the game and the framework reach the monetisation
// services: consent, rewarded and interstitial ads, the banner, named game events, the stored
// ad settings, purchases and the rating link. It sits beside its four companions (editor-set
// references) and is found through Singleton<FerrowBridge>, never created.
class FerrowBridge : public Singleton<FerrowBridge> {
public:
    using AdEvent = ServiceEvent;

    std::string url;                // the store page, built at the first frame; opened by RateGame
    std::string STORE_APP_ID;       // nothing reads it
    float lastTimeShowAd = 0.f;     // nothing reads it: the interstitial timer is AdnetBridge's
    eng::Ref<AnalyticsManager> analytics;
    eng::Ref<InAppPurchaseManager> iap;
    eng::Ref<PromotionManager> promo;
    eng::Ref<GDPRScript> gdpr;
    float timeStartPlay = 0.f;      // game time at which the play-time count starts
    bool isLog1m = false, isLog5m = false, isLog15m = false, isLog30m = false, isLog60m = false;
    int interestialCount = 0;       // nothing reads it
    int countShowInterstitial = 0;  // interstitials shown through ShowInterestial in this run
    // The store page address without the app id (a setting).
    std::string storePagePrefix;

    // True when the consent service reports that privacy options are required (the settings
    // menu then shows its privacy button).
    [[nodiscard]] bool isHaveGDPR() const { return isHaveGDPR_; }
    void SetIsHaveGDPR(bool value) { isHaveGDPR_ = value; }

    // Stored settings, read from and written to the store on every access. A stored value
    // that is not a finite number reads as the default, with an error line.
    [[nodiscard]] int CanShowAd() const;
    void SetCanShowAd(int value);
    [[nodiscard]] float TimeShowAds() const;
    void SetTimeShowAds(float value);
    [[nodiscard]] float TimeShowAOA() const;
    void SetTimeShowAOA(float value);
    // True only while the stored int is 1.
    [[nodiscard]] bool GetCoinRate() const;
    void SetGetCoinRate(bool value);

    [[nodiscard]] PromotionManager* Crosspromotion() const;

    // Whether a rewarded ad opened. Exactly one of the two events is invoked for an ad that
    // opened: the completion when the service reported the reward, else the failure (closed
    // early, or it failed to display). When none opened, neither is ever invoked. Rewarded
    // ads ignore the ad switch.
    bool ShowRewarded(AdEvent onCompleted, AdEvent onFailed);
    // Whether an interstitial opened: both ad switches on, the interval passed, one loaded.
    bool ShowInterestial();
    void ShowBanner();
    void HideBanner();
    bool ShowRewardedInterstitial(AdEvent onSuccess, AdEvent onFailed);

    // The event runs once the store has completed the purchase of `sku`.
    void PurchaseIAP(const std::string& sku, AdEvent onSuccess);
    void RestorePurchase();
    void LogEvent(const std::string& eventName);
    [[nodiscard]] std::string GetConfig(const std::string& cfgName);
    void RateGame();
    // Raises the grant event of a completed purchase; true when a live listener heard it
    // (the goods were granted), false when nobody did or the id has no event.
    bool CheckPackIap(const std::string& sku_iap);
    void CheckCoinIap(const std::string& sku_iap);
    void LogAdsSpam();
    void OnCornfirmAds();
    [[nodiscard]] bool HasInternet() const;
    void ShareGame() {}
    void SetupCrossPromotion(const std::string&, const std::string&, eng::Vector2, int) {}
    void ShowPromotion() {}
    void HidePromotion() {}

protected:
    // First frame: the consent flow starts, the frame rate goes to 60, the store page is built.
    void Start() override;
    // Play-time milestones.
    void Update() override;

private:
    void LoadAndShowCmpFlow();
    bool isHaveGDPR_ = false;
};
