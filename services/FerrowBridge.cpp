/*
 * Gives the game one place to ask for ads, purchases, named events, remote values and stored ad
 * settings, and forwards each request to the component that does the work. Ad requests go through
 * AdnetBridge, rewarded ones on to its AdsAdnetManager, while purchases and events use the
 * references held here. A missing partner is logged as an error and the request is refused or
 * dropped, so callers need no checks of their own. Start begins the consent step, and Update logs
 * how long the game has been played.
 */
#include "services/FerrowBridge.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "sdk/ads/AdMediation.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"
#include "services/AnalyticsManager.h"
#include "services/GDPRScript.h"
#include "services/IAPEvent.h"
#include "services/InAppPurchaseManager.h"
#include "services/PromotionManager.h"

namespace {

// The bad value is replaced only in the result, not in the store, so each read logs the error
// again until a finite value is saved. The message prints the default as a whole number, which
// suits the defaults used below.
float StoredFloat(const char* key, float defaultValue) {
    const float v = eng::PlayerPrefs::GetFloat(key, defaultValue);
    if (std::isfinite(v)) return v;
    eng::Debug::LogError(std::string("The stored \"") + key + "\" is not a finite number: it reads as its default " +
                         std::to_string(static_cast<int>(defaultValue)));
    return defaultValue;
}

// The argument names the calling method in the error. Null has already been logged here, so
// callers only need to skip their work.
AdsAdnetManager* AdManager(const char* who) {
    AdnetBridge* bridge = AdnetBridge::instance();
    if (bridge == nullptr) {
        eng::Debug::LogError(std::string("FerrowBridge.") + who + ": no AdnetBridge in the run");
        return nullptr;
    }
    if (!bridge->adsAdnet) {
        eng::Debug::LogError(std::string("FerrowBridge.") + who + ": the AdnetBridge has no AdsAdnetManager");
        return nullptr;
    }
    return bridge->adsAdnet.Get();
}

}  // namespace

// AdsAdnetManager reads this key directly, with the same default of 1; a change of key or default
// must be made in both places.
int FerrowBridge::CanShowAd() const { return eng::PlayerPrefs::GetInt("CanShowAd", 1); }
void FerrowBridge::SetCanShowAd(int value) { eng::PlayerPrefs::SetInt("CanShowAd", value); }
float FerrowBridge::TimeShowAds() const { return StoredFloat("TimeShowAds", 45.f); }
void FerrowBridge::SetTimeShowAds(float value) { eng::PlayerPrefs::SetFloat("TimeShowAds", value); }
// OnApplicationPause in AdsAdnetManager reads the same key and repeats the default of 10, so the
// two must stay in step.
float FerrowBridge::TimeShowAOA() const { return StoredFloat("TimeShowAOA", 10.f); }
void FerrowBridge::SetTimeShowAOA(float value) { eng::PlayerPrefs::SetFloat("TimeShowAOA", value); }
bool FerrowBridge::GetCoinRate() const { return eng::PlayerPrefs::GetInt("GetCoinRate", 1) == 1; }
void FerrowBridge::SetGetCoinRate(bool value) { eng::PlayerPrefs::SetInt("GetCoinRate", value ? 1 : 0); }

PromotionManager* FerrowBridge::Crosspromotion() const { return promo.Get(); }

void FerrowBridge::Start() {
    if (gdpr) {
        gdpr->CallGDPR();
    } else {
        eng::Debug::LogError("FerrowBridge: no GDPRScript beside it: consent is not asked and ads do not start");
    }
    eng::Application::SetTargetFrameRate(60);
    // RateGame opens this address, so it relies on Start having run.
    url = storePagePrefix + eng::Application::identifier();
}

void FerrowBridge::Update() {
    const float elapsed = eng::Time::time() - timeStartPlay;
    struct Milestone {
        // A pointer to the flag lets one loop serve all rows; a new milestone needs a flag and a
        // row.
        bool FerrowBridge::*flag;
        float seconds;
        const char* event;
    };
    static constexpr Milestone kMilestones[] = {
        {&FerrowBridge::isLog1m, 60.f, "TimePlay_1_min"},     {&FerrowBridge::isLog5m, 300.f, "TimePlay_5_min"},
        {&FerrowBridge::isLog15m, 900.f, "TimePlay_15_min"},  {&FerrowBridge::isLog30m, 1800.f, "TimePlay_30_min"},
        {&FerrowBridge::isLog60m, 3600.f, "TimePlay_1_hour"},
    };
    for (const Milestone& m : kMilestones) {
        // The loop goes on after a hit, so a long gap loses nothing: if the elapsed time jumps
        // from 290 to 910 seconds, the 5 and 15 minute events are both logged in that frame.
        if (this->*m.flag || elapsed < m.seconds) continue;
        this->*m.flag = true;
        LogEvent(m.event);
    }
}

bool FerrowBridge::ShowRewarded(AdEvent onCompleted, AdEvent onFailed) {
    AdsAdnetManager* ads = AdManager("ShowRewarded");
    // Without a manager the second half is not evaluated and the callbacks are never handed over.
    // As in ShowReward, a false result means that neither of them will run.
    const bool shown = ads != nullptr && ads->ShowReward(std::move(onCompleted), std::move(onFailed));
    LogEvent(shown ? "Show_Reward_Ads" : "Show_Fail_Reward_Ads");
    return shown;
}

