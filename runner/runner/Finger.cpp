/*
 * Treats the primary pointer button and three keys as one finger, asking the engine's input on
 * each call and storing nothing between frames.
 */
#include "runner/runner/Finger.h"

#include "engine/input/Input.h"

namespace Lanekit::Runner::Finger {

using eng::Input;
using eng::KeyCode;

bool KeysHeld() { return Input::GetKey(KeyCode::Space) || Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::RightArrow); }

bool Held() { return Input::GetMouseButton(0) || KeysHeld(); }

bool Released() {
    if (Input::GetMouseButtonUp(0)) return true;
    const bool keyUp = Input::GetKeyUp(KeyCode::Space) || Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::RightArrow);
    // Letting go of Space with an arrow still down is no release.
    return keyUp && !Held();
}

// Both arrows together cancel out: 1 - 1 = 0.
int KeyDrag() { return (Input::GetKey(KeyCode::RightArrow) ? 1 : 0) - (Input::GetKey(KeyCode::LeftArrow) ? 1 : 0); }

}  // namespace Lanekit::Runner::Finger
