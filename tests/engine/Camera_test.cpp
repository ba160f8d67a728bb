/*
 * Checks how a camera maps between world, viewport and screen space, and how the main camera and
 * the list of cameras are chosen. Viewport coordinates run from 0 to 1 and screen coordinates in
 * pixels, both from the bottom left, with z as the distance in front of the camera. The mapping
 * depends on the shared Screen size, which starts at 1080 x 1920 here and which some tests change
 * before they read the aspect. Expected points are worked out by hand or obtained by mapping there
 * and back.
 */
#include <cmath>
#include <string>
#include <utility>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

class CameraTest : public World {
protected:
    // The main camera tag is the default, so a test that needs a camera outside the choice of main
    // has to pass another tag.
    Camera* MakeCamera(const char* name, bool orthographic, const char* tag = Camera::kMainCameraTag) {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = orthographic;
        return cam;
    }
};

// Compares each component by itself, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The battle's fixed-width camera: orthographic size = screen height / width x 10 x 0.5.
TEST_F(CameraTest, FixedWidthOrthographicViewPutsTheEdgesFiveUnitsFromTheCentre) {
    struct Case {
        int w, h;
        float size;
    };
    for (const Case c : {Case{1080, 1920, 8.8888893f}, Case{1920, 1080, 2.8125f}}) {
        Screen::SetResolution(c.w, c.h);
        Camera* cam = MakeCamera("Battle Camera", true);
        cam->transform().SetPosition({3.f, 1.f, -10.f});
        // Half the width is this size times the aspect: (h / w x 5) x (w / h) = 5, whatever the
        // screen. At 1080 x 1920 the size is 8.889, at 1920 x 1080 it is 2.8125.
        cam->orthographicSize = static_cast<float>(c.h) / static_cast<float>(c.w) * 10.f * 0.5f;
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);

        const Vector3 left = cam->ViewportToWorldPoint({0.f, 0.5f, 0.f});
        const Vector3 right = cam->ViewportToWorldPoint({1.f, 0.5f, 0.f});
        const float half = (2.f * cam->orthographicSize * cam->aspect()) * 0.5f;
        // With the camera at x = 3, the edges lie at about -2 and 8.
        EXPECT_FLOAT_EQ(left.x, 3.f - half);
        EXPECT_FLOAT_EQ(right.x, 3.f + half);
        EXPECT_NEAR(half, 5.f, 1e-5f);
        EXPECT_FLOAT_EQ(left.y, 1.f);
        // A viewport z of 0 is the plane of the camera itself, so the point keeps the camera's z.
        EXPECT_FLOAT_EQ(left.z, -10.f);
        // The top edge is orthographicSize above the centre.
        EXPECT_NEAR(cam->ViewportToWorldPoint({0.5f, 1.f, 0.f}).y, 1.f + c.size, 1e-5f);
        // Removed at once, so that the next turn starts without this camera.
        DestroyImmediate(&cam->gameObject());
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenAndTheViewportRect) {
    Camera* cam = MakeCamera("Cam", true);
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.f / 1920.f);
    Screen::SetResolution(2000, 1000);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
    // Half of the 2000 pixel width is 1000, as much as the height, so the aspect becomes 1.
    cam->rect = {0.f, 0.f, 0.5f, 1.f};
    EXPECT_FLOAT_EQ(cam->aspect(), 1.f);
    EXPECT_EQ(cam->pixelWidth(), 1000);
    cam->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    // Goes back to the computed aspect, which is still 1 because the rect is unchanged.
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 1.f);
}

TEST_F(CameraTest, OrthographicScreenPointsMapLinearlyFromTheBottomLeft) {
    Camera* cam = MakeCamera("Cam", true);
    cam->orthographicSize = 8.f;
    cam->transform().SetPosition({0.f, 0.f, -10.f});
    // 1080 x 1920: 16 units high, 9 wide.
    ExpectNear(cam->WorldToScreenPoint({0.f, 0.f, 0.f}), {540.f, 960.f, 10.f}, 1e-3f);
    // At 120 pixels per unit, 4.5 units left and 8 down from the centre (540, 960) is the corner
    // (0, 0).
    ExpectNear(cam->WorldToScreenPoint({-4.5f, -8.f, 0.f}), {0.f, 0.f, 10.f}, 1e-3f);
    ExpectNear(cam->ScreenToWorldPoint({1080.f, 1920.f, 10.f}), {4.5f, 8.f, 0.f}, 1e-4f);
}