bool FerrowBridge::ShowInterestial() {
    AdnetBridge* bridge = AdnetBridge::instance();
    if (bridge == nullptr) {
        eng::Debug::LogError("FerrowBridge.ShowInterestial: no AdnetBridge in the run");
        return false;
    }
    // A callback with no listeners: nothing here waits for the close, but the bridge still
    // receives a non-null event.
    auto onClose = std::make_shared<eng::Callback<>>();
    const bool shown = bridge->ShowInterAdsAdnet(onClose);
    if (shown) {
        ++countShowInterstitial;
        LogEvent("Show_Inter_Ads");
        // The count already includes this show. At 3 the name is "Show_Inter_Ads_3_times", and
        // from 11 on all shows share one name, which keeps the set of event names small.
        LogEvent(countShowInterstitial <= 10 ? "Show_Inter_Ads_" + std::to_string(countShowInterstitial) + "_times"
                                             : std::string("Show_Inter_Ads_10Plus_Times"));
    } else {
        LogEvent("Show_Fail_Inter_Ads");
    }
    return shown;
}

void FerrowBridge::ShowBanner() {
    eng::Debug::Log("show banner " + std::to_string(CanShowAd()));
    if (CanShowAd() != 1) return;
    if (AdnetBridge* bridge = AdnetBridge::instance()) bridge->ShowBannerAdsAdnet();
    else eng::Debug::LogError("FerrowBridge.ShowBanner: no AdnetBridge in the run");
}

void FerrowBridge::HideBanner() {
    if (AdsAdnetManager* ads = AdManager("HideBanner")) ads->HidenBanner();
}

bool FerrowBridge::ShowRewardedInterstitial(AdEvent, AdEvent) { return true; }

// When the purchase manager is missing, onSuccess is dropped without being run.
void FerrowBridge::PurchaseIAP(const std::string& sku, AdEvent onSuccess) {
    if (!iap) {
        eng::Debug::LogError("FerrowBridge.PurchaseIAP: no InAppPurchaseManager beside it");
        return;
    }
    iap->BuyProduct(sku, std::move(onSuccess));
}

void FerrowBridge::RestorePurchase() {
    if (!iap) {
        eng::Debug::LogError("FerrowBridge.RestorePurchase: no InAppPurchaseManager beside it");
        return;
    }
    iap->RestorePurchases();
}

void FerrowBridge::LogEvent(const std::string& eventName) {
    if (analytics) {
        analytics->LogGameEvent(eventName);
    } else {
        eng::Debug::LogError("FerrowBridge: no AnalyticsManager beside it; event not logged: " + eventName);
    }
}

// Empty text can mean a missing AnalyticsManager as well as a key without a value; only the first
// logs an error here.
std::string FerrowBridge::GetConfig(const std::string& cfgName) {
    if (!analytics) {
        eng::Debug::LogError("FerrowBridge.GetConfig: no AnalyticsManager beside it");
        return "";
    }
    return analytics->GetConfigData(cfgName);
}

void FerrowBridge::RateGame() { eng::Application::OpenURL(url); }

bool FerrowBridge::CheckPackIap(const std::string& sku_iap) {
    eng::Debug::Log("purchase iap " + sku_iap);
    if (!iap) {
        eng::Debug::LogError("FerrowBridge.CheckPackIap: no InAppPurchaseManager beside it: " + sku_iap + " not granted");
        return false;
    }
    // Ties each product id to the manager's field that holds its event. A new pack needs a row
    // here, or CheckPackIap returns false for it.
    const std::pair<const std::string&, eng::Ref<IAPEvent> InAppPurchaseManager::*> table[] = {
        {InAppPurchaseManager::kLuckyBundle, &InAppPurchaseManager::luckyPackEvent},
        {InAppPurchaseManager::kUltimateBundle, &InAppPurchaseManager::ultiMatePackEvent},
        {InAppPurchaseManager::kDemonicContract, &InAppPurchaseManager::demonticPackEvent},
        {InAppPurchaseManager::kAddCoin1k, &InAppPurchaseManager::bonusCoin1kEvent},
        {InAppPurchaseManager::kAddCoin3k, &InAppPurchaseManager::bonusCoin3kEvent},
        {InAppPurchaseManager::kAddCoin10k, &InAppPurchaseManager::bonusCoin10kEvent},
    };
    for (const auto& [id, field] : table) {
        if (sku_iap != id) continue;
        IAPEvent* event = (iap.Get()->*field).Get();
        // An id in the table is not enough: the event must be assigned and Raise must return more
        // than 0, otherwise the result is false.
        return event != nullptr && event->Raise() > 0;
    }
    return false;
}

void FerrowBridge::CheckCoinIap(const std::string&) {}

void FerrowBridge::LogAdsSpam() {}

void FerrowBridge::OnCornfirmAds() { LoadAndShowCmpFlow(); }

void FerrowBridge::LoadAndShowCmpFlow() {
    eng::Registry::Plain<sdk::AdMediation>().ShowCmpForExistingUser([](std::optional<sdk::ErrorInfo>) {});
}

// Reads only the engine's view of the network, and anything but NotReachable counts as online.
// ShowBanner::IsConnected instead fetches a page.
bool FerrowBridge::HasInternet() const {
    return eng::Application::internetReachability() != eng::NetworkReachability::NotReachable;
}
