#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "services/ServiceEvent.h"

class AdsAdnetManager;

// The persistent entry point to the ad manager: survives scene loads, keeps the first instance,
// and owns the time-based interstitial policy with its second ad switch.
class AdnetBridge : public eng::Behaviour {
public:
    [[nodiscard]] static AdnetBridge* instance() { return eng::Registry::Current().Find<AdnetBridge>(eng::Absent::ReadNull); }
    eng::Ref<AdsAdnetManager> adsAdnet;
    // Game time of the last interstitial, rewarded or resume app-open ad.
    float lastTimeShowAd = 0.f;

    // Stored settings, read and written on every access.
    [[nodiscard]] static int CanShowAd();
    static void SetCanShowAd(int value);
    // The interstitial interval in seconds; a stored value that is not a finite number reads
    // as the default 45, with an error line.
    [[nodiscard]] static float TimeShowAds();
    static void SetTimeShowAds(float value);

    [[nodiscard]] bool IsInterstitialReady();
    // The interstitial gate: both switches, the interval since the last long ad, a loaded ad.
    bool ShowInterAdsAdnet(ServiceEvent onClose);
    void ShowBannerAdsAdnet();
    bool ShowRewarAdsAdnet(ServiceEvent onCompleted, ServiceEvent onFailed);
    void HidenBannerAdsAdnet();
    [[nodiscard]] bool availableBanner() const;
    void CheckOpenAds();
    void InitAds();

protected:
    // At creation: the first instance stays for the run; a later one destroys its own object.
    void Awake() override;

private:
    [[nodiscard]] AdsAdnetManager* Manager(const char* who) const;
};
