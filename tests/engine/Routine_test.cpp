/*
 * Checks how the engine starts, suspends, resumes, orders, stops and frees coroutine routines that
 * belong to a host Behaviour. A test starts routines, drives the engine with RunFrames or Tick,
 * and then compares what the resumed routines recorded: plain frame numbers, or "name@frame" marks
 * in a trace that also shows their order. Probe objects held in coroutine frames keep a static
 * count, which tells when those frames are freed. Parameterised suites pass a table of waits, or
 * of ways to end a routine, through a single test body. Routines write to the test's data by
 * reference, so that data must outlive each step that uses it.
 */
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// Counts the live copies of itself: a routine frame that holds one is alive while the count is
// above zero.
struct Lifetime {
    // Static, so a probe inside a coroutine frame needs no link to the test. The value carries
    // over from test to test, hence each user sets it to zero first.
    static inline int live = 0;
    Lifetime() { ++live; }
    // Copies must count too: a by-value coroutine parameter is copied into the frame, and that
    // copy runs the destructor later. Left uncounted, it would drive the total below zero.
    Lifetime(const Lifetime&) { ++live; }
    ~Lifetime() { --live; }
};

// Adds nothing to Behaviour; it is a component that routines can be started on, counted for and
// stopped through.
class Host : public Behaviour {};

class RoutineTest : public World {
public:
    RoutineTest() {
        // Clears whatever an earlier test in the same process left in the static count.
        Lifetime::live = 0;
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    ~RoutineTest() override = default;

    // Joins the text and the current frame number, so a mark made before the first frame reads
    // "first@0" and one made in frame 2 reads "child ends@2".
    void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount())); }
    // Counts the routines of the fixture's own host only; routines on other hosts need CountFor
    // with that host, or Count for the total.
    size_t Running() { return engine().routines().CountFor(*host); }

    Host* host = nullptr;
    std::vector<std::string> trace;
    std::vector<int> resumed;  // frame of each resume
};

// ---- each wait ends on its frame ------------------------------------------------------------

struct WaitCase {
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // made of letters, digits or underscores.
    const char* name;
    float timeScale;
    // Creates the routine and gives it the vector to report to. The std::function type lets the
    // table mix plain coroutine functions with generic lambdas.
    std::function<Routine(std::vector<int>&)> routine;
    int expectedFrame;  // -1: still waiting after 120 frames
};

// The wait is taken by value, so it is copied into the coroutine frame and outlives the call. The
// vector is only referenced and must still exist when the routine resumes.
Routine Await(std::vector<int>& out, WaitSeconds w) {
    co_await w;
    out.push_back(Time::frameCount());
}
Routine Await(std::vector<int>& out, WaitRealSeconds w) {
    co_await w;
    out.push_back(Time::frameCount());
}
Routine Await(std::vector<int>& out, WaitFrames w) {
    co_await w;
    out.push_back(Time::frameCount());
}
Routine AwaitNextFrame(std::vector<int>& out) {
    co_await NextFrame{};
    out.push_back(Time::frameCount());
}
Routine AwaitFixedStep(std::vector<int>& out) {
    co_await NextFixedStep{};
    out.push_back(Time::frameCount());
}
Routine AwaitFrame5(std::vector<int>& out) {
    // The condition first holds in frame 5 and stays true afterwards, so a late test of it would
    // show up as a larger frame number.
    co_await WaitUntil{[] { return Time::frameCount() >= 5; }};
    out.push_back(Time::frameCount());
}

class WaitKinds : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Started before the first frame (frame 0, time 0); frames are 1/60 s.
TEST_P(WaitKinds, EndOnTheFirstFrameTheirClockHasPassed) {
    const WaitCase& c = GetParam();
    // Set before the routine starts, so that the wait runs at this scale from its beginning.
    Time::SetTimeScale(c.timeScale);
    host->StartRoutine(c.routine(resumed));
    EXPECT_TRUE(resumed.empty()) << "no wait ends inside StartRoutine";
    // Runs single frames and stops at the first resume, or after 120 frames, which is 2 s of
    // unscaled time and four times the longest finite wait in the table.
    for (int i = 0; i < 120 && resumed.empty(); ++i) RunFrames(1);
    if (c.expectedFrame < 0) {
        EXPECT_TRUE(resumed.empty());
    } else {
        // Comparing the whole vector checks both the frame and that there was exactly one resume.
        EXPECT_EQ(resumed, std::vector<int>{c.expectedFrame});
    }
}