// One camera pose and a world point that must survive the trip to the screen and back.
struct RoundTrip {
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
};

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBackGivesThePoint) {
    const RoundTrip& p = GetParam();
    Camera* cam = MakeCamera("Cam", p.orthographic);
    // Both view sizes are set for every case: the orthographic cases use this one, the perspective
    // cases the field of view.
    cam->orthographicSize = 6.f;
    cam->fieldOfView = 60.f;
    cam->transform().SetPosition(p.cameraPosition);
    cam->transform().SetEulerAngles(p.cameraEuler);

    const Vector3 screen = cam->WorldToScreenPoint(p.world);
    // The z kept in the screen point is what makes the way back possible; x and y alone would fix
    // just a line.
    ExpectNear(cam->ScreenToWorldPoint(screen), p.world, 1e-3f);
    const Vector3 viewport = cam->WorldToViewportPoint(p.world);
    ExpectNear(cam->ViewportToWorldPoint(viewport), p.world, 1e-3f);
    // The tolerance is wider here because these are pixels, not world units.
    ExpectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-2f);
    // z is the distance in front of the camera along its forward axis.
    EXPECT_NEAR(screen.z, Vector3::Dot(p.world - p.cameraPosition, cam->transform().forward()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraRoundTrip,
                         ::testing::Values(RoundTrip{true, {0, 0, -10}, {0, 0, 0}, {1.5f, -2.f, 0.f}},
                                           RoundTrip{true, {3, 4, -10}, {0, 30, 0}, {-2.f, 7.f, 5.f}},
                                           RoundTrip{false, {0, 5, -9}, {20, 0, 0}, {0.5f, 2.f, 6.f}},
                                           RoundTrip{false, {5, 5, -8}, {25, -30, 0}, {-3.f, 1.f, 12.f}},
                                           RoundTrip{false, {0, 1, 0}, {0, 0, 0}, {0.2f, 1.1f, 2.f}}),
                         // "Perspective_TurnedX25_YMinus30": the projection and how the camera is turned.
                         [](const auto& info) {
                             // Test names have to be unique and free of punctuation, so the name
                             // is put together from the projection and the angles that are not
                             // zero. The second case becomes "Orthographic_TurnedY30".
                             const RoundTrip& p = info.param;
                             std::string name = p.orthographic ? "Orthographic" : "Perspective";
                             if (p.cameraEuler == Vector3{}) return name + "_Straight";
                             name += "_Turned";
                             // Empty before the first axis and "_" after it, so no separator
                             // follows "Turned" directly.
                             const char* sep = "";
                             for (auto [axis, angle] : {std::pair{"X", p.cameraEuler.x}, std::pair{"Y", p.cameraEuler.y},
                                                        std::pair{"Z", p.cameraEuler.z}}) {
                                 if (angle == 0.f) continue;
                                 name += sep + std::string(axis) + test::NumberName(angle);
                                 sep = "_";
                             }
                             return name;
                         });

TEST_F(CameraTest, PerspectiveProjectionUsesTheVerticalFieldOfView) {
    Camera* cam = MakeCamera("Cam", false);
    cam->fieldOfView = 90.f;  // tan(45) = 1: at depth d the view is 2d high
    Screen::SetResolution(1000, 1000);
    // At depth 4 the view reaches 4 units up and, on a square screen, 4 units sideways from the
    // axis.
    ExpectNear(cam->ViewportToWorldPoint({1.f, 1.f, 4.f}), {4.f, 4.f, 4.f}, 1e-4f);
    // 2 is half of the 4 units to the edge, so x lies at 0.5 + 0.25 and y at 0.5 - 0.25.
    ExpectNear(cam->WorldToViewportPoint({2.f, -2.f, 4.f}), {0.75f, 0.25f, 4.f}, 1e-5f);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
    Camera* cam = MakeCamera("Cam", false);
    cam->transform().SetPosition({1.f, 2.f, -5.f});
    cam->transform().SetEulerAngles({10.f, 20.f, 0.f});
    const Vector3 screen{300.f, 1500.f, 0.f};
    const Ray ray = cam->ScreenPointToRay(screen);
    // The distance is measured along the forward axis, since a ray away from the centre starts
    // further than that from the camera's position.
    EXPECT_NEAR(Vector3::Dot(ray.origin - cam->transform().position(), cam->transform().forward()), cam->nearClipPlane, 1e-4f);
    // The point seen at that pixel 7 units out lies on the ray.
    const Vector3 far = cam->ScreenToWorldPoint({screen.x, screen.y, 7.f});
    const Vector3 toFar = far - ray.origin;
    // A zero cross product shows that the two are parallel, but also holds for opposite
    // directions; the dot product below rules those out.
    EXPECT_NEAR(Vector3::Cross(toFar.normalized(), ray.direction).magnitude(), 0.f, 1e-4f);
    EXPECT_GT(Vector3::Dot(toFar, ray.direction), 0.f);

    // The centre ray looks straight ahead.
    const Ray centre = cam->ScreenPointToRay({540.f, 960.f, 0.f});
    ExpectNear(centre.direction, cam->transform().forward(), 1e-5f);

    // Without perspective the rays are parallel: the direction is forward for this off-centre
    // pixel too, and the pixel moves the origin across the near plane.
    cam->orthographic = true;
    const Ray ortho = cam->ScreenPointToRay(screen);
    ExpectNear(ortho.direction, cam->transform().forward(), 1e-5f);
    ExpectNear(ortho.origin, cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClipPlane}), 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
    // With no camera at all, main is null.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Untagged", true, "Untagged");
    Camera* first = MakeCamera("First", true);
    Camera* second = MakeCamera("Second", true);
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Re-enabling keeps creation order, not enabling order.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);

    // Deactivating the object takes the camera out just as disabling the component does.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // Tags count as they are at the time of the call, so changing one on a live camera takes
    // effect at once.
    second->gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
    untagged->gameObject().tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), untagged);

    Destroy(&untagged->gameObject());
    // A destroyed camera drops out immediately, before any frame has run.
    EXPECT_EQ(Camera::main(), nullptr);
    RunFrames(1);
    // The one left is second: first is inactive and untagged is destroyed. This list, unlike main,
    // does not ask for the tag.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
    Camera* a = MakeCamera("A", true);
    Camera* b = MakeCamera("B", true);
    Camera* c = MakeCamera("C", true);
    a->depth = 1.f;
    b->depth = -1.f;
    c->depth = 1.f;
    // Lowest depth first; a and c share depth 1 and stay in the order of their creation.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
}

}  // namespace
