// The menu as a person sees it with a banner: the banner in its band under the bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/window/Picture.h"
#include "app/window/Window.h"
#include "content/Content.h"
#include "engine/scene/SceneManager.h"
#include "sdk/SdkHost.h"
#include "sdk/http/HttpClient.h"
#include "sdk/overlay/SdkOverlay.h"
#include "tests/support/World.h"

namespace {

class BannerPicture : public eng::test::World {};

TEST_F(BannerPicture, TheBannerSitsInItsBandUnderTheMenuBar) {
    content::RegisterContent();
    sdk::SdkSettings s;
    s.consent.answer = "accept";
    s.ads.appOpen.fill = 0.0;
    eng::Registry::Plain<sdk::SdkHost>().Configure(s, 1);
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::Simulated);  // the probe is answered here
    eng::SceneManager::LoadScene(content::kFirstScene);
    RunFor(3.f);
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::LoopbackOnly);
    ASSERT_TRUE(eng::Registry::Plain<sdk::SdkOverlay>().bannerShown());

    gorran::window::Picture picture;
    std::string error;
    ASSERT_TRUE(gorran::window::CaptureFrame(engine(), 1, picture, error)) << error;
    if (const char* out = std::getenv("GORRAN_PICTURE_DIR")) {
        gorran::window::WritePng(picture, std::string(out) + "/banner.png", error);
    }
    // 1080 x 1920: the banner (720 x 112 reference units, light) at the bottom centre, the
    // dark band beside it, the bar above both.
    const eng::Color32 banner = picture.At(540, 1920 - 56);
    const eng::Color32 band = picture.At(60, 1920 - 56);
    EXPECT_GT(banner.r, 200) << "the banner's strip";
    EXPECT_LT(band.r, 20) << "the band beside the banner";
}

}  // namespace
