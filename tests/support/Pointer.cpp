/*
 * Turns gestures into queued pointer events followed by engine ticks. The object versions work out
 * a screen centre and hand over to the point versions, which queue the events and run the frame.
 */
#include "tests/support/Pointer.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {
namespace {

void Frame() { Engine::Current().Tick(kPointerFrame); }

Vector2 LastPosition() { return Vector2(Input::mousePosition()); }

}  // namespace

Vector2 ScreenCenter(GameObject& obj) {
    Canvas::ForceUpdateCanvases();
    if (const auto* rt = dynamic_cast<const RectTransform*>(&obj.transform())) return rt->screenCenter();
    return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
}

// A target drawn over the object makes this false, as does a point with no target at all.
bool IsHitAt(GameObject& obj, Vector2 screenPoint) {
    Canvas::ForceUpdateCanvases();
    GameObject* top = EventSystem::Get().RaycastTop(screenPoint);
    return top != nullptr && top->transform().IsChildOf(obj.transform());
}

void Queue(PointerInput::Kind kind, Vector2 screenPoint, int button, PointerSource source) {
    Input::Queue(PointerInput{kind, screenPoint, button, source});
}

bool Tap(GameObject& obj) {
    const Vector2 p = ScreenCenter(obj);
    // Asked before the frame runs, since handlers of the tap may move or hide the object. The tap
    // is sent even on a miss.
    const bool hit = IsHitAt(obj, p);
    TapAt(p);
    return hit;
}

void TapAt(Vector2 p) {
    Queue(PointerInput::Kind::Down, p);
    Queue(PointerInput::Kind::Up, p);
    Frame();
}

bool Press(GameObject& obj) {
    const Vector2 p = ScreenCenter(obj);
    const bool hit = IsHitAt(obj, p);
    PressAt(p);
    return hit;
}

void PressAt(Vector2 p) {
    Queue(PointerInput::Kind::Down, p);
    Frame();
}

void Release(GameObject& obj) { ReleaseAt(ScreenCenter(obj)); }

void ReleaseAt(Vector2 p) {
    Queue(PointerInput::Kind::Up, p);
    Frame();
}

void Release() { ReleaseAt(LastPosition()); }

void MoveTo(Vector2 p) {
    Queue(PointerInput::Kind::Move, p);
    Frame();
}

void Drag(Vector2 from, Vector2 to, int steps) {
    // Keeps the division below from meeting zero. With 4 steps from x = 0 to 100 the moves land on
    // 25, 50, 75 and 100.
    steps = std::max(1, steps);
    PressAt(from);
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    ReleaseAt(to);
}

void Drag(GameObject& from, GameObject& to, int steps) {
    // Both centres are read before the press, so objects that move during the drag do not change
    // its path.
    const Vector2 a = ScreenCenter(from);
    const Vector2 b = ScreenCenter(to);
    Drag(a, b, steps);
}

}  // namespace eng::test
