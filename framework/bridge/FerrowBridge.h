#pragma once
#include <string>

#include "engine/events/Callback.h"
#include "game/VosselCore/SceneSingleton.h"
#include "services/ServiceEvent.h"

// The framework's own service layer: a facade whose ad and purchase requests succeed at once,
// an empty purchase manager and an ad provider that is not implemented. Nothing in the game
// uses them (the casual menus reach the real services facade); they stay for scenes that want
// a stand-in that always says yes.
namespace VosselCore::Bridge {

class FerrowBridge : public SceneSingleton<FerrowBridge> {
public:
    // The stored int "CanShowAd", 1 when absent: the same switch as the services facade's.
    [[nodiscard]] int CanShowAd() const;
    void SetCanShowAd(int value);
    bool GetCoinRate = false;
    bool isHaveGDPR = false;

    void ShowBanner() {}
    void HideBanner() {}
    bool ShowInterestial() { return true; }
    // Invokes onCompleted at once; true.
    bool ShowRewarded(const ServiceEvent& onCompleted, const ServiceEvent& onFailed);
    bool ShowRewardedInterstitial(const ServiceEvent& onSuccess, const ServiceEvent& onFailed);
    // Invokes onSuccess at once.
    void PurchaseIAP(const std::string& sku, const ServiceEvent& onSuccess);
    // Logs "LogEvent: " + content.
    void LogEvent(const std::string& content);
    // Asks the platform to open an empty address.
    void RateGame();

private:
    void LoadAndShowCMP() {}
};

namespace IAP {
class InappPurchaseManager : public eng::Behaviour {
public:
    static inline const std::string keyInapp1 = "key_1";
    static inline const std::string keyInapp2 = "key_2";

private:
    struct Product {
        std::string key;
    };
};
}  // namespace IAP

namespace Ads {
class IAds {
public:
    virtual ~IAds() = default;
    virtual void Init() = 0;
    virtual void ShowAds() = 0;
};

class ITracking {
public:
    virtual ~ITracking() = default;
    virtual void InitTracking() = 0;
    virtual void Track() = 0;
};

// An ad provider that was never written: every operation throws.
class Odeeo : public eng::Behaviour, public IAds, public ITracking {
public:
    void Init() final;
    void ShowAds() final;
    void InitTracking() final;
    void Track() final;
};
}  // namespace Ads

}  // namespace VosselCore::Bridge
