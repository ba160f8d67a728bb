/*
 * Reads the pointer or the keys as one finger position and turns its sideways movement into the
 * player's target. The movement is this frame's position less the last one, so the position is
 * stored at the end of each frame, held or not. The results go straight into the player's
 * m_TargetPosition and m_HasInput, which its own Update uses to steer and run.
 */
#include "runner/runner/InputManager.h"

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "runner/runner/Finger.h"
#include "runner/runner/PlayerController.h"

namespace Lanekit::Runner {

void InputManager::Awake() {
    if (!eng::Registry::Current().Register<InputManager>(this, eng::Duplicate::Drop)) return;
}

void InputManager::Start() {
    if (playEvent) playEvent->AddListener(this, [this] { OnTapPlay(); });
}

void InputManager::Update() {
    PlayerController* player = PlayerController::Instance();
    if (player == nullptr) return;

    const bool pointer = eng::Input::GetMouseButton(0);
    // The pointer wins when both are held.
    const bool keys = !pointer && Finger::KeysHeld();
    const float width = static_cast<float>(eng::Screen::width());
    if (keys) {
        // The keys take the finger over from where the pointer was.
        if (!m_KeysDrove) m_KeyX = m_InputPosition.x;
        // Unscaled time keeps the drag independent of the time scale; on a screen 1000 pixels wide
        // an arrow moves the finger 800 pixels per second.
        m_KeyX += static_cast<float>(Finger::KeyDrag()) * kKeyDragScreensPerSecond * width * eng::Time::unscaledDeltaTime();
        m_InputPosition = {m_KeyX, m_InputPosition.y, 0.f};
    } else {
        m_InputPosition = eng::Input::mousePosition();
    }

    if (pointer || keys) {
        // A new press, or the finger changing from keys to pointer, starts from where it is.
        if (!m_WasHeld || keys != m_KeysDrove) m_PreviousInputPosition = m_InputPosition;
        m_HasInput = true;
        const float max = player->m_MaxXPosition;
        const float drag = width > 0.f ? (m_InputPosition.x - m_PreviousInputPosition.x) / width : 0.f;
        // With sensitivity 1.5 and max 1, a drag of 100 pixels on a 1000-pixel screen moves the
        // target 1.5 x 0.1 x 2 = 0.3 units.
        player->m_TargetPosition = eng::Mathf::Clamp(player->m_TargetPosition + m_InputSensitivity * drag * (2.f * max), -max, max);
        player->m_HasInput = true;
    } else {
        m_HasInput = false;
        player->m_HasInput = false;
    }
    m_WasHeld = pointer || keys;
    m_KeysDrove = keys;
    m_PreviousInputPosition = m_InputPosition;
}

}  // namespace Lanekit::Runner
