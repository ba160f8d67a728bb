/*
 * Lets scene objects show or hide ads at points in their own life, through the AdsAdnetManager
 * found on AdnetBridge. ShowBanner probes the network when enabled, and its Update then waits for
 * a loaded banner. Without a manager, no ad call is made.
 */
#include "services/BannerComponents.h"

#include "engine/core/Log.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"
#include "services/TolmWebRequests.h"

namespace {

AdsAdnetManager* Ads() {
    AdnetBridge* bridge = AdnetBridge::instance();
    return bridge != nullptr ? bridge->adsAdnet.Get() : nullptr;
}

}  // namespace

void CheckAOA::Start() {
    if (AdsAdnetManager* ads = Ads()) ads->ShowAdsOnStartUp();
    else eng::Debug::LogError("CheckAOA: no AdnetBridge with an AdsAdnetManager");
}

bool ShowBanner::IsConnected(const std::string& hostedURL) { return !Brakko::TolmWebRequests::GetHtmlFromUrl(hostedURL).empty(); }

void ShowBanner::CheckMask(bool isActive) {
    if (panelBlack) panelBlack->SetActive(isActive);
}

void ShowBanner::OnEnable() {
    connected_ = IsConnected(probeUrl);
    shown_ = false;
    CheckBanner();
}

void ShowBanner::CheckBanner() {
    AdsAdnetManager* ads = Ads();
    if (connected_ && ads != nullptr && ads->isBannerLoaded) {
        // The bridge needs no null test here, because Ads returns a manager only after finding the
        // bridge.
        AdnetBridge::instance()->ShowBannerAdsAdnet();
        CheckMask(true);
        shown_ = true;
    } else {
        if (ads != nullptr) ads->HidenBanner();
        CheckMask(false);
    }
}

void ShowBanner::Update() {
    // A failed probe is not repeated until the object is enabled again.
    if (shown_ || !connected_) return;
    if (AdsAdnetManager* ads = Ads(); ads != nullptr && ads->isBannerLoaded) CheckBanner();
}

void ShowBanner::OnDestroy() {
    if (AdsAdnetManager* ads = Ads()) ads->HidenBanner();
    CheckMask(false);
}

void HiddenBanner::OnEnable() {
    if (bg) bg->SetActive(false);
    if (AdsAdnetManager* ads = Ads()) ads->HidenBanner();
}
