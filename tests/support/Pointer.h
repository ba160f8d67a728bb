#pragma once
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

// Pointer gestures for tests and the autopilot, made the way a finger makes them: each helper
// queues touch events through eng::Input and then runs exactly one engine frame (1/60 s, in
// whose input step the events are delivered, before any Update), unless it says otherwise.
// The layout is brought up to date before an object's position is read. Screen points are
// pixels from the bottom-left corner.
namespace eng::test {

inline constexpr float kPointerFrame = 1.f / 60.f;

// The centre of the object's rectangle on screen (the object must have a RectTransform; the
// screen's centre otherwise).
[[nodiscard]] Vector2 ScreenCenter(GameObject& obj);
// The object or one of its children is the top-most pointer target at the point.
[[nodiscard]] bool IsHitAt(GameObject& obj, Vector2 screenPoint);

// Down and up at the centre of the object in one frame: press, release and click are all
// delivered in that frame. Returns whether the object (or a child) was the target at its
// centre.
bool Tap(GameObject& obj);
void TapAt(Vector2 screenPoint);

// Down at the centre (one frame); the press stays held.
bool Press(GameObject& obj);
void PressAt(Vector2 screenPoint);
// Up at the centre of the object (one frame), or wherever the pointer is.
void Release(GameObject& obj);
void ReleaseAt(Vector2 screenPoint);
void Release();
// The held (or hovering) pointer moves (one frame).
void MoveTo(Vector2 screenPoint);

// A whole drag: down at `from` (one frame), `steps` moves in equal steps ending at `to` (one
// frame each), up at `to` (one frame): steps + 2 frames.
void Drag(Vector2 from, Vector2 to, int steps = 5);
void Drag(GameObject& from, GameObject& to, int steps = 5);

// Queues one pointer event without running a frame (for several events in one frame).
void Queue(PointerInput::Kind kind, Vector2 screenPoint, int button = 0, PointerSource source = PointerSource::Touch);

}  // namespace eng::test
