#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace eng {

class Graphic;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// What the pointer hit: the top-most raycast target under it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer button, handed to every handler. Positions are screen pixels from
// the bottom-left corner.
class PointerEventData {
public:
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;    // the wheel's turn, during a scroll event only (up and right positive)
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object that took the press (the nearest press handler above the hit, else the
    // nearest click handler); it receives the release.
    Ref<GameObject> pointerPress;
    // The object hit by the press, whether it handles anything or not.
    Ref<GameObject> rawPointerPress;
    // The nearest click handler above the press hit: a release whose own nearest click
    // handler is the same object clicks it.
    Ref<GameObject> pointerClick;
    // The object that receives the drag (see EventSystem).
    Ref<GameObject> pointerDrag;
    // The previous press target (for double clicks).
    Ref<GameObject> lastPress;
    // The object the pointer is over (the hit), and every object it has entered, hit first.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of the potential-drag event may switch the threshold off.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;  // unscaled seconds of the last press

    bool used = false;
    void Use() { used = true; }

    [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
};

}  // namespace eng
