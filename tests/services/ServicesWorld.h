#pragma once
#include <string>

#include "services/ServiceObjects.h"
#include "sdk/SdkHost.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/overlay/SdkOverlay.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"
#include "services/FerrowBridge.h"
#include "services/MainThreadDispatcher.h"
#include "tests/support/Pointer.h"
#include "tests/support/World.h"

// The services as Boot builds them, on simulated services that fill every ad quickly and
// answer consent at once. Tests change the settings before Build().
class ServicesWorld : public eng::test::World {
public:
    ServicesWorld() {
        MainThreadDispatcher::frameActions.Clear();
        sdk::SdkSettings s;
        s.consent.answer = "accept";
        s.ads.initDelay = 0.1;
        for (sdk::AdFormatSettings* f : {&s.ads.interstitial, &s.ads.rewarded, &s.ads.appOpen, &s.ads.banner}) {
            f->loadDelay = 0.2;
            f->fill = 1.0;
        }
        s.ads.rewarded.length = 3.0;
        s.ads.interstitial.length = s.ads.interstitial.closeAfter = 2.0;
        settings() = s;
    }

    static sdk::SdkSettings& settings() { return eng::Registry::Plain<sdk::SdkHost>().mutableSettings(); }
    static sdk::SdkHost& host() { return eng::Registry::Plain<sdk::SdkHost>(); }
    static sdk::AdMediation& mediation() { return eng::Registry::Plain<sdk::AdMediation>(); }
    static sdk::SdkOverlay& overlay() { return eng::Registry::Plain<sdk::SdkOverlay>(); }

    void Build() { BuildServiceObjects(); }
    // Builds the services and runs until consent is settled and every format has loaded.
    void StartAds() {
        Build();
        RunFor(2.f);
    }

    [[nodiscard]] FerrowBridge& bridge() const { return *FerrowBridge::Instance(); }
    [[nodiscard]] AdsAdnetManager& ads() const { return *AdnetBridge::instance()->adsAdnet; }

    // Taps the overlay's button with this label, the way a finger would; false when none shows.
    bool TapOverlay(const std::string& label) {
        eng::GameObject* button = overlay().ButtonObject(label);
        if (button == nullptr) return false;
        eng::test::Tap(*button);
        return true;
    }
    // Runs until the overlay offers this button (at most `seconds`), then taps it.
    bool WaitAndTap(const std::string& label, float seconds = 30.f) {
        const int64_t end = engine().clock().realMicros + static_cast<int64_t>(seconds * 1e6f);
        while (engine().clock().realMicros < end) {
            if (TapOverlay(label)) {
                RunFrames(2);
                return true;
            }
            RunFrames(1);
        }
        return false;
    }

    [[nodiscard]] int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log()) n += l.text == line;
        return n;
    }
};
