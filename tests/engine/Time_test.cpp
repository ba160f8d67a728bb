/*
 * Checks the clocks that scripts read through Time, by running frames and comparing what a probe
 * component saw inside its hooks with the expected steps and sums. The fixture puts one probe into
 * the world before the first frame; it appends a reading per Update and per FixedUpdate, so the
 * vector sizes double as call counts. Time is counted in whole microseconds, which decides on
 * which frame a physics step falls due.
 */
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

struct Reading {
    float deltaTime, time, unscaledDeltaTime, fixedTime;
    int frame;
};

class Clocks : public Behaviour {
public:
    std::vector<Reading> updates, fixeds;

protected:
    void Update() override { updates.push_back(Read()); }
    void FixedUpdate() override { fixeds.push_back(Read()); }

private:
    // Both hooks read through the same calls, so a difference between their readings comes from
    // the clock the engine presents during each hook.
    static Reading Read() {
        // Aggregate initialisation: the order here must match the order of the fields in Reading.
        return {Time::deltaTime(), Time::time(), Time::unscaledDeltaTime(), Time::fixedTime(), Time::frameCount()};
    }
};

class TimeTest : public World {
protected:
    TimeTest() { clocks = GameObject::Create("clocks")->AddComponent<Clocks>(); }
    Clocks* clocks = nullptr;
};

TEST_F(TimeTest, FixedUpdateReadsThePhysicsStep) {
    RunFrames(6);  // 0.1 s: five steps
    ASSERT_EQ(clocks->fixeds.size(), 5u);
    for (size_t i = 0; i < clocks->fixeds.size(); ++i) {
        EXPECT_FLOAT_EQ(clocks->fixeds[i].deltaTime, 0.02f);
        // A step reads the time at its own end: the first sees 0.02, the fifth 0.1.
        EXPECT_FLOAT_EQ(clocks->fixeds[i].time, 0.02f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(clocks->fixeds[i].fixedTime, clocks->fixeds[i].time);
    }
    // The frame's own hooks read the frame again.
    ASSERT_EQ(clocks->updates.size(), 6u);
    // Clocks count whole microseconds: a 1/60 s frame is 16667 us.
    EXPECT_NEAR(clocks->updates[5].deltaTime, 1.f / 60.f, 1e-6f);
    EXPECT_NEAR(clocks->updates[5].time, 0.1f, 1e-4f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeTest, OneSecondHoldsFiftyPhysicsSteps) {
    // 60 frames make 1,000,020 us, which holds 50 steps of 20,000 us with 20 us left over.
    RunFrames(60);
    EXPECT_EQ(clocks->fixeds.size(), 50u);
    EXPECT_EQ(Time::clock().physicsSteps, 50);
}

TEST_F(TimeTest, LongFrameRunsEveryDueStep) {
    engine().Tick(0.25f);
    // 250,000 us hold 12 whole steps; the remaining 10,000 us are too short for a thirteenth.
    EXPECT_EQ(clocks->fixeds.size(), 12u);
    EXPECT_FLOAT_EQ(clocks->updates.back().deltaTime, 0.25f);
}

TEST_F(TimeTest, TimeScaleZeroStopsGameTimeAndPhysicsButNotRealTime) {
    RunFrames(3);
    const float gameBefore = Time::time();
    const float realBefore = Time::unscaledTime();
    const size_t steps = clocks->fixeds.size();
    Time::SetTimeScale(0.f);
    RunFrames(30);
    EXPECT_EQ(Time::time(), gameBefore);
    EXPECT_EQ(clocks->fixeds.size(), steps);
    EXPECT_EQ(clocks->updates.back().deltaTime, 0.f);
    EXPECT_NEAR(clocks->updates.back().unscaledDeltaTime, 1.f / 60.f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime() - realBefore, 0.5f, 1e-3f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), Time::unscaledTime(), 1e-6f);
    EXPECT_EQ(Time::frameCount(), 33) << "frames go on";
    EXPECT_EQ(clocks->updates.size(), 33u) << "Update goes on";
    Time::SetTimeScale(1.f);
    RunFrames(1);
    // The half second spent at scale 0 is not made up: the first frame after it is an ordinary
    // one.
    EXPECT_NEAR(clocks->updates.back().deltaTime, 1.f / 60.f, 1e-6f);
}

TEST_F(TimeTest, TimeScaleScalesGameTimeAndThePhysicsRate) {
    Time::SetTimeScale(2.f);
    RunFrames(60);
    EXPECT_NEAR(Time::time(), 2.f, 1e-3f);
    EXPECT_NEAR(Time::unscaledTime(), 1.f, 1e-3f);
    // One real second at scale 2 is two seconds of game time, hence 100 steps of unchanged length,
    // not 50 longer ones.
    EXPECT_EQ(clocks->fixeds.size(), 100u);
    EXPECT_FLOAT_EQ(clocks->fixeds.back().deltaTime, 0.02f) << "the step stays 0.02 s of game time";
    EXPECT_NEAR(clocks->updates.back().deltaTime, 2.f / 60.f, 1e-6f);
}

TEST_F(TimeTest, NegativeTimeScaleIsZero) {
    Time::SetTimeScale(-1.f);
    // The value is clamped when it is set, so reading it back gives 0 and game time cannot run
    // backwards.
    EXPECT_EQ(Time::timeScale(), 0.f);
    RunFrames(5);
    EXPECT_EQ(Time::time(), 0.f);
}

TEST_F(TimeTest, FrameCountCountsTicksAndHooksSeeTheirFrame) {
    EXPECT_EQ(Time::frameCount(), 0);
    RunFrames(4);
    EXPECT_EQ(Time::frameCount(), 4);
    ASSERT_EQ(clocks->updates.size(), 4u);
    // The count goes up before the hooks run, so the first Update reads 1, not 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(clocks->updates[static_cast<size_t>(i)].frame, i + 1);
}

TEST_F(TimeTest, TestsMaySetTheClock) {
    Time::clock().gameMicros = 5'000'000;
    Time::clock().realMicros = 7'000'000;
    // Must move together with the game clock: left at 0 it would lag 5 s behind, which is 250
    // steps of 0.02 s.
    Time::clock().physicsMicros = 5'000'000;
    EXPECT_FLOAT_EQ(Time::time(), 5.f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 7.f);
    RunFrames(1);
    EXPECT_EQ(clocks->fixeds.size(), 0u) << "the physics clock was set level with game time";
    EXPECT_NEAR(Time::time(), 5.f + 1.f / 60.f, 1e-5f);
}

}  // namespace
