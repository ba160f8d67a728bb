#pragma once

namespace eng {

// Where an engine system does its work in a frame.
enum class Phase {
    BeginFrame,  // step 1: input
    FixedStep,   // step 2: after the behaviours' FixedUpdate, once per physics step
    Animation,   // step 4: after the routines
    Tweens,      // step 4: after the animation
    Render,      // step 5: after LateUpdate and OnGUI
};

// An engine system (physics, tweens, skeletons, input, rendering): created on first use by
// Engine::Get<T>() and called at its phases every frame.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void Run(Phase) {}
    // Every object is about to be freed (engine shutdown): drop references to them.
    virtual void Shutdown() {}
};

}  // namespace eng
