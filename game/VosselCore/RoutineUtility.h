#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

// Builders of small routines. Each only builds the routine; the caller starts it on a component
// of its own (`StartRoutine(RoutineUtility::DelayAction(*this, ...))`), which then owns it: the
// routine ends, its action unrun, when that component is destroyed or its object deactivated.
// The component argument is not used. A null action is skipped.
namespace VosselCore::RoutineUtility {

// Runs `action` after `delay` seconds of game time, or of real time when `isRealtime`. A delay of
// 0 or less runs it at once, inside the StartRoutine call.
eng::Routine DelayAction(eng::Behaviour& component, std::function<void()> action, float delay, bool isRealtime = false);

// Runs `action` once `condition` holds; the condition is tested once per frame, from the next.
eng::Routine WaitAction(eng::Behaviour& component, std::function<void()> action, std::function<bool()> condition);

// Runs `action` `frame` frames after the start; at once when `frame` is 0 or less.
eng::Routine JumpFrame(eng::Behaviour& component, std::function<void()> action, int frame = 1);

// Runs `act` every `rate` seconds of game time. Endless (`duration` 0 or less): the first run
// comes `delay` + `rate` seconds after the start. Bounded: `delay` is not used; a countdown from
// `duration` loses `rate` before each run, and the loop ends after the run that takes it below 0.
eng::Routine LoopAction(eng::Behaviour& component, std::function<void()> act, float rate, float delay = 0.f,
                        float duration = 0.f);

}  // namespace VosselCore::RoutineUtility
