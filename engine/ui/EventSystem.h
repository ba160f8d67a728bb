#pragma once
#include <array>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

// Turns the pointer into UI events, in the frame's input step (after the input is applied and
// the canvases are laid out), one queued pointer event at a time. There is one pointer; each
// of its buttons has its own press, click and drag state.
//
// Hit: the top-most raycast target under the pointer (see CanvasSystem::RaycastAll). Each event
// goes to the nearest object above the hit, self included, with a component that handles it,
// and to every handling component of that object:
// - down: to the nearest down handler, which becomes the press target; without one the
//   nearest click handler is the press target;
// - up: always to the press target, wherever the pointer is now;
// - click: after the up, when the nearest click handler above the release hit is the one above
//   the press hit and the press is still eligible (also after a drag): that is, before the
//   end of the drag;
// - drag: the nearest handlers of begin-drag, drag and end-drag above the press hit each
//   receive all the drag events they handle. Begin-drag comes at the first move of
//   pixelDragThreshold pixels or more from the press, then drag at every move, end-drag after
//   the release (and its click). When the press target receives none of them, the drag
//   cancels the press: it gets its up at once and no click follows;
// - scroll: a turn of the mouse wheel, after the frame's pointer events, to the nearest scroll
//   handler above what lies under the pointer;
// - enter / exit: each object from the hit up to the first object shared with the previous
//   hit. A finger (PointerSource::Touch) enters what it presses and exits everything when
//   lifted; a mouse hovers.
// Handlers run inside the engine's exception boundary; one that destroys or deactivates
// objects mid-sequence stops the events to them.
class EventSystem : public Subsystem {
public:
    static constexpr int kDefaultDragThreshold = 10;

    int pixelDragThreshold = kDefaultDragThreshold;
    // Off: pointer input reaches no UI (the input state still follows it).
    bool sendPointerEvents = true;

    EventSystem();
    [[nodiscard]] static EventSystem& Get();

    void Run(Phase phase) override;
    void Shutdown() override;

    // Handles one pointer event now (the input step calls it for each event of the frame).
    void Process(const PointerInput& event);

    // The pointer is over a UI object (the object it last entered).
    [[nodiscard]] bool IsPointerOverGameObject() const { return static_cast<bool>(pointers_[0].data.pointerEnter); }
    // The top-most raycast target under a screen point, null when none.
    [[nodiscard]] GameObject* RaycastTop(Vector2 screenPoint) const;
    // Every raycast target under the point, top-most first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

    [[nodiscard]] const PointerEventData& pointer(InputButton button = InputButton::Left) const {
        return pointers_[static_cast<size_t>(button)].data;
    }

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        std::vector<Ref<GameObject>> dragReceivers;  // nearest first
    };

    void Move(GameObject* hit, bool touch);
    void Scroll(Vector2 wheel);
    void Press(Pointer& p, GameObject* hit);
    void Drag(Pointer& p);
    void Release(Pointer& p, GameObject* hit, bool touch);
    void EnterExit(PointerEventData& data, GameObject* target);
    [[nodiscard]] bool IsDragReceiver(const Pointer& p, const GameObject* go) const;

    std::array<Pointer, 3> pointers_;
    std::vector<Ref<GameObject>> scratch_;
};

}  // namespace eng
