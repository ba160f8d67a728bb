// The framework's own service layer, which says yes to everything, and its unwritten provider.
#include <memory>
#include <stdexcept>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/bridge/FerrowBridge.h"
#include "tests/framework/CasualWorld.h"

namespace casual_test {
namespace {

using VosselCore::Bridge::FerrowBridge;

// No frame runs between the requests and the checks, so the callbacks have to fire inside the
// calls themselves.
TEST_F(CasualWorld, TheFrameworksOwnFacadeCompletesEveryRequestAtOnce) {
    FerrowBridge* bridge = FerrowBridge::instance();
    EXPECT_EQ(bridge->CanShowAd(), 1);
    bridge->SetCanShowAd(0);
    // The fallback passed here is 1, so a switch that was never written would fail the check
    // instead of passing as 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CanShowAd", 1), 0);  // the services facade's switch
    int completed = 0, failed = 0;
    auto done = std::make_shared<eng::Callback<>>(), fail = std::make_shared<eng::Callback<>>();
    done->AddListener([&] { ++completed; });
    fail->AddListener([&] { ++failed; });
    EXPECT_TRUE(bridge->ShowRewarded(done, fail));
    EXPECT_TRUE(bridge->ShowRewardedInterstitial(done, fail));
    bridge->PurchaseIAP("key_1", done);
    EXPECT_TRUE(bridge->ShowRewarded(nullptr, nullptr)) << "a request without an event completes too";
    // Two rewarded requests and one purchase share the same event, while the request with null
    // events adds nothing. They complete even though the ad switch was set to 0 above.
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(bridge->ShowInterestial());
    bridge->LogEvent("level_up");
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "LogEvent: level_up"));
    EXPECT_EQ(VosselCore::Bridge::IAP::InappPurchaseManager::keyInapp2, "key_2");
}

TEST_F(CasualWorld, TheUnwrittenAdProviderSaysSoWhenCalled) {
    auto* odeeo = eng::GameObject::Create("Ads")->AddComponent<VosselCore::Bridge::Ads::Odeeo>();
    // Each method must throw rather than return quietly, so a caller cannot mistake the provider
    // for a working one.
    EXPECT_THROW(odeeo->Init(), std::logic_error);
    EXPECT_THROW(odeeo->ShowAds(), std::logic_error);
    EXPECT_THROW(odeeo->InitTracking(), std::logic_error);
    EXPECT_THROW(odeeo->Track(), std::logic_error);
}

}  // namespace
}  // namespace casual_test
