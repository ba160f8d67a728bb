#pragma once

namespace Lanekit::Runner::Finger {

// The finger the runner is played with: the primary pointer button (a touch drives it too) or,
// on a desktop, Space and the left and right arrow keys, which hold the finger down and, the
// arrows, drag it sideways.
[[nodiscard]] bool Held();
// The hold ended in this frame: the button came up, or the last key of a key hold did.
[[nodiscard]] bool Released();
// -1, 0 or 1: the way the arrow keys drag.
[[nodiscard]] int KeyDrag();
[[nodiscard]] bool KeysHeld();

}  // namespace Lanekit::Runner::Finger