// The scale separates the two clocks. At 0.5 a frame adds about 8333 us of scaled time, so a 0.5 s
// wait needs 60 frames instead of 30, while the real-time wait takes 30 frames at scales 1, 0 and
// 4. At scale 0 a scaled wait of 0.5 s never ends, yet one of 0 s does, in frame 1, because it
// needs no time to pass. Zero, negative and NaN lengths all act as the shortest wait, one frame;
// infinity never ends.
INSTANTIATE_TEST_SUITE_P(
    Routine, WaitKinds,
    ::testing::Values(
        WaitCase{"NextFrame", 1.f, AwaitNextFrame, 1},
        WaitCase{"WaitFrames3", 1.f, [](auto& o) { return Await(o, WaitFrames{3}); }, 3},
        WaitCase{"WaitFramesZero", 1.f, [](auto& o) { return Await(o, WaitFrames{0}); }, 1},
        WaitCase{"WaitSecondsZero", 1.f, [](auto& o) { return Await(o, WaitSeconds{0.f}); }, 1},
        WaitCase{"WaitSecondsNegative", 1.f, [](auto& o) { return Await(o, WaitSeconds{-1.f}); }, 1},
        // 30 frames of 16667 us make 500010 us, the first count past 0.5 s.
        WaitCase{"WaitSeconds", 1.f, [](auto& o) { return Await(o, WaitSeconds{0.5f}); }, 30},
        WaitCase{"WaitSecondsAtHalfSpeed", 0.5f, [](auto& o) { return Await(o, WaitSeconds{0.5f}); }, 60},
        WaitCase{"WaitSecondsStandsStillWhenPaused", 0.f, [](auto& o) { return Await(o, WaitSeconds{0.5f}); }, -1},
        WaitCase{"WaitSecondsZeroWhenPaused", 0.f, [](auto& o) { return Await(o, WaitSeconds{0.f}); }, 1},
        // "Wait forever": stopped from outside, never ended by the clock.
        WaitCase{"WaitSecondsInfinite", 1.f,
                 [](auto& o) { return Await(o, WaitSeconds{std::numeric_limits<float>::infinity()}); }, -1},
        WaitCase{"WaitRealSecondsInfinite", 1.f,
                 [](auto& o) { return Await(o, WaitRealSeconds{std::numeric_limits<float>::infinity()}); }, -1},
        WaitCase{"WaitSecondsNaN", 1.f,
                 [](auto& o) { return Await(o, WaitSeconds{std::numeric_limits<float>::quiet_NaN()}); }, 1},
        WaitCase{"WaitRealSeconds", 1.f, [](auto& o) { return Await(o, WaitRealSeconds{0.5f}); }, 30},
        WaitCase{"WaitRealSecondsRunsWhenPaused", 0.f, [](auto& o) { return Await(o, WaitRealSeconds{0.5f}); }, 30},
        WaitCase{"WaitRealSecondsIgnoresTheScale", 4.f, [](auto& o) { return Await(o, WaitRealSeconds{0.5f}); }, 30},
        // The first physics step (0.02 s) falls due in frame 2 (33334 us).
        WaitCase{"NextFixedStep", 1.f, AwaitFixedStep, 2},
        WaitCase{"NextFixedStepNeverWhenPaused", 0.f, AwaitFixedStep, -1},
        WaitCase{"WaitUntil", 1.f, AwaitFrame5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A wait begun during a frame's Update must not end in that same frame's routine step.
TEST_F(RoutineTest, ZeroWaitsStartedDuringUpdateResumeNextFrame) {
    struct Starter : Behaviour {
        std::vector<int>* out = nullptr;
        void Update() override {
            // Begins the waits in the middle of frame 3, when that frame's routine step is still
            // to come.
            if (Time::frameCount() != 3) return;
            StartRoutine(Await(*out, WaitSeconds{0.f}));
            StartRoutine(Await(*out, WaitRealSeconds{0.f}));
            StartRoutine(AwaitNextFrame(*out));
            StartRoutine(Await(*out, WaitFrames{1}));
            StartRoutine(WaitUntilTrue(*out));
        }
        static Routine WaitUntilTrue(std::vector<int>& o) {
            co_await WaitUntil{[] { return true; }};
            o.push_back(Time::frameCount());
        }
    };
    auto* s = GameObject::Create("starter")->AddComponent<Starter>();
    // Has to be set before frame 3, the first frame in which Update dereferences it.
    s->out = &resumed;
    RunFrames(3);
    // Frame 3 has fully run here, including its routine step, and none of the five waits may have
    // ended in it.
    EXPECT_TRUE(resumed.empty());
    RunFrames(1);
    // One entry for each of the five routines. A wait that is already satisfied, such as the
    // always-true condition, still costs one frame.
    EXPECT_EQ(resumed, (std::vector<int>{4, 4, 4, 4, 4}));
}

TEST_F(RoutineTest, ConsecutiveWaitsTakeOneFrameEach) {
    // Captures nothing and takes the vector as a parameter. Parameters are kept in the coroutine
    // frame, whereas captures live in the lambda object and would dangle if it died before the
    // routine.
    auto loop = [](std::vector<int>& out) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            out.push_back(Time::frameCount());
        }
        // Follows a resume in frame 3 directly. Its deadline has already been reached at that
        // moment, yet it must end in frame 4 and not in the running step.
        co_await WaitSeconds{0.f};
        out.push_back(Time::frameCount());
    };
    host->StartRoutine(loop(resumed));
    RunFrames(10);
    EXPECT_EQ(resumed, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, FixedStepResumesInsideThePhysicsStepAndAFollowingNextFrameWaitsAFrame) {
    // A snapshot of the clock at one resume, taken inside the routine because the fixed-step
    // values hold only while the physics step runs.
    struct Seen {
        int frame = 0;
        bool inFixedStep = false;
        float deltaTime = 0.f;
        int64_t steps = 0;
    };
    std::vector<Seen> seen;
    // The two fixed waits should end in steps 1 and 2 of the same frame. The NextFrame begun
    // inside step 2 must then skip the rest of frame 1, including its routine step, and end in
    // frame 2.
    auto routine = [](std::vector<Seen>& out) -> Routine {
        co_await NextFixedStep{};
        out.push_back({Time::frameCount(), Time::clock().inFixedStep, Time::deltaTime(), Time::clock().physicsSteps});
        co_await NextFixedStep{};
        out.push_back({Time::frameCount(), Time::clock().inFixedStep, Time::deltaTime(), Time::clock().physicsSteps});
        co_await NextFrame{};
        out.push_back({Time::frameCount(), Time::clock().inFixedStep, Time::deltaTime(), Time::clock().physicsSteps});
    };
    host->StartRoutine(routine(seen));
    // One long frame holds three physics steps: each NextFixedStep takes the next one.
    engine().Tick(0.07f);
    // Two entries and not three: the NextFrame wait is still pending although a third physics step
    // and the frame's routine step have run since it began.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].steps, 1);
    EXPECT_EQ(seen[1].steps, 2);
    EXPECT_TRUE(seen[0].inFixedStep);
    // During a physics step deltaTime reports the fixed step of 0.02 s, not the 0.07 s of the
    // frame.
    EXPECT_FLOAT_EQ(seen[0].deltaTime, 0.02f);
    RunFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].frame, 2);
    EXPECT_FALSE(seen[2].inFixedStep);
}

TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrame) {
    // Declared in the test and passed by reference, so the test can read the count and open the
    // gate while the routine is suspended.
    int tests = 0;
    bool open = false;
    auto routine = [](int& count, bool& flag, std::vector<int>& out) -> Routine {
        co_await WaitUntil{[&] {
            ++count;
            return flag;
        }};
        out.push_back(Time::frameCount());
    };
    host->StartRoutine(routine(tests, open, resumed));
    EXPECT_EQ(tests, 0) << "not tested in the frame it began";
    engine().Tick(0.1f);  // five physics steps, still one test
    RunFrames(9);
    // One test in the long frame 1 plus one in each of frames 2 to 10.
    EXPECT_EQ(tests, 10);
    open = true;
    RunFrames(3);
    // Frame 11 tests the open flag and resumes the routine. Frames 12 and 13 add nothing, so a
    // finished wait is not tested again.
    EXPECT_EQ(tests, 11);
    EXPECT_EQ(resumed, std::vector<int>{11});
}

// ---- starting -------------------------------------------------------------------------------

TEST_F(RoutineTest, FirstStepRunsInsideStartRoutine) {
    auto routine = [](RoutineTest& t) -> Routine {
        t.Mark("first");
        co_await NextFrame{};
        t.Mark("second");
    };
    RoutineHandle h = host->StartRoutine(routine(*this));
    // The handle converts to true because the routine is still suspended on its NextFrame when
    // StartRoutine returns.
    EXPECT_TRUE(h);
    EXPECT_EQ(trace, std::vector<std::string>{"first@0"});
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first@0", "second@1"}));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, RoutineWithoutWaitsEndsInsideStartRoutine) {
    auto routine = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        t.Mark("ran");
        // Makes the lambda a coroutine; without any co_ keyword it would be an ordinary function
        // that returns no Routine.
        co_return;
    };
    host->StartRoutine(routine(*this));
    EXPECT_EQ(trace, std::vector<std::string>{"ran@0"});
    EXPECT_EQ(Running(), 0u);
    EXPECT_EQ(Lifetime::live, 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectWarnsAndReturnsAnEmptyHandle) {
    // The probe is a parameter here, not a local. The body never runs in this test, so a local
    // would never be constructed, while a parameter is in the frame as soon as the coroutine is
    // called.
    auto routine = [](RoutineTest& t, Lifetime) -> Routine {
        t.Mark("ran");
        co_await NextFrame{};
    };
    host->gameObject().SetActive(false);
    // The temporary probe dies at the end of this statement, so a count above zero afterwards
    // could only come from a frame that was kept.
    RoutineHandle h = host->StartRoutine(routine(*this, Lifetime{}));
    EXPECT_FALSE(h);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Lifetime::live, 0) << "the routine's frame is freed";
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"Routine couldn't be started because the game object 'host' is inactive!"});
    // Reactivating the object must not bring back the refused routine.
    host->gameObject().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, StartingOnADisabledBehaviourOfAnActiveObjectRuns) {
    // Only the component is disabled. What decides whether a routine may start is the state of the
    // game object.
    host->SetEnabled(false);
    auto routine = [](RoutineTest& t) -> Routine {
        co_await NextFrame{};
        t.Mark("ran");
    };
    EXPECT_TRUE(host->StartRoutine(routine(*this)));
    RunFrames(1);
    EXPECT_EQ(trace, std::vector<std::string>{"ran@1"});
}

