/*
 * Coroutines that wait, then run a callback. The callbacks are taken by value, so each routine
 * keeps its own copy while suspended; a reference could outlive the caller's object.
 */
#include "game/VosselCore/RoutineUtility.h"

namespace VosselCore::RoutineUtility {

eng::Routine DelayAction(eng::Behaviour& /*component*/, std::function<void()> action, float delay, bool isRealtime) {
    if (delay > 0.f) {
        if (isRealtime) co_await eng::WaitRealSeconds{delay};
        else co_await eng::WaitSeconds{delay};
    }
    if (action) action();
}

eng::Routine WaitAction(eng::Behaviour& /*component*/, std::function<void()> action, std::function<bool()> condition) {
    co_await eng::WaitUntil{std::move(condition)};
    if (action) action();
}

eng::Routine JumpFrame(eng::Behaviour& /*component*/, std::function<void()> action, int frame) {
    for (int counter = 0; counter < frame; ++counter) co_await eng::NextFrame{};
    if (action) action();
}

eng::Routine LoopAction(eng::Behaviour& /*component*/, std::function<void()> act, float rate, float delay, float duration) {
    const eng::WaitSeconds tick{rate};
    if (duration <= 0.f) {
        co_await eng::WaitSeconds{delay};
        co_await tick;
        for (;;) {
            if (act) act();
            co_await tick;
        }
    }
    // With duration 1 and rate 0.5 the countdown goes 0.5, 0, -0.5, so the action runs three
    // times, after about 0.5, 1 and 1.5 seconds.
    float countdown = duration;
    co_await tick;
    for (;;) {
        countdown -= rate;
        if (act) act();
        // Tested after the run and strictly below 0, so a bounded loop runs at least once and a
        // countdown of exactly 0 allows one more run.
        if (countdown < 0.f) break;
        co_await tick;
    }
}

}  // namespace VosselCore::RoutineUtility
