#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/events/GameEvent.h"
#include "engine/math/Vector3.h"

namespace Lanekit::Runner {

// Turns the finger into the player's input: while it is held the player runs, and a sideways
// drag moves the player's sideways target by m_InputSensitivity x (drag / screen width) x the
// lane's width (with the defaults a drag across the whole screen moves it 3 units). Each press
// starts from where the finger went down, so a new press never jumps the target.
//
// On a desktop Space and the arrow keys are a finger too: Space holds it where it is, an arrow
// holds it and drags it sideways at kKeyDragScreensPerSecond.
class InputManager : public eng::Behaviour {
public:
    // Screen widths per second an arrow key drags the finger.
    static constexpr float kKeyDragScreensPerSecond = 0.8f;

    float m_InputSensitivity = 1.5f;
    eng::Ref<eng::GameEvent<>> playEvent;  // optional

    [[nodiscard]] static InputManager* Instance() { return eng::Registry::Current().Find<InputManager>(eng::Absent::ReadNull); }
    void OnTapPlay() { m_HasInput = true; }
    [[nodiscard]] bool HasInput() const { return m_HasInput; }

protected:
    void Awake() override;
    // The play event is set by now.
    void Start() override;
    // In every game state.
    void Update() override;

private:

    bool m_HasInput = false;
    eng::Vector3 m_InputPosition;
    eng::Vector3 m_PreviousInputPosition;
    // Whether the finger was held in the last frame: what makes a press new (m_HasInput is
    // also set by the play event, which is no press).
    bool m_WasHeld = false;
    bool m_KeysDrove = false;  // the last frame's finger was the keys
    float m_KeyX = 0.f;        // where the keys hold the finger, in screen pixels
};

}  // namespace Lanekit::Runner