// ---- child routines -------------------------------------------------------------------------

Routine Child(RoutineTest& t, int frames, bool fail) {
    Lifetime probe;
    t.Mark("child begins");
    co_await WaitFrames{frames};
    if (fail) throw std::runtime_error("child failed");
    t.Mark("child ends");
}

// A child begins within the parent's step and the parent goes on in the very frame the child ends.
// The first child runs from frame 0 to 2, the second starts in that same frame 2 and ends in 3, so
// handing over costs no extra frame.
TEST_F(RoutineTest, ParentResumesWhenItsChildEnds) {
    auto parent = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        t.Mark("parent begins");
        co_await Child(t, 2, false);
        t.Mark("parent goes on");
        co_await Child(t, 1, false);
        t.Mark("parent ends");
    };
    host->StartRoutine(parent(*this));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent begins@0", "child begins@0"}));
    // One probe in the parent's frame and one in the child's: both stay allocated while the parent
    // waits.
    EXPECT_EQ(Lifetime::live, 2);
    RunFrames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent begins@0", "child begins@0", "child ends@2", "parent goes on@2",
                                               "child begins@2", "child ends@3", "parent ends@3"}));
    EXPECT_EQ(Lifetime::live, 0);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, ChildWithoutWaitsRunsWithinTheParentsStep) {
    auto instant = [](RoutineTest& t) -> Routine {
        t.Mark("child");
        co_return;
    };
    // Captures the child lambda by reference, which works because both lambda objects live until
    // the test ends, longer than the routine needs them.
    auto parent = [&](RoutineTest& t) -> Routine {
        co_await instant(t);
        t.Mark("parent");
        co_await NextFrame{};
        t.Mark("parent again");
    };
    host->StartRoutine(parent(*this));
    EXPECT_EQ(trace, (std::vector<std::string>{"child@0", "parent@0"}));
    RunFrames(1);
    EXPECT_EQ(trace.back(), "parent again@1");
}

