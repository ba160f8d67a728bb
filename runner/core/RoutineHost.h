#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace Lanekit::Core {

// The component the kit's routines run on: it does nothing itself.
class RoutineHostComponent final : public eng::Behaviour {};

// Runs routines on one hidden object that lives for the rest of the run, across scene loads,
// so that what the kit starts (the state machine's loop) does not end with a scene.
class RoutineHost {
public:
    // The host component, made on first use.
    [[nodiscard]] static RoutineHostComponent& Instance();
    static eng::RoutineHandle StartRoutine(eng::Routine routine);
    // Stops the routine and empties the handle; an empty handle does nothing.
    static void StopRoutine(eng::RoutineHandle& handle);

    static constexpr const char* kObjectName = "[Lanekit RoutineHost]";
};

}  // namespace Lanekit::Core
