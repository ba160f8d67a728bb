#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/routine/Routine.h"
#include "services/ActionQueue.h"

// Runs actions queued from any thread on the main thread: at the next frame, at the end of the
// frame (after every component's frame work) or at the next physics step. The queues are the
// process's, so work queued before the dispatcher exists waits for it.
class MainThreadDispatcher : public eng::Behaviour {
public:
    // Last of the frame: the end-of-frame queue runs after every other component's late hook.
    static constexpr int kExecutionOrder = 30000;

    [[nodiscard]] static MainThreadDispatcher* instance() {
        return eng::Registry::Current().Find<MainThreadDispatcher>(eng::Absent::ReadNull);
    }

    // Creates the dispatcher on an object named "MainThreadExecuter" that survives scene loads;
    // nothing when one exists.
    static void initMainThreadDispatcher(bool visible);
    // Starts the routine on the dispatcher at the next frame; nothing without a dispatcher.
    static void executeRoutine(eng::Routine routine);
    // Each throws std::invalid_argument("action") for an empty action.
    static void executeOnFrame(ActionQueue::Action action) { frameActions.Push(std::move(action)); }
    static void executeAfterFrame(ActionQueue::Action action) { afterFrameActions.Push(std::move(action)); }
    static void executeOnPhysicsStep(ActionQueue::Action action) { physicsActions.Push(std::move(action)); }

    static inline ActionQueue frameActions;
    static inline ActionQueue afterFrameActions;
    static inline ActionQueue physicsActions;

    bool visible = false;  // whether the scene lists its object (a debugging aid)

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override { Drain(frameActions, frameBatch_); }
    void LateUpdate() override { Drain(afterFrameActions, afterFrameBatch_); }
    void FixedUpdate() override { Drain(physicsActions, physicsBatch_); }

private:
    void Drain(ActionQueue& queue, std::vector<ActionQueue::Action>& batch);
    std::vector<ActionQueue::Action> frameBatch_, afterFrameBatch_, physicsBatch_;
};