// The child throws in frame 1 and the exception surfaces at the parent's co_await. The parent
// doesn't catch it, so both frames unwind and a single error is logged, not one for each level.
TEST_F(RoutineTest, ExceptionInAChildReachesTheParentsBoundaryAndIsLoggedOnce) {
    auto parent = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        co_await Child(t, 1, true);
        t.Mark("parent goes on");
    };
    host->StartRoutine(parent(*this));
    RunFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"child begins@0"});
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Exception in routine of 'host': child failed"});
    EXPECT_EQ(Lifetime::live, 0);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, ParentMayCatchItsChildsException) {
    auto parent = [](RoutineTest& t) -> Routine {
        try {
            co_await Child(t, 1, true);
        } catch (const std::runtime_error& e) {
            t.Mark(std::string("caught ") + e.what());
        }
        // The wait stands after the handler because C++ doesn't allow co_await inside a catch
        // block. Reaching it also shows that the parent can suspend again after a failed child.
        co_await NextFrame{};
        t.Mark("parent ends");
    };
    host->StartRoutine(parent(*this));
    RunFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"child begins@0", "caught child failed@1", "parent ends@2"}));
    // An exception caught by the parent never reaches the scheduler, so nothing is logged.
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(RoutineTest, StoppingAParentFreesTheChildItWaitsOn) {
    auto parent = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        co_await Child(t, 100, false);
        t.Mark("parent goes on");
    };
    // The handle names the parent alone; the child has none of its own and can be ended only
    // through its parent.
    RoutineHandle h = host->StartRoutine(parent(*this));
    RunFrames(2);
    EXPECT_EQ(Lifetime::live, 2);
    host->StopRoutine(h);
    // Checked before another frame runs: both frames are freed inside StopRoutine.
    EXPECT_EQ(Lifetime::live, 0);
    // Goes well past the child's 100-frame wait, so a leftover queue entry would have had its
    // chance to resume it.
    RunFrames(200);
    EXPECT_EQ(trace, std::vector<std::string>{"child begins@0"});
}

// ---- stopping -------------------------------------------------------------------------------

Routine Ticker(RoutineTest& t, std::string name) {
    Lifetime probe;
    for (;;) {
        co_await NextFrame{};
        t.Mark(name);
    }
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutineAndFreesItsFrame) {
    RoutineHandle a = host->StartRoutine(Ticker(*this, "a"));
    RoutineHandle b = host->StartRoutine(Ticker(*this, "b"));
    EXPECT_NE(a, b);
    RunFrames(1);
    host->StopRoutine(a);
    EXPECT_EQ(Lifetime::live, 1);
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@1", "b@2"}));
    host->StopRoutine(a);  // again: nothing
    // An empty handle is accepted and changes nothing.
    host->StopRoutine({});
    RunFrames(1);
    EXPECT_EQ(trace.back(), "b@3");
}

TEST_F(RoutineTest, StopAllRoutinesEndsThisHostsRoutinesOnly) {
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    host->StartRoutine(Ticker(*this, "a"));
    host->StartRoutine(Ticker(*this, "b"));
    other->StartRoutine(Ticker(*this, "c"));
    host->StopAllRoutines();
    EXPECT_EQ(Lifetime::live, 1);
    RunFrames(1);
    EXPECT_EQ(trace, std::vector<std::string>{"c@1"});
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    // Passed by reference because StartRoutine returns the handle only after the first step has
    // run. The routine must wait once before reading it, or it would see an empty handle.
    RoutineHandle self;
    auto routine = [](RoutineTest& t, RoutineHandle& me) -> Routine {
        Lifetime probe;
        co_await NextFrame{};
        t.Mark("stops");
        // Stopping the running routine doesn't cut its step short: its code goes on to the next
        // co_await, and there the frame is freed instead of being queued again.
        t.host->StopRoutine(me);
        co_await NextFrame{};
        t.Mark("after stop");
    };
    self = host->StartRoutine(routine(*this, self));
    host->StartRoutine(Ticker(*this, "other"));
    RunFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"stops@1", "other@1", "other@2", "other@3"}));
    EXPECT_EQ(Lifetime::live, 1) << "only the ticker's frame is left";
}

// Frame 2 resumes "a", then the stopping routine, and "b" was due after it. As "b" has no mark for
// frame 2, the stop also takes effect on siblings already due in the frame being processed.
TEST_F(RoutineTest, RoutineCallingStopAllRoutinesEndsItselfAndItsSiblings) {
    auto routine = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        co_await WaitFrames{2};
        t.Mark("stops all");
        t.host->StopAllRoutines();
        co_await NextFrame{};
        t.Mark("after stop");
    };
    host->StartRoutine(Ticker(*this, "a"));
    host->StartRoutine(routine(*this));
    host->StartRoutine(Ticker(*this, "b"));
    RunFrames(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@1", "a@2", "stops all@2"}));
    EXPECT_EQ(Lifetime::live, 0);
}

// ---- routines due in the same frame ---------------------------------------------------------

