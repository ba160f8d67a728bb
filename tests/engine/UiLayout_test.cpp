/*
 * Checks how rectangles follow from anchors, pivot, position and size, and how canvases map layout
 * units to pixels and world space. Two tables drive the parameterized cases, one for placement and
 * one for scale factors; the remaining cases change a live hierarchy and read it back. No frame is
 * run anywhere here, so each getter must reflect earlier setter calls, parent changes and screen
 * resizes at once. Screen rectangles are x, y, width, height from the bottom-left corner, on a
 * 1080 x 1920 screen unless a case sets another resolution.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::ExpectRect;
using eng::test::MakeCanvas;
using eng::test::MakeFill;
using eng::test::MakeRect;
using eng::test::Rt;
using eng::test::World;

namespace {


// One row of the placement table. The size is the anchor span plus sizeDelta, and the pivot point
// lies at the matching point of the anchor span plus anchoredPosition. CentredMoved, for instance,
// has no span, so it is 200 x 100 with its pivot at (540 + 30, 960 - 40), which puts its corner at
// (470, 870).
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;  // expected, on a 1080 x 1920 screen, the parent filling it
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Placement. Failures then show the row's name rather than the raw bytes of the
// struct.
void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

// Table-driven cases need a fixture with WithParamInterface, and GoogleTest doesn't let TEST_F and
// TEST_P share a suite, hence the separate UiLayout fixture further down.
class RectLayout : public World, public ::testing::WithParamInterface<Placement> {};

TEST_P(RectLayout, PlacesTheRectangleFromAnchorsPivotPositionAndSize) {
    const Placement& c = GetParam();
    GameObject* canvas = MakeCanvas();
    // The panel fills the canvas, so the item is laid out one level below the root while its
    // parent rectangle still equals the screen.
    GameObject* panel = MakeFill("Panel", canvas);
    GameObject* item = GameObject::Create<RectTransform>("Item", &panel->transform());
    RectTransform& rt = Rt(item);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);

    ExpectRect(rt.screenRect(), c.screen.x, c.screen.y, c.screen.width, c.screen.height);
    // The local rectangle is relative to the pivot.
    ExpectRect(rt.rect(), -c.pivot.x * c.screen.width, -c.pivot.y * c.screen.height, c.screen.width, c.screen.height);
    // The position must read back exactly as set, whatever the anchors, pivot and size of the row.
    EXPECT_EQ(rt.anchoredPosition(), c.anchoredPosition);
    // An overlay canvas's world space is screen pixels: the object sits at its pivot.
    const Vector3 world = rt.position();
    EXPECT_NEAR(world.x, c.screen.x + c.pivot.x * c.screen.width, 1e-3f);
    EXPECT_NEAR(world.y, c.screen.y + c.pivot.y * c.screen.height, 1e-3f);
}

// Stretched rows are the least obvious. StretchedWithMargins spans the whole screen, so a
// sizeDelta of (-40, -60) leaves 1040 x 1860, centred with margins of 20 and 30.
// SpanWithCornerPivot spans x 270 to 810 and y 480 to 1440; its size is 540 + 10 by 960 + 10, and
// its top-left pivot lands at (275, 1435), so y = 1435 - 970 = 465. The lambda turns each name
// into a test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RectLayout,
    ::testing::Values(
        Placement{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        Placement{"CentredMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -40}, {200, 100}, {470, 870, 200, 100}},
        Placement{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        Placement{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
        Placement{"TopRightAnchorCentrePivot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1030, 1895, 100, 50}},
        Placement{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 1040, 1860}},
        Placement{"StretchedWidthBottomPivot", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 100}, {0, 970, 1080, 100}},
        Placement{"SpanWithCornerPivot", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 1}, {5, -5}, {10, 10}, {275, 465, 550, 970}}),
    [](const auto& info) { return std::string(info.param.name); });

class UiLayout : public World {};

TEST_F(UiLayout, NestedRectanglesLayOutFromTheirParentsRectangle) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = GameObject::Create<RectTransform>("Box", &canvas->transform());
    RectTransform& b = Rt(box);
    b.SetAnchors({0, 0}, {0, 0});
    b.SetPivot({0, 0});
    b.SetSizeDelta({400, 300});
    b.SetAnchoredPosition({100, 200});
    ExpectRect(b.screenRect(), 100, 200, 400, 300);

    GameObject* corner = GameObject::Create<RectTransform>("Corner", &box->transform());
    RectTransform& c = Rt(corner);
    // Anchor and pivot both sit at the box's top-right corner, (500, 500) on screen, so the 50 x
    // 50 child starts at (450, 450).
    c.SetAnchors({1, 1}, {1, 1});
    c.SetPivot({1, 1});
    c.SetSizeDelta({50, 50});
    c.SetAnchoredPosition({0, 0});
    ExpectRect(c.screenRect(), 450, 450, 50, 50);

    GameObject* inset = GameObject::Create<RectTransform>("Inset", &box->transform());
    RectTransform& i = Rt(inset);
    i.SetAnchors({0, 0}, {1, 1});
    // The offsets are distances from the anchor corners to the rectangle's own corners, so
    // upper-right margins are negative. They fix position and size together: x runs from 110 to
    // 490 and y from 210 to 480.
    i.SetOffsetMin({10, 10});
    i.SetOffsetMax({-10, -20});
    ExpectRect(i.screenRect(), 110, 210, 380, 270);
    EXPECT_EQ(i.offsetMin(), (Vector2{10, 10}));
    EXPECT_EQ(i.offsetMax(), (Vector2{-10, -20}));

    // Growing the box carries both children along at once.
    b.SetSizeDelta({600, 400});
    ExpectRect(c.screenRect(), 650, 550, 50, 50);
    ExpectRect(i.screenRect(), 110, 210, 580, 370);
}

TEST_F(UiLayout, ANewRectangleSitsAtItsAnchorsWhateverTheParentsPivot) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeRect("Box", canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
    // The box keeps its anchored position, so its lower-left corner moves to the screen centre,
    // (540, 960). The child's anchor is then the box's centre, (740, 1060), which no longer
    // coincides with the box's pivot.
    Rt(box).SetPivot({0, 0});
    GameObject* child = GameObject::Create<RectTransform>("Child", &box->transform());
    EXPECT_EQ(Rt(child).anchoredPosition(), (Vector2{0, 0}));
    ExpectRect(Rt(child).screenRect(), 540 + 200 - 50, 960 + 100 - 50, 100, 100);
}

TEST_F(UiLayout, ChangingAnchorsOrPivotKeepsTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeRect("Item", canvas, {0.5f, 0.5f}, {10, 20}, {100, 100});
    RectTransform& rt = Rt(item);
    // The stored position stays and the rectangle jumps: the centre pivot now lies (10, 20) from
    // the screen's lower-left corner, so the left edge is 10 - 50 = -40, partly off screen.
    rt.SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{10, 20}));
    ExpectRect(rt.screenRect(), -40, -30, 100, 100);
    rt.SetPivot({0, 0});
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{10, 20}));
    ExpectRect(rt.screenRect(), 10, 20, 100, 100);
}

TEST_F(UiLayout, MovingInWorldSpaceMovesTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* coin = MakeRect("Coin", canvas, {1, 1}, {-100, -100}, {40, 40});
    RectTransform& rt = Rt(coin);
    // Tweens move UI objects by world (here: screen) position.
    rt.SetPosition({540, 960, 0});
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-540, -960}));
    // Local position and anchored position have different origins but the same units, so a step of
    // 5 in one is a step of 5 in the other.
    rt.SetLocalPosition(rt.localPosition() + Vector3{5, 0, 0});
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-535, -960}));
    rt.SetAnchoredPosition({-100, -100});
    EXPECT_EQ(rt.position(), (Vector3{980, 1820, 0}));
}

TEST_F(UiLayout, ScreenResizeKeepsCornerAnchoredObjectsAtTheirCorners) {
    GameObject* canvas = MakeCanvas();
    GameObject* corner = GameObject::Create<RectTransform>("Corner", &canvas->transform());
    RectTransform& rt = Rt(corner);
    rt.SetAnchors({1, 0}, {1, 0});
    rt.SetPivot({1, 0});
    rt.SetSizeDelta({100, 60});
    rt.SetAnchoredPosition({-20, 30});
    GameObject* bar = MakeFill("Bar", canvas);
    Rt(bar).SetAnchors({0, 1}, {1, 1});
    Rt(bar).SetPivot({0.5f, 1});
    Rt(bar).SetSizeDelta({0, 150});

    // Anchors are fractions of the parent, so they move with the new size while the stored offsets
    // stay. The corner object's right edge is at 1920 - 20 = 1900, hence x = 1800; the bar spans
    // the new width and hangs from the top, at 1080 - 150 = 930.
    Screen::SetResolution(1920, 1080);
    ExpectRect(rt.screenRect(), 1800, 30, 100, 60);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-20, 30}));
    ExpectRect(Rt(bar).screenRect(), 0, 930, 1920, 150);
}

TEST_F(UiLayout, ReparentingKeepsTheWorldPositionOrTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* left = MakeRect("Left", canvas, {0, 0.5f}, {200, 0}, {300, 300});
    GameObject* right = MakeRect("Right", canvas, {1, 0.5f}, {-200, 0}, {300, 300});
    GameObject* item = MakeRect("Item", left, {0.5f, 0.5f}, {10, 0}, {50, 50});
    RectTransform& rt = Rt(item);
    const Vector3 world = rt.position();

    // With true the world position wins and the anchored position is recomputed. The item stands
    // at x = 200 + 10 = 210 and the new parent's centre is at 1080 - 200 = 880, so the result is
    // 210 - 880 = -670.
    rt.SetParent(&right->transform(), true);
    EXPECT_EQ(rt.position(), world);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{210 - 880, 0}));

    // With false the -670 is kept and measured from the left parent's centre instead, so the item
    // moves to x = 200 - 670 = -470.
    rt.SetParent(&left->transform(), false);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-670, 0}));
    EXPECT_EQ(rt.position(), (Vector3{200 - 670, 960, 0}));
}

TEST_F(UiLayout, SizeAndEdgeHelpers) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
    GameObject* item = GameObject::Create<RectTransform>("Item", &panel->transform());
    RectTransform& rt = Rt(item);
    // These anchors span half the panel's width and all of its height, 200 x 400. Asking for 150 x
    // 300 therefore has to store the difference, (-50, -100), as sizeDelta.
    rt.SetAnchors({0, 0}, {0.5f, 1});
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    EXPECT_EQ(rt.sizeDelta(), (Vector2{-50, -100}));
    EXPECT_EQ(rt.rect().size(), (Vector2{150, 300}));

    // The inset counts from the panel's own edge, whatever the earlier anchors. The panel covers x
    // 340 to 740 and y 760 to 1160, so the item starts at x = 350 and its top edge is at 1140.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 80);
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 60);
    ExpectRect(rt.screenRect(), 340 + 10, 1160 - 20 - 60, 80, 60);
}

TEST_F(UiLayout, ScaledCanvasRootIsTheScreenDividedByTheScaleFactor) {
    // Both axes are twice the reference resolution, so the factor is 2 whatever the match value.
    Screen::SetResolution(2160, 3840);
    GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.f);
    EXPECT_EQ(Rt(canvas).rect().size(), (Vector2{1080, 1920}));
    GameObject* item = MakeRect("Item", canvas, {0, 0}, {50, 50}, {100, 100});
    // Layout units are 2 pixels each.
    ExpectRect(Rt(item).screenRect(), 0, 0, 200, 200);
    // Matching the height on a wider screen keeps the layout height.
    scaler->SetMatchWidthOrHeight(1.f);
    // The height equals the reference height, so the factor is 1920 / 1920 = 1 and the extra width
    // becomes layout room, 1440 units. Matching the width would give 1440 / 1080 instead.
    Screen::SetResolution(1440, 1920);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.f);
    EXPECT_EQ(Rt(canvas).rect().size(), (Vector2{1440, 1920}));
}

TEST_F(UiLayout, CameraCanvasPutsItsCentreAtTheCameraViewCentre) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.f;
    GameObject* canvas = MakeCanvas();
    auto* c = canvas->GetComponent<Canvas>();
    c->worldCamera = cam;
    // The camera stands at z = -10, so a distance of 10 puts the canvas plane at z = 0.
    c->planeDistance = 10.f;
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);

    GameObject* centre = MakeRect("Centre", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    GameObject* top = MakeRect("Top", canvas, {0.5f, 1}, {0, 0}, {100, 100});
    const Vector3 a = Rt(centre).position();
    const Vector3 b = Rt(top).position();
    EXPECT_NEAR(a.x, 0, 1e-4f);
    EXPECT_NEAR(a.y, 0, 1e-4f);
    // An orthographic size is half the view height, so the top edge of the canvas lies 5 world
    // units above its centre.
    EXPECT_NEAR(b.y, 5, 1e-4f);
    // Screen rectangles are still pixels.
    ExpectRect(Rt(centre).screenRect(), 490, 910, 100, 100);
}

// One row of the scale table. Only the fields that the mode uses affect the expected value:
// matchValue matters for MatchWidthOrHeight alone, and the constant modes ignore both resolutions.
struct ScaleCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchValue;
    Vector2 screen;
    Vector2 reference;
    float expected;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScalerFactor : public World, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalerFactor, ComputesTheScaleFactor) {
    const ScaleCase& c = GetParam();
    GameObject* canvas = MakeCanvas();
    auto* s = canvas->AddComponent<CanvasScaler>();
    s->SetUiScaleMode(c.mode);
    s->SetScreenMatchMode(c.match);
    s->SetMatchWidthOrHeight(c.matchValue);
    s->SetReferenceResolution(c.reference);
    // Set for every row, but it must only count under ConstantPixelSize; the 2 expected by
    // TwiceTheReference comes from the resolution ratio.
    s->SetScaleFactor(2.f);
    // The screen size is passed in, so the real resolution stays untouched. The 420 is the
    // dots-per-inch value and shows only in the ConstantPhysicalSize row, as 420 / 72, about 5.83.
    EXPECT_NEAR(s->ComputeScaleFactor(c.screen, 420.f), c.expected, 1e-4f);
}

using SM = CanvasScaler::ScaleMode;
using MM = CanvasScaler::ScreenMatchMode;
// Most rows compare a 1080 x 1920 screen with an 800 x 600 reference, giving ratios of 1.35 for
// width and 3.2 for height. Expand takes the smaller and Shrink the larger. MatchHalf gives
// sqrt(1.35 x 3.2) = 2.078, where a plain average would give 2.275. In RotatedHalf the ratios are
// reciprocals, 1.78 and 0.5625, so they cancel to 1. A match value of 2 behaves like 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ScalerFactor,
    ::testing::Values(
        ScaleCase{"SameAsReference", SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0.3f, {1080, 1920}, {1080, 1920}, 1.f},
        ScaleCase{"TwiceTheReference", SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0.f, {2160, 3840}, {1080, 1920}, 2.f},
        ScaleCase{"MatchWidth", SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0.f, {1080, 1920}, {800, 600}, 1.35f},
        ScaleCase{"MatchHeight", SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 1.f, {1080, 1920}, {800, 600}, 3.2f},
        // Halfway in log space: the geometric mean of 1.35 and 3.2.
        ScaleCase{"MatchHalf", SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0.5f, {1080, 1920}, {800, 600}, 2.0784609f},
        ScaleCase{"RotatedHalf", SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0.5f, {1920, 1080}, {1080, 1920}, 1.f},
        ScaleCase{"MatchClampedAboveOne", SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 2.f, {1080, 1920}, {800, 600}, 3.2f},
        ScaleCase{"Expand", SM::ScaleWithScreenSize, MM::Expand, 0.f, {1080, 1920}, {800, 600}, 1.35f},
        ScaleCase{"Shrink", SM::ScaleWithScreenSize, MM::Shrink, 0.f, {1080, 1920}, {800, 600}, 3.2f},
        ScaleCase{"ConstantPixelSize", SM::ConstantPixelSize, MM::MatchWidthOrHeight, 0.f, {1080, 1920}, {800, 600}, 2.f},
        ScaleCase{"ConstantPhysicalPoints", SM::ConstantPhysicalSize, MM::MatchWidthOrHeight, 0.f, {1080, 1920}, {800, 600}, 420.f / 72.f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
