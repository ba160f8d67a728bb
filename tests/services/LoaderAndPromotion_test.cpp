// The scene loader on test scenes, the cross-promotion button, and events the game did not ask for.
#include <string>

#include "engine/app/Application.h"
#include "engine/app/GUI.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneManager.h"
#include "services/GameLoaderStart.h"
#include "services/PromotionManager.h"
#include "tests/support/CaseName.h"
#include "tests/services/ServicesWorld.h"

namespace {

// Registers the scene with a marker object in it. Finding the marker is how the tests know that
// the scene has arrived.
class Loader : public ServicesWorld {
protected:
    Loader() {
        eng::SceneManager::Register("SampleScene", [] { eng::GameObject::Create("SampleMarker"); });
    }
};

TEST_F(Loader, LoadingToMenuTriesTheStartUpAdOnlyOnceTheSceneHasLoaded) {
    StartAds();
    GameLoaderStart* loader = GameLoaderStart::instance();
    ASSERT_NE(loader, nullptr);
    // Counted after the ads have started, so that attempts made by then are left out and only the
    // loader's own is measured.
    const int before = host().CountCalls("ads.Show APPOPEN");
    loader->StartRoutine(loader->LoadingToMenu());
    // Starting the routine must not try the ad at once; it has to wait for frames to load the
    // scene.
    EXPECT_EQ(host().CountCalls("ads.Show APPOPEN"), before);
    int frames = 0;
    // Ends at the first attempt, or after 60 frames if none comes. The check inside catches an
    // attempt made in a frame where the marker is still missing, and the count after the loop
    // demands exactly one.
    while (host().CountCalls("ads.Show APPOPEN") == before && frames++ < 60) {
        RunFrames(1);
        // No attempt while the scene has not arrived.
        if (engine().Find("SampleMarker") == nullptr) {
            EXPECT_EQ(host().CountCalls("ads.Show APPOPEN"), before);
        }
    }
    EXPECT_EQ(host().CountCalls("ads.Show APPOPEN"), before + 1);
    EXPECT_NE(engine().Find("SampleMarker"), nullptr);
    EXPECT_EQ(GameLoaderStart::instance(), loader);  // it survived the load
}

TEST_F(Loader, ASecondLoaderDestroysItselfAtItsFirstFrame) {
    Build();
    RunFrames(1);
    GameLoaderStart* first = GameLoaderStart::instance();
    // A Ref, taken while the copy lives: once it is freed a raw pointer has nothing left to read.
    const eng::Ref<eng::GameObject> copy = eng::GameObject::Create("Loader copy");
    copy->AddComponent<GameLoaderStart>();
    // Gives the copy its first frame, where it finds that a loader exists, and time to be freed.
    // The Ref then reads as false, and the shared instance is still the first loader.
    RunFrames(2);
    EXPECT_EQ(GameLoaderStart::instance(), first);
    EXPECT_FALSE(copy);
}

struct CornerCase {
    CrossPromotionPosition position;
    float x, y;
};

// Needs no engine world: the corner is worked out from the button size, the position and the
// screen size passed in.
class Corner : public ::testing::TestWithParam<CornerCase> {};

const char* CornerName(CrossPromotionPosition position) {
    switch (position) {
        case CrossPromotionPosition::TopLeft: return "TopLeft";
        case CrossPromotionPosition::BottomLeft: return "BottomLeft";
        case CrossPromotionPosition::TopRight: return "TopRight";
        case CrossPromotionPosition::BottomRight: return "BottomRight";
    }
    // Reached only by a value outside the four corners.
    return "Unknown";
}

// Coordinates run from the top left. On a 1080 by 1920 screen with a 100 by 50 button, the
// right-hand x is 1080 - 100 - 10 = 970 and the lower y is 1920 - 50 - 10 = 1860; the left and top
// values are the inset of 10 itself.
TEST_P(Corner, TheButtonSitsTenPixelsInFromItsCorner) {
    PromotionManager promo;
    promo.size = {100.f, 50.f};
    promo.position = GetParam().position;
    const eng::Vector2 at = promo.Corner(1080.f, 1920.f);
    EXPECT_EQ(at.x, GetParam().x);
    EXPECT_EQ(at.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Corners, Corner,
                         ::testing::Values(CornerCase{CrossPromotionPosition::TopLeft, 10.f, 10.f},
                                           CornerCase{CrossPromotionPosition::BottomLeft, 10.f, 1860.f},
                                           CornerCase{CrossPromotionPosition::TopRight, 970.f, 10.f},
                                           CornerCase{CrossPromotionPosition::BottomRight, 970.f, 1860.f}),
                         [](const auto& info) { return std::string(CornerName(info.param.position)); });

TEST_F(ServicesWorld, ThePromotionButtonKeepsTheSharedSkinAndOpensItsPage) {
    Build();
    RunFrames(1);
    PromotionManager& promo = *bridge().promo;
    promo.CrossPromotionUrl = "https://example.com/other-game";
    // The button is drawn with a texture of its own. The skin is shared by everything drawn
    // through GUI, so its background must be empty again after each draw, which is checked after a
    // plain frame and after the one with the press.
    promo.TextureLoaded = eng::CreateAsset<eng::Texture2D>();
    promo.ShowPromotion();
    RunFrames(1);
    EXPECT_FALSE(eng::GUI::skin().button.normal.background);
    // The press takes effect while the next frame draws the button, so that frame has to run
    // before the opened address and the log are read.
    engine().Get<eng::GUISystem>().PressAt({20.f, 20.f});
    RunFrames(1);
    EXPECT_EQ(eng::Application::openedURLs().back(), "https://example.com/other-game");
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event click_cross_promotion"));
    EXPECT_FALSE(eng::GUI::skin().button.normal.background);
}

TEST_F(ServicesWorld, EventsForAnotherAdUnitAndARewardForNoShownAdGrantNothing) {
    StartAds();
    int completed = 0;
    auto e = std::make_shared<eng::Callback<>>();
    e->AddListener([&] { ++completed; });
    // A completion callback is waiting, so a reward granted by mistake would be counted and not
    // pass unnoticed.
    ads().rvCompletetd = e;
    // Three events in turn: a reward for an unknown unit, a reward for the game's own unit with no
    // ad shown, and a close with no ad shown. Each leaves one warning, in this order, and the two
    // frames afterwards give a delayed grant the chance to appear.
    mediation().OnAdReceivedRewardEvent.Invoke("ffffffffffffffff", sdk::Reward{}, sdk::AdInfo{});
    mediation().OnAdReceivedRewardEvent.Invoke(ads().adUnitIdReward, sdk::Reward{}, sdk::AdInfo{});
    mediation().Rewarded.OnAdHiddenEvent.Invoke(ads().adUnitIdReward, sdk::AdInfo{});
    RunFrames(2);
    EXPECT_EQ(completed, 0);
    const auto warnings = Lines(eng::LogLevel::Warning);
    // An ASSERT, since the lines below index three entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "Ad event 'reward received' for unknown ad unit 'ffffffffffffffff': ignored");
    EXPECT_EQ(warnings[1], "Reward received for no rewarded ad shown: nothing granted");
    EXPECT_EQ(warnings[2], "Rewarded ad closed that this game did not show: ignored");
}

TEST_F(ServicesWorld, AMissingCompanionIsNamedAndNothingBreaks) {
    eng::GameObject* lone = eng::GameObject::Create("Lone facade");
    auto* facade = lone->AddComponent<FerrowBridge>();
    // The first frame reports the missing consent script, so this error comes ahead of those from
    // the calls below. Each call then adds its own, which fixes the order of the first four.
    RunFrames(1);
    facade->LogEvent("Play_Level_1");
    facade->PurchaseIAP("Gorran_Lucky_399", nullptr);
    // With no ad bridge the answer is false at once, and the null callbacks passed here are
    // accepted.
    EXPECT_FALSE(facade->ShowRewarded(nullptr, nullptr));
    const auto errors = Lines(eng::LogLevel::Error);
    // At least four, not exactly four: further errors may follow, but the first four must be
    // these.
    ASSERT_GE(errors.size(), 4u);
    EXPECT_EQ(errors[0], "FerrowBridge: no GDPRScript beside it: consent is not asked and ads do not start");
    EXPECT_EQ(errors[1], "FerrowBridge: no AnalyticsManager beside it; event not logged: Play_Level_1");
    EXPECT_EQ(errors[2], "FerrowBridge.PurchaseIAP: no InAppPurchaseManager beside it");
    EXPECT_EQ(errors[3], "FerrowBridge.ShowRewarded: no AdnetBridge in the run");
}

}  // namespace
