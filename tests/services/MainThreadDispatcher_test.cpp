/*
 * Drives the dispatcher through its static entry points and steps the engine by hand to see when
 * the queued work runs. Queued lambdas do nothing but record that they ran or throw, so each test
 * compares the record before and after RunFrames. The queues are static and shared by the whole
 * process, while the dispatcher that drains them is an object in the scene, so the fixture first
 * empties the queues and then creates the dispatcher.
 */
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/MainThreadDispatcher.h"
#include "tests/support/World.h"

namespace {

class Dispatcher : public eng::test::World {
protected:
    Dispatcher() {
        // An action left over from an earlier test may hold references to locals that no longer
        // exist, and would run in this test's first frame.
        for (ActionQueue* q : {&MainThreadDispatcher::frameActions, &MainThreadDispatcher::afterFrameActions,
                               &MainThreadDispatcher::physicsActions}) {
            q->Clear();
        }
        MainThreadDispatcher::initMainThreadDispatcher(false);
    }
};

TEST_F(Dispatcher, ActionsFromAnotherThreadRunInTheNextFrameInQueueOrder) {
    std::vector<int> ran;
    std::thread worker([&] {
        MainThreadDispatcher::executeOnFrame([&] { ran.push_back(1); });
        MainThreadDispatcher::executeOnFrame([&] { ran.push_back(2); });
    });
    // After the join both actions are certainly queued, so an empty list shows that queueing alone
    // runs nothing.
    worker.join();
    EXPECT_TRUE(ran.empty());
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(Dispatcher, EachQueueRunsAtItsMomentAndAnActionQueuedWhileRunningWaitsAPass) {
    std::vector<std::string> ran;
    MainThreadDispatcher::executeAfterFrame([&] { ran.push_back("after"); });
    MainThreadDispatcher::executeOnPhysicsStep([&] { ran.push_back("physics"); });
    MainThreadDispatcher::executeOnFrame([&] {
        ran.push_back("frame");
        MainThreadDispatcher::executeOnFrame([&] { ran.push_back("next frame"); });
    });
    RunFrames(2);  // the first 1/60 s frame holds no physics step; the second does
    // "next frame" is queued during the first pass and waits for the second frame, where the
    // physics step comes before the frame actions.
    EXPECT_EQ(ran, (std::vector<std::string>{"frame", "after", "physics", "next frame"}));
}

TEST_F(Dispatcher, AnEmptyActionIsRefusedNamingIt) {
    try {
        MainThreadDispatcher::executeOnFrame(nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "action");
    }
}

TEST_F(Dispatcher, OneDispatcherSurvivesSceneLoadsAndAThrowingActionCostsTheOthersNothing) {
    MainThreadDispatcher* first = MainThreadDispatcher::instance.Get();
    ASSERT_NE(first, nullptr);
    eng::SceneManager::Register("DispatcherScene", [] { eng::GameObject::Create("scenery"); });
    eng::SceneManager::LoadScene("DispatcherScene");
    RunFrames(1);
    EXPECT_TRUE(eng::Ref<MainThreadDispatcher>(first)) << "the load destroyed the dispatcher";
    EXPECT_EQ(MainThreadDispatcher::instance.Get(), first);
    MainThreadDispatcher::initMainThreadDispatcher(true);
    EXPECT_EQ(MainThreadDispatcher::instance.Get(), first);
    // Counting the instances catches a second dispatcher that was created without replacing
    // `instance`, which the pointer comparison alone would miss.
    EXPECT_EQ(eng::FindObjectsOfType<MainThreadDispatcher>(true).size(), 1u);
    int ran = 0;
    MainThreadDispatcher::executeOnFrame([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::executeOnFrame([&] { ++ran; });
    RunFrames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Lines(eng::LogLevel::Error).size(), 1u);
}

// The pointer is copied into the coroutine's own frame, so the int it points to must outlive the
// last resume.
eng::Routine TwoSteps(int* steps) {
    ++*steps;
    co_await eng::NextFrame{};
    ++*steps;
}

TEST_F(Dispatcher, ARoutineRunsOnTheDispatcher) {
    int steps = 0;
    MainThreadDispatcher::executeRoutine(TwoSteps(&steps));
    EXPECT_EQ(steps, 0);
    RunFrames(1);
    EXPECT_EQ(steps, 1);
    RunFrames(1);
    EXPECT_EQ(steps, 2);
}

}  // namespace
