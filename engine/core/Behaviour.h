#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace eng {

class Collider;
class Collider2D;

// Base of every game component. All hooks are optional. A type may declare
// `static constexpr int kExecutionOrder` to run its Start and per-frame hooks before
// (negative) or after (positive) the others; equal orders run in creation order.
class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled on an object active in the hierarchy: its hooks are live.
    [[nodiscard]] bool isActiveAndEnabled() const { return live_; }

    // Runs the routine's first step inside this call; later steps run in the frame's routine
    // step. The routine ends with this component's destruction or its object's deactivation.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    [[nodiscard]] int ExecutionOrder() const { return executionOrder_; }

protected:
    // At creation (the first time the object is active); the whole scene or template already exists.
    virtual void Awake() {}
    // Each time the component becomes enabled on an active object; after Awake the first time.
    virtual void OnEnable() {}
    // Once, before the first Update; every object created with this one has had Awake.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Each physics step (0.02 s of game time).
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    // Immediate-mode GUI, once per rendered frame.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    // Only for components that had Awake.
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    friend struct HookCaller;
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;     // OnEnable ran and OnDisable has not
    bool started_ = false;  // Start ran (or the type has none)
    int executionOrder_ = 0;
    uint8_t hooks_ = 0;     // which per-frame hooks the type overrides
    uint32_t routines_ = 0; // the first of its routines, as the scheduler's slot + 1; 0: none
};

namespace detail {
enum HookBits : uint8_t { kHasStart = 1, kHasUpdate = 2, kHasLateUpdate = 4, kHasFixedUpdate = 8, kHasOnGUI = 16 };

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) return T::kExecutionOrder;
    else return 0;
}

// Which of the frame hooks T overrides: a member pointer's class is the class that declares
// the member, so &Probe::Update names Behaviour only when no class below it redeclares it.
template <class T>
constexpr uint8_t HooksOf() {
    if constexpr (std::is_final_v<T>) {
        return kHasStart | kHasUpdate | kHasLateUpdate | kHasFixedUpdate | kHasOnGUI;
    } else {
        struct Probe : T {
            static constexpr uint8_t bits() {
                uint8_t b = 0;
                if (!std::is_same_v<decltype(&Probe::Start), void (Behaviour::*)()>) b |= kHasStart;
                if (!std::is_same_v<decltype(&Probe::Update), void (Behaviour::*)()>) b |= kHasUpdate;
                if (!std::is_same_v<decltype(&Probe::LateUpdate), void (Behaviour::*)()>) b |= kHasLateUpdate;
                if (!std::is_same_v<decltype(&Probe::FixedUpdate), void (Behaviour::*)()>) b |= kHasFixedUpdate;
                if (!std::is_same_v<decltype(&Probe::OnGUI), void (Behaviour::*)()>) b |= kHasOnGUI;
                return b;
            }
        };
        return Probe::bits();
    }
}
}  // namespace detail

// Lets engine systems (physics, the GUI, the application) call a behaviour's hooks through the
// engine's exception boundary.
struct HookCaller {
    static void TriggerEnter(Behaviour& b, Collider& c);
    static void TriggerExit(Behaviour& b, Collider& c);
    static void TriggerEnter2D(Behaviour& b, Collider2D& c);
    static void TriggerExit2D(Behaviour& b, Collider2D& c);
};

}  // namespace eng