// Waits of every kind that all end in frame 30, started in an order unlike their deadlines:
// they resume in the order they were started.
TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInStartOrderWhateverTheirWaits) {
    // The wait is an auto parameter, so one lambda serves every wait type.
    auto once = [](RoutineTest& t, std::string name, auto wait) -> Routine {
        co_await wait;
        t.Mark(name);
    };
    host->StartRoutine(once(*this, "seconds 0.5", WaitSeconds{0.5f}));
    host->StartRoutine(once(*this, "frames 30", WaitFrames{30}));
    host->StartRoutine(once(*this, "until 30", WaitUntil{[] { return Time::frameCount() >= 30; }}));
    host->StartRoutine(once(*this, "real 0.5", WaitRealSeconds{0.5f}));
    host->StartRoutine(once(*this, "seconds 0.49", WaitSeconds{0.49f}));  // the earliest deadline, started last
    // After 29 frames the clock is at 483343 us, short of 0.49 s. Frame 30 brings it to 500010 us,
    // past both 0.49 s and 0.5 s, so all five routines fall due together.
    RunFrames(29);
    EXPECT_TRUE(trace.empty());
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"seconds 0.5@30", "frames 30@30", "until 30@30", "real 0.5@30",
                                               "seconds 0.49@30"}));
}

// Routines that wait as long as each other every frame share one deadline; one that waits
// longer joins them every fifth frame, in its place.
TEST_F(RoutineTest, RoutinesWaitingAlikeEveryFrameKeepTheirOrder) {
    // A new wait begins at each resume. With 0.01 s, less than a frame, the routine resumes every
    // frame; with 0.07 s it first does so in frame 5, between "a" and "b" as it was started.
    auto every = [](RoutineTest& t, std::string name, float seconds) -> Routine {
        for (;;) {
            co_await WaitSeconds{seconds};
            t.Mark(name);
        }
    };
    host->StartRoutine(every(*this, "a", 0.01f));
    host->StartRoutine(every(*this, "slow", 0.07f));  // 5 frames of 16667 us are the first past 0.07 s
    host->StartRoutine(every(*this, "b", 0.01f));
    RunFrames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@1", "a@2", "b@2", "a@3", "b@3", "a@4", "b@4", "a@5", "slow@5",
                                               "b@5"}));
}

struct SameFrameEnd {
    const char* name;
    // Run by the first routine's step, against the second routine.
    std::function<void(RoutineTest&, Host& other, RoutineHandle handle)> act;
};

class SecondRoutineEnded : public RoutineTest, public ::testing::WithParamInterface<SameFrameEnd> {};

// Both routines fall due in frame 3; the first one's step ends the second before its turn.
TEST_P(SecondRoutineEnded, DoesNotRunInThatFrameAndIsFreed) {
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    // Holds no probe, so the live count below is about the second routine alone. GetParam is
    // static, which lets the lambda call it without capturing the test.
    auto first = [](RoutineTest& t, Host& other, RoutineHandle& handle) -> Routine {
        co_await WaitFrames{3};
        t.Mark("first");
        GetParam().act(t, other, handle);
    };
    auto second = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        co_await WaitFrames{3};
        t.Mark("second");
    };
    RoutineHandle handle;
    host->StartRoutine(first(*this, *other, handle));
    // Assigned after the first routine has started and suspended. That routine holds a reference
    // to this variable and reads it in frame 3, when the handle is in place.
    handle = other->StartRoutine(second(*this));
    ASSERT_EQ(Lifetime::live, 1);
    RunFrames(4);
    EXPECT_EQ(trace, std::vector<std::string>{"first@3"});
    EXPECT_EQ(Lifetime::live, 0);
    // The first routine has finished by itself and the second was ended, so the scheduler should
    // hold none for any host.
    EXPECT_EQ(engine().routines().Count(), 0u);
    EXPECT_TRUE(log().empty());
}

