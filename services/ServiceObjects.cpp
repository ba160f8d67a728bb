/*
 * Assembles the service objects in code, in place of a scene that holds them. Settings are loaded
 * first, since the components are filled from them; then come the facade with its companions, the
 * ad manager with its facade, the loader and the dispatcher. A missing settings or event asset is
 * logged and the build goes on.
 */
#include "services/ServiceObjects.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"
#include "services/AnalyticsManager.h"
#include "services/FerrowBridge.h"
#include "services/GDPRScript.h"
#include "services/GameLoaderStart.h"
#include "services/IAPEvent.h"
#include "services/InAppPurchaseManager.h"
#include "services/MainThreadDispatcher.h"
#include "services/PromotionManager.h"
#include "services/ServiceSettings.h"
#include "services/TolmWebRequests.h"

// The facade and its four companions share one object that the run keeps (none of them marks
// itself); the persistent ad facade marks its own object. Their start-up runs once per run.
void BuildServiceObjects() {
    eng::Ref<ServiceSettings> settings = eng::Resources::Load<ServiceSettings>("Services/ServiceSettings");
    if (!settings) eng::Debug::LogError("No service settings at 'Services/ServiceSettings': ads run without ad units");
    // Stands in when the asset is missing: strings are empty and the probe time-out keeps its
    // default of 5 seconds. It is a named local because s may refer to it until the function ends.
    const ServiceSettings none;
    const ServiceSettings& s = settings ? *settings : none;

    eng::GameObject* services = eng::GameObject::Create("FerrowBridge");
    auto* bridge = services->AddComponent<FerrowBridge>();
    bridge->storePagePrefix = s.storePagePrefix;
    bridge->analytics = services->AddComponent<AnalyticsManager>();
    auto* iap = services->AddComponent<InAppPurchaseManager>();
    // Loads one grant event by asset name, so "LuckyPack" is read from "IAP/LuckyPack". A missing
    // one leaves a null reference in its field.
    auto event = [](const char* name) {
        eng::Ref<IAPEvent> e = eng::Resources::Load<IAPEvent>(std::string("IAP/") + name);
        if (!e) eng::Debug::LogError(std::string("No purchase grant event at 'IAP/") + name + "'");
        return e;
    };
    iap->luckyPackEvent = event("LuckyPack");
    iap->ultiMatePackEvent = event("UltimatePack");
    // The asset name differs from the field name here; the string has to match the asset.
    iap->demonticPackEvent = event("DemonicContract");
    iap->bonusCoin1kEvent = event("BonusCoin1k");
    iap->bonusCoin3kEvent = event("BonusCoin3k");
    iap->bonusCoin10kEvent = event("BonusCoin10k");
    // The facade reaches its companions through these pointers. They share its object, so they
    // live and die with it.
    bridge->iap = iap;
    auto* gdpr = services->AddComponent<GDPRScript>();
    gdpr->testDeviceHashedIds = s.consentTestDeviceHashedIds;
    bridge->gdpr = gdpr;
    bridge->promo = services->AddComponent<PromotionManager>();
    eng::DontDestroyOnLoad(services);

    eng::GameObject* adsObj = eng::GameObject::Create("AdnetBridge");
    auto* ads = adsObj->AddComponent<AdsAdnetManager>();
    ads->adSdkKey = s.adSdkKey;
    ads->adUnitIdInter = s.adUnitIdInter;
    ads->adUnitIdReward = s.adUnitIdReward;
    ads->bannerAdUnitID = s.bannerAdUnitID;
    ads->appOpenId = s.appOpenId;
    ads->solarAppKey = s.solarAppKey;
    // The manager gets its key and unit ids before the facade is added and pointed at it.
    adsObj->AddComponent<AdnetBridge>()->adsAdnet = ads;

    eng::GameObject::Create("GameLoaderStart")->AddComponent<GameLoaderStart>();
    // Keeps a dispatcher that already exists, and in that case the visible flag passed here has no
    // effect.
    MainThreadDispatcher::initMainThreadDispatcher(false);
    // A static value, not one held by a component, so it applies to each later blocking probe,
    // whoever starts it.
    Brakko::TolmWebRequests::probeTimeoutSeconds = s.probeTimeoutSeconds;
}

