/*
 * Puts the ad switches and the minimum interval between interstitials in front of AdsAdnetManager.
 * Most calls fetch the manager through Manager, which logs its absence and returns null.
 * Interstitials wait on lastTimeShowAd and set it when shown, while banners and rewarded ads pass
 * through here without reading it.
 */
#include "services/AdnetBridge.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "services/AdsAdnetManager.h"
#include "services/FerrowBridge.h"

int AdnetBridge::CanShowAd() { return eng::PlayerPrefs::GetInt("Adnet_CanShowAd", 1); }
void AdnetBridge::SetCanShowAd(int value) { eng::PlayerPrefs::SetInt("Adnet_CanShowAd", value); }

float AdnetBridge::TimeShowAds() {
    const float v = eng::PlayerPrefs::GetFloat("Adnet_TimeShowAds", 45.f);
    // NaN must not get through: comparing against it is false, so no interstitial would ever be
    // due.
    if (std::isfinite(v)) return v;
    eng::Debug::LogError("The stored \"Adnet_TimeShowAds\" is not a finite number: it reads as its default 45");
    return 45.f;
}
void AdnetBridge::SetTimeShowAds(float value) { eng::PlayerPrefs::SetFloat("Adnet_TimeShowAds", value); }

void AdnetBridge::Awake() {
    (void)eng::Registry::Current().Register<AdnetBridge>(this, eng::Duplicate::Drop, eng::Lifetime::Run);
}

AdsAdnetManager* AdnetBridge::Manager(const char* who) const {
    if (!adsAdnet) eng::Debug::LogError(std::string("AdnetBridge.") + who + ": no AdsAdnetManager");
    return adsAdnet.Get();
}

// A missing FerrowBridge counts as a refusal.
static bool FacadeCanShowAd() {
    FerrowBridge* bridge = FerrowBridge::Instance();
    return bridge != nullptr && bridge->CanShowAd() == 1;
}

bool AdnetBridge::IsInterstitialReady() {
    AdsAdnetManager* ads = Manager("IsInterstitialReady");
    return ads != nullptr && ads->IsInterstitialReady() && FacadeCanShowAd() &&
           eng::Time::time() - lastTimeShowAd >= TimeShowAds();
}

// The early returns do not call onClose, so the caller must carry on by itself. With an interval
// of 45 and the last ad at 100, game time 144 is too early and 145 is due.
bool AdnetBridge::ShowInterAdsAdnet(ServiceEvent onClose) {
    if (CanShowAd() != 1 || !FacadeCanShowAd()) return false;
    const bool due = eng::Time::time() - lastTimeShowAd >= TimeShowAds();
    eng::Debug::Log(std::string("can show inter ads: ") + (due ? "True" : "False"));
    if (!due) return false;
    AdsAdnetManager* ads = Manager("ShowInterAdsAdnet");
    if (ads == nullptr || !ads->ShowInterstitial(std::move(onClose))) return false;
    // Set after a successful show, so a failed attempt does not restart the interval.
    lastTimeShowAd = eng::Time::time();
    return true;
}

void AdnetBridge::ShowBannerAdsAdnet() {
    if (CanShowAd() != 1 || !FacadeCanShowAd()) return;
    AdsAdnetManager* ads = Manager("ShowBannerAdsAdnet");
    if (ads == nullptr) return;
    ads->ShowBanner();
    eng::Debug::Log("Show Banner Ads Adnet");
}

// Asks neither the switches nor the interval, so rewarded ads stay available when interstitials
// are held back.
bool AdnetBridge::ShowRewarAdsAdnet(ServiceEvent onCompleted, ServiceEvent onFailed) {
    AdsAdnetManager* ads = Manager("ShowRewarAdsAdnet");
    return ads != nullptr && ads->ShowReward(std::move(onCompleted), std::move(onFailed));
}

void AdnetBridge::HidenBannerAdsAdnet() {
    if (AdsAdnetManager* ads = Manager("HidenBannerAdsAdnet")) ads->HidenBanner();
}

// Tests the reference directly instead of calling Manager, so an absent manager reads as false
// without an error line.
bool AdnetBridge::availableBanner() const { return adsAdnet && adsAdnet->isBannerLoaded; }

void AdnetBridge::CheckOpenAds() {
    if (AdsAdnetManager* ads = Manager("CheckOpenAds")) ads->ShowAdsOnStartUp();
}

void AdnetBridge::InitAds() {
    if (AdsAdnetManager* ads = Manager("InitAds")) ads->InitAdSdk();
}
