/*
 * Runs the delay, frame-jump, wait and loop routines on a host object and compares the frames in
 * which their action ran with the expected ones. The engine is ticked by hand in steps of 0.1 s,
 * so a wait in seconds turns into a countable number of frames. A routine started before the first
 * tick starts at frame 0, and an action that runs inside StartRoutine is recorded there. Counting
 * the host's routines afterwards tells a finished routine from one that is still waiting.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "game/VosselCore/RoutineUtility.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;
namespace RU = VosselCore::RoutineUtility;

namespace {

// Has no behaviour of its own; it is there to own the routines, which end when it is deactivated.
class Host : public Behaviour {};

// Frames of 0.1 s (100000 us exactly), so that times and frames line up.
class RoutineUtilityTest : public World {
protected:
    RoutineUtilityTest() { host = GameObject::Create("host")->AddComponent<Host>(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine().Tick(0.1f);
    }
    // The closure writes into the fixture's runs, so copies handed to several routines would share
    // one record.
    std::function<void()> Record() {
        return [this] { runs.push_back(Time::frameCount()); };
    }
    // Zero means that every routine started on the host has finished or been dropped.
    size_t Running() { return engine().routines().CountFor(*host); }

    Host* host = nullptr;
    std::vector<int> runs;  // frame of each run of the action
};

struct DelayCase {
    const char* name;
    float delay;
    bool realtime;
    float timeScale;
    std::vector<int> expected;  // frames of the runs; 0 is inside StartRoutine
};

class DelayActionCases : public RoutineUtilityTest, public ::testing::WithParamInterface<DelayCase> {};

// Twenty frames are 2 s, far beyond the longest delay of 0.5 s, so a second run would be recorded
// too. An empty expectation means the routine must still be waiting.
TEST_P(DelayActionCases, RunTheActionOnceAtItsTime) {
    const DelayCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    host->StartRoutine(RU::DelayAction(*host, Record(), c.delay, c.realtime));
    Frames(20);
    EXPECT_EQ(runs, c.expected);
    EXPECT_EQ(Running(), c.expected.empty() ? 1u : 0u);
}

// At double speed a frame adds 0.2 s of game time: 0.2, 0.4, 0.6, so 0.5 s is reached on frame 3.
// Realtime delays count 0.1 s per frame at any scale and end on frame 5. Zero and negative delays
// do not wait at all.
INSTANTIATE_TEST_SUITE_P(
    RoutineUtility, DelayActionCases,
    ::testing::Values(DelayCase{"ZeroRunsInsideTheStart", 0.f, false, 1.f, {0}},
                      DelayCase{"NegativeRunsInsideTheStart", -2.f, false, 1.f, {0}},
                      DelayCase{"ZeroRealtimeRunsInsideTheStart", 0.f, true, 0.f, {0}},
                      DelayCase{"GameTime", 0.5f, false, 1.f, {5}},
                      DelayCase{"GameTimeAtDoubleSpeed", 0.5f, false, 2.f, {3}},
                      DelayCase{"GameTimeWaitsWhilePaused", 0.5f, false, 0.f, {}},
                      DelayCase{"RealtimeCompletesWhilePaused", 0.5f, true, 0.f, {5}},
                      DelayCase{"RealtimeIgnoresTheScale", 0.5f, true, 2.f, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineUtilityTest, DelayActionResumesWhenGameTimeMovesAgain) {
    Time::SetTimeScale(0.f);
    host->StartRoutine(RU::DelayAction(*host, Record(), 0.3f));
    Frames(10);
    EXPECT_TRUE(runs.empty());
    Time::SetTimeScale(1.f);
    // The ten paused frames add nothing to the wait, so it needs three more: 10 + 3 = 13.
    Frames(3);
    EXPECT_EQ(runs, std::vector<int>{13});
}

TEST_F(RoutineUtilityTest, NullActionsAreSkippedSilently) {
    host->StartRoutine(RU::DelayAction(*host, nullptr, 0.f));
    host->StartRoutine(RU::DelayAction(*host, nullptr, 0.2f));
    host->StartRoutine(RU::JumpFrame(*host, nullptr, 1));
    host->StartRoutine(RU::WaitAction(*host, nullptr, [] { return true; }));
    // The bound of 0.25 s lets this loop end: 0.15, 0.05, -0.05, three ticks. Without it the loop
    // would go on for ever and the count below could not reach zero.
    host->StartRoutine(RU::LoopAction(*host, nullptr, 0.1f, 0.f, 0.25f));
    Frames(10);
    EXPECT_EQ(Running(), 0u);
    EXPECT_TRUE(log().empty());
}

TEST_F(RoutineUtilityTest, PendingActionNeverRunsOnceTheHostIsDeactivated) {
    host->StartRoutine(RU::DelayAction(*host, Record(), 0.3f));
    Frames(1);
    host->gameObject().SetActive(false);
    // Reactivating the host does not bring the routine back; deactivation dropped it for good.
    host->gameObject().SetActive(true);
    Frames(10);
    EXPECT_TRUE(runs.empty());
}

struct JumpCase {
    int frame;
    std::vector<int> expected;
};

class JumpFrameCases : public RoutineUtilityTest, public ::testing::WithParamInterface<JumpCase> {};

// Started during frame 1's Update, as the card reveal starts it.
TEST_P(JumpFrameCases, RunTheActionThatManyFramesLater) {
    // Starting from Update fixes the start at frame 1, so n frames later is frame 1 + n. Zero and
    // -1 run the action at once, still in frame 1.
    struct Starter : Behaviour {
        std::function<void()> action;
        int frames = 0;
        void Update() override {
            if (Time::frameCount() == 1) StartRoutine(RU::JumpFrame(*this, action, frames));
        }
    };
    auto* s = GameObject::Create("starter")->AddComponent<Starter>();
    // Both fields have to be set before the first tick, as Update reads them in frame 1 and not
    // again.
    s->action = Record();
    s->frames = GetParam().frame;
    Frames(6);
    EXPECT_EQ(runs, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(RoutineUtility, JumpFrameCases,
                         ::testing::Values(JumpCase{-1, {1}}, JumpCase{0, {1}}, JumpCase{1, {2}}, JumpCase{2, {3}},
                                           JumpCase{4, {5}}),
                         [](const auto& info) { return eng::test::NumberName(info.param.frame) + "Frames"; });

TEST_F(RoutineUtilityTest, JumpFrameDefaultsToTheNextFrame) {
    host->StartRoutine(RU::JumpFrame(*host, Record()));
    EXPECT_TRUE(runs.empty());
    Frames(3);
    EXPECT_EQ(runs, std::vector<int>{1});
}

// The condition is tested on frames 1, 2, 3 and 4. It is neither tested inside the start nor again
// after it has held.
TEST_F(RoutineUtilityTest, WaitActionRunsOnceOnTheFrameTheConditionHolds) {
    int tests = 0;
    host->StartRoutine(RU::WaitAction(*host, Record(), [&] {
        ++tests;
        return Time::frameCount() >= 4;
    }));
    Frames(8);
    EXPECT_EQ(runs, std::vector<int>{4});
    EXPECT_EQ(tests, 4) << "tested once per frame, from the frame after the start";
}

// The first run comes at 0.5 + 0.2 = 0.7 s, on frame 7, then every two frames. The next would be
// frame 13, after the last tick.
TEST_F(RoutineUtilityTest, EndlessLoopFirstRunsAtDelayPlusRateThenEveryRate) {
    host->StartRoutine(RU::LoopAction(*host, Record(), 0.2f, 0.5f));
    Frames(12);
    EXPECT_EQ(runs, (std::vector<int>{7, 9, 11}));
    EXPECT_EQ(Running(), 1u);
}

TEST_F(RoutineUtilityTest, EndlessLoopWithoutDelayWaitsAFrameThenTheRate) {
    // A zero delay is still a wait: it ends on the next frame, and the first tick starts there.
    host->StartRoutine(RU::LoopAction(*host, Record(), 0.3f));
    Frames(8);
    EXPECT_EQ(runs, (std::vector<int>{4, 7}));
}

// The zero delay ends on frame 1 and the rate of 0.2 s adds two frames, hence frame 3. The next
// run would be due on frame 5, but no game time passes.
TEST_F(RoutineUtilityTest, EndlessLoopStandsStillWhilePaused) {
    host->StartRoutine(RU::LoopAction(*host, Record(), 0.2f));
    Frames(3);
    ASSERT_EQ(runs, std::vector<int>{3});
    Time::SetTimeScale(0.f);
    Frames(10);
    EXPECT_EQ(runs, std::vector<int>{3});
}

TEST_F(RoutineUtilityTest, BoundedLoopIgnoresTheDelayAndRunsOnTheTickThatPassesZero) {
    // The countdown from 1 loses 0.25 before each run: 0.75, 0.5, 0.25, 0, -0.25, so five runs,
    // one tick (three frames of 0.1 s) apart; the delay of 5 s plays no part.
    host->StartRoutine(RU::LoopAction(*host, Record(), 0.25f, 5.f, 1.f));
    Frames(30);
    // A tick of 0.25 s ends on its third frame, and the next wait is counted from there. The extra
    // 0.05 s is not carried over, or the runs would drift to 3, 5, 8.
    EXPECT_EQ(runs, (std::vector<int>{3, 6, 9, 12, 15}));
    EXPECT_EQ(Running(), 0u);
}

// The first tick takes the countdown from 0.1 to -0.2, which ends the loop, yet the action still
// runs for that tick.
TEST_F(RoutineUtilityTest, BoundedLoopShorterThanOneTickRunsOnce) {
    host->StartRoutine(RU::LoopAction(*host, Record(), 0.3f, 0.f, 0.1f));
    Frames(20);
    EXPECT_EQ(runs, std::vector<int>{3});
}

}  // namespace