// Each entry ends the second routine by a different path: through its object, through its handle
// or through its host's stop call. The handle is stopped through the first routine's host, not the
// one it was started on.
INSTANTIATE_TEST_SUITE_P(
    Routine, SecondRoutineEnded,
    ::testing::Values(SameFrameEnd{"HostDestroyed", [](RoutineTest&, Host& o, RoutineHandle) { Destroy(&o.gameObject()); }},
                      SameFrameEnd{"HostDestroyedAtOnce",
                                   [](RoutineTest&, Host& o, RoutineHandle) { DestroyImmediate(&o.gameObject()); }},
                      SameFrameEnd{"HostDeactivated",
                                   [](RoutineTest&, Host& o, RoutineHandle) { o.gameObject().SetActive(false); }},
                      SameFrameEnd{"Stopped", [](RoutineTest& t, Host&, RoutineHandle h) { t.host->StopRoutine(h); }},
                      SameFrameEnd{"AllOfItsHostStopped", [](RoutineTest&, Host& o, RoutineHandle) { o.StopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A stopped routine's place is reused by the next one started; the old wait, still queued,
// must not wake the newcomer.
TEST_F(RoutineTest, AStoppedRoutinesQueuedWaitDoesNotWakeTheRoutineStartedAfterIt) {
    auto once = [](RoutineTest& t, std::string name, float seconds) -> Routine {
        co_await WaitSeconds{seconds};
        t.Mark(name);
    };
    RoutineHandle early = host->StartRoutine(once(*this, "stopped", 0.05f));
    // Moves the clock to 16667 us, so the stopped wait would be due at 66667 us or earlier, long
    // before the new one.
    RunFrames(1);
    host->StopRoutine(early);
    host->StartRoutine(once(*this, "later", 0.5f));
    RunFrames(40);
    // The new wait starts at 16667 us and is due at 516667 us. Frame 30 ends at 500010 us and
    // frame 31 at 516677 us, hence 31; a wake by the old wait would give a much smaller number.
    EXPECT_EQ(trace, std::vector<std::string>{"later@31"});
}

// The other host's routine is started between two of this host's, and the one stopped lies between
// "a" and "c". Counts per host and start order must both survive that removal.
TEST_F(RoutineTest, CountsFollowStopsInTheMiddleOfAHostsRoutines) {
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    host->StartRoutine(Ticker(*this, "a"));
    RoutineHandle b = host->StartRoutine(Ticker(*this, "b"));
    other->StartRoutine(Ticker(*this, "o"));
    host->StartRoutine(Ticker(*this, "c"));
    host->StopRoutine(b);
    EXPECT_EQ(Running(), 2u);
    EXPECT_EQ(engine().routines().CountFor(*other), 1u);
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "o@1", "c@1"}));
    host->StopAllRoutines();
    EXPECT_EQ(Running(), 0u);
    EXPECT_EQ(engine().routines().Count(), 1u);
    EXPECT_EQ(Lifetime::live, 1);
}

// ---- the host's lifetime --------------------------------------------------------------------

struct HostEnd {
    const char* name;
    // Ends the host in some way; it gets the host alone and reaches its object or its parent from
    // there.
    std::function<void(Host&)> act;
};

class HostEnds : public RoutineTest, public ::testing::WithParamInterface<HostEnd> {};

TEST_P(HostEnds, FreeTheRoutineFrameAndNoStepRunsAgain) {
    // The host's object hangs under a parent, so deactivating the parent can be tried too.
    GameObject* parent = GameObject::Create("parent");
    host->transform().SetParent(&parent->transform());
    host->StartRoutine(Ticker(*this, "tick"));
    RunFrames(2);
    ASSERT_EQ(Lifetime::live, 1);
    // Drops the marks of the first two frames, so anything found later was written after the host
    // ended.
    trace.clear();
    GetParam().act(*host);
    // Gives a Destroy request one frame to take effect before the count is checked; that frame
    // must not produce a tick either.
    RunFrames(1);
    EXPECT_EQ(Lifetime::live, 0);
    RunFrames(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Routine, HostEnds,
    ::testing::Values(HostEnd{"DestroyObject", [](Host& h) { Destroy(&h.gameObject()); }},
                      HostEnd{"DestroyComponent", [](Host& h) { Destroy(&h); }},
                      HostEnd{"DestroyImmediateObject", [](Host& h) { DestroyImmediate(&h.gameObject()); }},
                      HostEnd{"DestroyImmediateComponent", [](Host& h) { DestroyImmediate(&h); }},
                      HostEnd{"DestroyParent", [](Host& h) { Destroy(&h.transform().parent()->gameObject()); }},
                      HostEnd{"DeactivateObject", [](Host& h) { h.gameObject().SetActive(false); }},
                      HostEnd{"DeactivateParent", [](Host& h) { h.transform().parent()->gameObject().SetActive(false); }},
                      HostEnd{"DeactivateAndReactivate",
                              [](Host& h) {
                                  // Switching off ends the routines for good, and switching on
                                  // again in the same frame must not revive them.
                                  h.gameObject().SetActive(false);
                                  h.gameObject().SetActive(true);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DeactivationFreesTheFrameAtOnce) {
    host->StartRoutine(Ticker(*this, "tick"));
    host->gameObject().SetActive(false);
    // No frame is run in between, so the freeing has to happen inside SetActive.
    EXPECT_EQ(Lifetime::live, 0);
}

TEST_F(RoutineTest, DisablingTheHostAloneKeepsItsRoutinesRunning) {
    host->StartRoutine(Ticker(*this, "tick"));
    RunFrames(1);
    host->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"tick@1", "tick@2", "tick@3"}));
    EXPECT_EQ(Lifetime::live, 1);
}

TEST_F(RoutineTest, RoutineOfASurvivingObjectRunsOnAcrossSceneLoadsAndOthersEnd) {
    SceneManager::Register("RoutineScene", [] { GameObject::Create("scenery")->AddComponent<Host>(); });
    DontDestroyOnLoad(host);
    SceneManager::LoadScene("RoutineScene");
    // The requested load takes effect while a frame runs, so the scene's objects can be looked up
    // only after this.
    RunFrames(1);
    host->StartRoutine(Ticker(*this, "kept"));
    auto* scenery = FindObjectsOfType<Host>().back();
    // Guards the lookup above: if it returned the kept host, both routines would share one host
    // and the test would prove nothing.
    ASSERT_NE(scenery, host);
    scenery->StartRoutine(Ticker(*this, "scenery"));
    RunFrames(1);
    SceneManager::LoadScene("RoutineScene");
    RunFrames(2);
    // The second load is requested after frame 2, yet the scenery's routine still ticks in frame 3
    // and is gone by frame 4. The old scene's objects thus outlive that frame's routine step.
    EXPECT_EQ(trace, (std::vector<std::string>{"kept@2", "scenery@2", "kept@3", "scenery@3", "kept@4"}));
    EXPECT_EQ(Lifetime::live, 1);
}

TEST_F(RoutineTest, HostDestroyedByItsOwnRoutineEndsItAfterTheStep) {
    auto routine = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        co_await NextFrame{};
        // The step goes on after this call and still leaves its mark, so the host and the running
        // frame have to last at least until the next wait.
        Destroy(&t.host->gameObject());
        t.Mark("destroyed host");
        co_await NextFrame{};
        t.Mark("after");
    };
    host->StartRoutine(routine(*this));
    RunFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"destroyed host@1"});
    EXPECT_EQ(Lifetime::live, 0);
}

