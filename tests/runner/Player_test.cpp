// The player's motion, the finger's drag and the camera's follow, at 60 frames per second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "tests/runner/RunnerWorld.h"
#include "tests/support/CaseName.h"
#include "tests/support/Pointer.h"

namespace {

using Lanekit::Runner::CameraManager;
using eng::Vector3;

class RunnerPlayer : public runner_test::RunnerWorld {
protected:
    float W() const { return static_cast<float>(eng::Screen::width()); }
    eng::Vector2 Middle() const { return {W() * 0.5f, eng::Screen::height() * 0.4f}; }
    // Puts the finger down and holds it still for `frames` more frames. The player may run
    // before the input manager in a frame, so it takes the press from the next frame on.
    void HoldFor(int frames) {
        eng::test::PressAt(finger_ = Middle());
        RunFrames(frames);
    }
    float Z() const { return player->transform().position().z; }

    eng::Vector2 finger_;
};

TEST_F(RunnerPlayer, StandsStillUntilPlayAndRunsOnlyWhileTheFingerIsHeld) {
    HoldFor(30);
    EXPECT_EQ(Z(), 0.f) << "no run before the play event";
    eng::test::ReleaseAt(finger_);
    Play();
    RunFrames(30);
    EXPECT_EQ(Z(), 0.f) << "no run without the finger";
    HoldFor(60);
    EXPECT_NEAR(player->Speed(), 10.f, 1e-4f) << "from rest to the default speed in one second";
    EXPECT_GT(Z(), 4.9f);
}

TEST_F(RunnerPlayer, LettingGoFromFullSpeedCoastsToAStopInHalfASecond) {
    Play();
    HoldFor(90);
    ASSERT_FLOAT_EQ(player->Speed(), 10.f);
    eng::test::ReleaseAt(finger_);  // the player still ran on the last frame's finger
    const float from = Z();
    RunFrames(29);
    EXPECT_GT(player->Speed(), 0.f);
    RunFrames(2);
    EXPECT_EQ(player->Speed(), 0.f);
    EXPECT_NEAR(Z() - from, 2.42f, 0.05f);  // about 2.5 units, taken frame by frame
    RunFrames(10);
    EXPECT_NEAR(Z() - from, 2.42f, 0.05f);
}

TEST_F(RunnerPlayer, SteersAtMostHalfItsForwardStepPerFrameAndOnlyWhileRunning) {
    Play();
    player->SetDeltaPosition(0.5f);  // target 1, from the lane's centre
    EXPECT_FLOAT_EQ(player->TargetPosition(), 1.f);
    player->CancelMovement();
    RunFrames(10);
    EXPECT_EQ(player->XPosition(), 0.f) << "standing still, the player does not steer";
    player->SetDeltaPosition(-0.5f);  // back to the centre
    HoldFor(90);
    ASSERT_FLOAT_EQ(player->Speed(), 10.f);
    ASSERT_EQ(player->XPosition(), 0.f);
    player->SetDeltaPosition(2.f);  // past the lane: 1
    EXPECT_FLOAT_EQ(player->TargetPosition(), 1.f);
    RunFrames(1);
    EXPECT_NEAR(player->XPosition(), 10.f / 60.f * 0.5f, 1e-5f);  // about 0.083
    const float x1 = player->XPosition();
    RunFrames(1);  // from now on the fraction of what is left is below the cap
    EXPECT_NEAR(player->XPosition(), x1 + (1.f - x1) * (10.f / 60.f * 0.5f), 1e-5f);
}

TEST_F(RunnerPlayer, ReleasingTheFingerStopsSteeringWhereThePlayerIs) {
    Play();
    HoldFor(60);
    player->SetDeltaPosition(0.5f);
    RunFrames(3);
    const float x = player->XPosition();
    ASSERT_GT(x, 0.f);
    ASSERT_LT(x, 1.f);
    eng::test::ReleaseAt(finger_);
    EXPECT_FLOAT_EQ(player->TargetPosition(), player->transform().localPosition().x);
    HoldFor(30);
    EXPECT_NEAR(player->XPosition(), player->TargetPosition(), 1e-5f) << "no drift towards the old target";
}

TEST_F(RunnerPlayer, GatesCannotPushTheTargetsBelowTheirFloors) {
    player->AdjustScale(-5.f);
    EXPECT_EQ(player->TargetScale(), (Vector3{0.1f, 0.1f, 0.1f}));
    player->AdjustSpeed(-100.f);
    EXPECT_EQ(player->TargetSpeed(), 0.f);
    Play();  // the reset restores both
    EXPECT_EQ(player->TargetScale(), (Vector3{1.f, 1.f, 1.f}));
    EXPECT_EQ(player->TargetSpeed(), 10.f);
    HoldFor(60);
    player->AdjustSpeed(-100.f);
    RunFrames(30);
    EXPECT_EQ(player->Speed(), 0.f) << "a target of 0 stops the player under a held finger";
}

TEST_F(RunnerPlayer, TheScaleClosesOnItsTargetAndTheTopRisesWithIt) {
    Play();
    player->AdjustScale(1.f);
    RunFrames(1);
    const float s1 = player->transform().localScale().y;
    EXPECT_NEAR(s1, 1.f + 2.f / 60.f, 1e-4f);  // a fraction dt x 2 of the way per frame
    RunFrames(300);
    EXPECT_NEAR(player->transform().localScale().y, 2.f, 1e-3f);
    EXPECT_NEAR(player->GetPlayerTop().y, player->transform().position().y + 1.f, 1e-3f);
}

// A drag across the whole width moves the sideways target by 3 (sensitivity 1.5, lane 2 wide).
TEST_F(RunnerPlayer, ASixthOfTheWidthMovesTheTargetHalfAUnitAndTheLaneBoundsIt) {
    Play();
    eng::test::PressAt({W() * 0.5f, 500.f});
    eng::test::MoveTo({W() * 0.5f + W() / 6.f, 500.f});
    EXPECT_NEAR(player->TargetPosition(), 0.5f, 1e-5f);
    eng::test::MoveTo({W() * 0.5f + W() / 6.f - W(), 500.f});  // a whole width back: 0.5 - 3, within the lane -1
    EXPECT_FLOAT_EQ(player->TargetPosition(), -1.f);
}

TEST_F(RunnerPlayer, ANewPressNeverJumpsTheTarget) {
    Play();
    eng::test::PressAt({100.f, 500.f});
    eng::test::MoveTo({100.f + W() / 6.f, 500.f});
    eng::test::ReleaseAt({100.f + W() / 6.f, 500.f});
    const float target = player->TargetPosition();
    eng::test::PressAt({W() - 50.f, 900.f});
    EXPECT_FLOAT_EQ(player->TargetPosition(), target);
}

// The play event counts as input for the input manager: the first press after Play still
// starts from where the finger goes down, not from where the pointer was (on Play).
TEST_F(RunnerPlayer, TheFirstPressJustAfterPlayDoesNotJump) {
    eng::test::TapAt({100.f, 300.f});  // the main menu's Play button
    Play();
    eng::test::PressAt({W() - 100.f, 900.f});
    EXPECT_EQ(player->TargetPosition(), 0.f);
    EXPECT_TRUE(player->HasInput());
}

struct CameraCase {
    CameraManager::CameraAnglePreset preset;
    Vector3 offset, lookAt;
};

class CameraPresets : public runner_test::RunnerWorld, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraPresets, StandAtThePlayersTopPlusTheOffsetAndLookAtTheTopPlusTheLookAtOffset) {
    const CameraCase c = GetParam();
    camera->m_CameraAnglePreset = c.preset;
    EXPECT_EQ(CameraManager::PresetOffset(c.preset), c.offset);
    EXPECT_EQ(CameraManager::PresetLookAtOffset(c.preset), c.lookAt);
    camera->m_Offset = {0.5f, 0.f, 0.f};
    RunFrames(1);
    const Vector3 top = player->GetPlayerTop();
    const Vector3 at = camera->transform().position();
    EXPECT_NEAR(at.x, top.x + c.offset.x + 0.5f, 1e-5f);
    EXPECT_NEAR(at.y, top.y + c.offset.y, 1e-5f);
    EXPECT_NEAR(at.z, top.z + c.offset.z, 1e-5f);
    const Vector3 look = top + c.lookAt - at;
    if (look.magnitude() > 1e-3f) {
        const Vector3 want = look.normalized();
        const Vector3 forward = camera->transform().forward();
        EXPECT_NEAR(forward.x, want.x, 1e-4f);
        EXPECT_NEAR(forward.y, want.y, 1e-4f);
        EXPECT_NEAR(forward.z, want.z, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CameraPresets,
    ::testing::Values(CameraCase{CameraManager::CameraAnglePreset::Behind, {0.f, 5.f, -9.f}, {0.f, 2.f, 6.f}},
                      CameraCase{CameraManager::CameraAnglePreset::Overhead, {0.f, 9.f, -5.f}, {0.f, 0.f, 4.f}},
                      CameraCase{CameraManager::CameraAnglePreset::Side, {5.f, 5.f, -8.f}, {-0.5f, 1.f, 2.f}},
                      CameraCase{CameraManager::CameraAnglePreset::FirstPerson, {0.f, 1.f, 0.f}, {0.f, 1.f, 2.f}},
                      CameraCase{CameraManager::CameraAnglePreset::Custom, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}}),
    [](const auto& info) { return "Preset" + std::to_string(static_cast<int>(info.param.preset)); });

using RunnerCamera = runner_test::RunnerWorld;

TEST_F(RunnerCamera, WithoutAPlayerTheCameraCentresOnOneAboveTheOrigin) {
    eng::DestroyImmediate(&player->gameObject());
    camera->m_CameraAnglePreset = CameraManager::CameraAnglePreset::Side;
    RunFrames(1);
    EXPECT_EQ(camera->transform().position(), (Vector3{5.f, 6.f, -8.f}));
}

TEST_F(RunnerCamera, SmoothingLagsSidewaysAndInHeightButNeverAlongTheTrack) {
    camera->m_SmoothCameraFollow = true;
    camera->transform().SetPosition({2.f, 0.f, -40.f});
    RunFrames(1);
    const float t = (1.f / 60.f) * 10.f;
    const Vector3 at = camera->transform().position();
    EXPECT_NEAR(at.x, 2.f - 2.f * t, 1e-3f);
    EXPECT_NEAR(at.y, 5.f * t, 1e-3f);
    EXPECT_EQ(at.z, -9.f);
}

TEST_F(RunnerCamera, ASecondCameraManagerRemovesItself) {
    eng::GameObject* c = eng::GameObject::Create("Camera2");
    c->AddComponent<CameraManager>();
    RunFrames(1);
    EXPECT_EQ(CameraManager::Instance(), camera);
    EXPECT_EQ(engine().Find("Camera2"), nullptr);
}

}  // namespace
