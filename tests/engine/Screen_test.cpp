/*
 * Checks how the screen's size, orientation and safe area affect one another, by calling the
 * static setters and reading the getters back. The last test reads the result through a UI
 * component's rectangle.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/ui/SafeArea.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

class ScreenTest : public World {};

TEST_F(ScreenTest, StartsAsAPortraitPhone) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_GT(Screen::dpi(), 0.f);
}

TEST_F(ScreenTest, ResolutionSetsTheOrientationFromTheShape) {
    int changes = 0;
    Screen::changed().AddListener([&] { ++changes; });
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    // A new landscape shape keeps the landscape side already chosen and doesn't fall back to
    // LandscapeLeft.
    Screen::SetResolution(2400, 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Screen::SetResolution(1000, 1000);  // a square counts as landscape
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    // Zero and negative sizes are raised to 1.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    // Four size changes and one orientation change notify once each.
    EXPECT_EQ(changes, 5);
}

TEST_F(ScreenTest, TurningTheDeviceSwapsTheSizeAndTurnsTheInsets) {
    // A notch 100 high at the top and a home bar 50 high at the bottom.
    Screen::SetSafeArea(Rect::MinMaxRect(0, 50, 1080, 1820));
    // The 100 inset moves to the left edge and the 50 to the right, so x runs from 100 to 1920 -
    // 50 = 1870.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    // The top of the device is now on the left.
    EXPECT_EQ(Screen::safeArea(), Rect::MinMaxRect(100, 0, 1870, 1080));
    // The insets change sides: x runs from 50 to 1920 - 100 = 1820.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::safeArea(), Rect::MinMaxRect(50, 0, 1820, 1080));
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), Rect::MinMaxRect(0, 50, 1080, 1820));
    // Only switches autorotation on; the current orientation stays.
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::autorotate());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(ScreenTest, SafeAreaIsClippedToTheScreen) {
    // Given as position and size: the right edge 1990 is cut to 1080, and the top is -10 + 1000 =
    // 990.
    Screen::SetSafeArea({-10, -10, 2000, 1000});
    EXPECT_EQ(Screen::safeArea(), Rect::MinMaxRect(0, 0, 1080, 990));
}

TEST_F(ScreenTest, SafeAreaComponentFollowsTheSafeArea) {
    GameObject* canvas = eng::test::MakeCanvas();
    GameObject* safe = eng::test::MakeFill("Safe", canvas);
    safe->AddComponent<SafeArea>();
    EXPECT_EQ(eng::test::Rt(safe).screenRect(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSafeArea(Rect::MinMaxRect(0, 60, 1080, 1800));
    EXPECT_EQ(eng::test::Rt(safe).screenRect(), Rect::MinMaxRect(0, 60, 1080, 1800));
}

}  // namespace
