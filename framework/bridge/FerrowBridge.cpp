/*
 * Answers ad and purchase requests with immediate success, without contacting a service. Success
 * callbacks run inside the call and a null one is skipped; the failure callbacks are not invoked.
 */
#include "framework/bridge/FerrowBridge.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VosselCore::Bridge {

int FerrowBridge::CanShowAd() const { return eng::PlayerPrefs::GetInt("CanShowAd", 1); }
void FerrowBridge::SetCanShowAd(int value) { eng::PlayerPrefs::SetInt("CanShowAd", value); }

// The completion code has already run when true comes back, so any state it relies on must be set
// before the call.
bool FerrowBridge::ShowRewarded(const ServiceEvent& onCompleted, const ServiceEvent& /*onFailed*/) {
    if (onCompleted != nullptr) onCompleted->Invoke();
    return true;
}

bool FerrowBridge::ShowRewardedInterstitial(const ServiceEvent& onSuccess, const ServiceEvent& /*onFailed*/) {
    if (onSuccess != nullptr) onSuccess->Invoke();
    return true;
}

void FerrowBridge::PurchaseIAP(const std::string& /*sku*/, const ServiceEvent& onSuccess) {
    if (onSuccess != nullptr) onSuccess->Invoke();
}

void FerrowBridge::LogEvent(const std::string& content) { eng::Debug::Log("LogEvent: " + content); }

void FerrowBridge::RateGame() { eng::Application::OpenURL(""); }

namespace Ads {
// Code that holds an Odeeo through IAds or ITracking gets a std::logic_error from each operation.
void Odeeo::Init() { throw std::logic_error("Odeeo.Init is not implemented"); }
void Odeeo::ShowAds() { throw std::logic_error("Odeeo.ShowAds is not implemented"); }
void Odeeo::InitTracking() { throw std::logic_error("Odeeo.InitTracking is not implemented"); }
void Odeeo::Track() { throw std::logic_error("Odeeo.Track is not implemented"); }
}  // namespace Ads

}  // namespace VosselCore::Bridge