TEST(RoutineShutdown, EngineShutdownFreesEveryWaitingFrame) {
    // There is no fixture here to clear the count.
    Lifetime::live = 0;
    auto forever = []() -> Routine {
        Lifetime probe;
        for (;;) co_await NextFrame{};
    };
    {
        // Created in an inner scope so that its destructor runs before the last check. The lambda
        // is declared outside and outlives the engine.
        Engine engine;
        GameObject* kept = GameObject::Create("kept");
        // One host survives scene loads and the other belongs to the scene; shutdown has to free
        // the routines of both.
        DontDestroyOnLoad(kept);
        kept->AddComponent<Host>()->StartRoutine(forever());
        GameObject::Create("plain")->AddComponent<Host>()->StartRoutine(forever());
        engine.Tick(0.1f);
        EXPECT_EQ(Lifetime::live, 2);
    }
    EXPECT_EQ(Lifetime::live, 0);
}

// ---- failures -------------------------------------------------------------------------------

TEST_F(RoutineTest, ExceptionInAStepIsLoggedAndEndsTheRoutineOnly) {
    auto failing = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        co_await NextFrame{};
        t.Mark("fails");
        // Leaves the body during a resume in frame 1. The routine ends and its probe is destroyed,
        // while the routine due after it in that frame still runs.
        throw std::runtime_error("bad step");
        co_await NextFrame{};
        t.Mark("after");
    };
    host->StartRoutine(failing(*this));
    host->StartRoutine(Ticker(*this, "other"));
    RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"fails@1", "other@1", "other@2"}));
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Exception in routine of 'host': bad step"});
    EXPECT_EQ(Lifetime::live, 1);
}

TEST_F(RoutineTest, ExceptionInTheFirstStepIsLoggedInsideStartRoutine) {
    auto failing = [](RoutineTest&) -> Routine {
        throw std::runtime_error("at once");
        // Never reached, but its presence makes the lambda a coroutine. Without it the throw would
        // happen while the argument is evaluated, before StartRoutine is entered.
        co_await NextFrame{};
    };
    host->StartRoutine(failing(*this));
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Exception in routine of 'host': at once"});
    EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, ExceptionInAWaitConditionIsLoggedAndEndsTheRoutine) {
    auto routine = [](RoutineTest& t) -> Routine {
        Lifetime probe;
        // The condition is run by the scheduler, not by the routine's own step, so its failure is
        // logged with a different message. It still ends the routine and frees the frame.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }};
        t.Mark("after");
    };
    host->StartRoutine(routine(*this));
    RunFrames(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Exception in routine condition of 'host': bad condition"});
    EXPECT_EQ(Lifetime::live, 0);
}

}  // namespace
