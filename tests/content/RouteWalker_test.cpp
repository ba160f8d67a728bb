// The walk to a screen gives up, naming what it waited for, when the menu it starts from never
// opens or the rating prompt over it never offers its close; it never waits without an end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/drive/ScreenRoutes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "screens/RateUs.h"
#include "tests/content/GameWorld.h"

namespace {

using content::drive::RouteWalker;

class RouteWalkerTest : public content_test::GameWorld {
protected:
    // Walks to the upgrades screen with `meddle` run before each frame; what the walk said, and
    // after how many seconds of game time.
    std::string WalkWhile(const std::function<void()>& meddle, float& took) {
        RouteWalker walker(*content::drive::FindRoute("upgrades"));
        const float start = eng::Time::time();
        for (int frame = 0; frame < 60 * 120 && !walker.done(); ++frame) {
            meddle();
            walker.BeforeFrame();
            RunFrames(1);
        }
        took = eng::Time::time() - start;
        return walker.failed() ? walker.problem() : walker.arrived() ? "arrived" : "still walking";
    }
};

TEST_F(RouteWalkerTest, AMenuThatNeverOpensStopsTheWalk) {
    float took = 0.f;
    EXPECT_EQ(WalkWhile([] {}, took), "the menu did not open");
    EXPECT_NEAR(took, RouteWalker::kMenuPatience, 0.5f);
}

TEST_F(RouteWalkerTest, ARatingPromptWithoutItsCloseStopsTheWalk) {
    // A third battle played and no prompt yet: the menu opens with the prompt over it.
    eng::PlayerPrefs::SetInt("Number Play", 3);
    eng::PlayerPrefs::SetInt("TutorialUpgrades", 1);
    Boot();
    ASSERT_TRUE(ui().screen(Screens::RateUs)->gameObject().activeInHierarchy());
    RateUs* rate = ui().screen(Screens::RateUs)->GetComponent<RateUs>();
    float took = 0.f;
    EXPECT_EQ(WalkWhile([rate] { rate->backBtn->SetActive(false); }, took), "the rating prompt did not close");
    EXPECT_NEAR(took, RouteWalker::kMenuPatience, 0.5f);
}

}  // namespace
