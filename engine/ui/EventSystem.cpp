/*
 * Turns the frame's queued pointer input and wheel turn into handler calls on UI objects. Run
 * refreshes the input and the canvas layout, then hands each event to Process, which raycasts
 * once, copies position and hit into the state of all three buttons, and dispatches to Move, Press
 * or Release. Press records the click target and the drag receivers that Drag and Release rely on
 * later. Targets that outlive a handler call are held as Ref, because a handler may destroy them.
 * scratch_ is one buffer shared by several methods, each refilling it before its loops.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

EventSystem& EventSystem::Get() { return Engine::Current().Get<EventSystem>(); }

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// Climbs from `a` and returns the first object that also has `b` beneath it. A null result, when
// the two share no ancestor, makes EnterExit walk both chains to the top.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* t = &a->transform(); t != nullptr; t = t->parent()) {
        if (b->transform().IsChildOf(*t)) return &t->gameObject();
    }
    return nullptr;
}

// How far up from `hit` the object is (for ordering the drag receivers nearest first).
int Distance(const GameObject* hit, const GameObject* go) {
    // The hit itself is 0, its parent 1. An object that is not on the chain gets the chain's full
    // length, so it sorts behind those that are.
    int d = 0;
    for (const Transform* t = &hit->transform(); t != nullptr; t = t->parent(), ++d) {
        if (&t->gameObject() == go) return d;
    }
    return d;
}

}  // namespace

EventSystem::EventSystem() {
    // The slot index doubles as the button value; Process and pointer() index the array by button.
    for (size_t i = 0; i < pointers_.size(); ++i) pointers_[i].data.button = static_cast<InputButton>(i);
}

void EventSystem::Run(Phase phase) {
    if (phase != Phase::BeginFrame) return;
    Input& input = Input::Get();
    // Comes before the early return, so the input state advances even while sendPointerEvents is
    // off.
    input.BeginFrame();
    const Vector2 wheel = Input::mouseScrollDelta();
    if ((input.pointerEvents().empty() && wheel == Vector2{}) || !sendPointerEvents) return;
    // Only frames with something to hit-test reach this layout pass, which must precede the first
    // raycast.
    CanvasSystem::Get().UpdateCanvases();
    // A handler may queue input for the next frame; this frame's list does not change.
    for (const PointerInput& e : input.pointerEvents()) Process(e);
    if (wheel != Vector2{}) Scroll(wheel);
}

void EventSystem::Scroll(Vector2 wheel) {
    // The wheel turns under the pointer where this frame's events left it.
    const Vector2 at(Input::mousePosition());
    Graphic* top = CanvasSystem::Get().Raycast(at);
    PointerEventData& d = pointers_[0].data;
    d.position = at;
    d.pointerCurrentRaycast = RaycastResult{top != nullptr ? &top->gameObject() : nullptr, top, at};
    d.scrollDelta = wheel;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get(), d, &IScrollHandler::OnScroll);
    // This data is reused by later left-button events, which would otherwise still carry the wheel
    // turn.
    d.scrollDelta = {};
}

void EventSystem::Shutdown() {
    for (Pointer& p : pointers_) {
        p = Pointer{};
    }
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    Graphic* g = CanvasSystem::Get().Raycast(screenPoint);
    return g != nullptr ? &g->gameObject() : nullptr;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    std::vector<Graphic*> hits;
    CanvasSystem::Get().RaycastAll(screenPoint, hits);
    out.clear();
    for (Graphic* g : hits) out.push_back(RaycastResult{&g->gameObject(), g, screenPoint});
}

void EventSystem::Process(const PointerInput& e) {
    Graphic* top = CanvasSystem::Get().Raycast(e.position);
    GameObject* hit = top != nullptr ? &top->gameObject() : nullptr;
    // Must be read before the loop below overwrites the stored position.
    const bool moved = pointers_[0].data.position != e.position;
    // Every button follows the pointer, so a held right button can drag on an event that concerns
    // the left one.
    for (Pointer& p : pointers_) {
        p.data.delta = e.position - p.data.position;
        p.data.position = e.position;
        p.data.pointerCurrentRaycast = RaycastResult{hit, top, e.position};
    }
    const bool touch = e.source == PointerSource::Touch;
    // Button numbers outside 0 to 2 fold onto the nearest slot, so 4 is handled as 2. Touch uses
    // slot 0 whatever its number.
    const auto button = static_cast<size_t>(std::clamp(e.button, 0, 2));
    Pointer& p = pointers_[touch ? 0 : button];
    switch (e.kind) {
        case PointerInput::Kind::Move:
            Move(hit, touch);
            break;
        case PointerInput::Kind::Down:
            if (p.pressed) break;  // a second press of a held button changes nothing
            // Hover and the drags of other held buttons catch up with the new position before the
            // press.
            if (moved) Move(hit, touch);
            Press(p, hit);
            break;
        case PointerInput::Kind::Up:
            if (!p.pressed) break;
            // The pointer may have moved since the last event: that move drags first.
            if (moved) Move(hit, touch);
            Release(p, hit, touch);
            break;
    }
}

void EventSystem::Move(GameObject* hit, bool touch) {
    Pointer& left = pointers_[0];
    // A mouse hovers; a finger is only over something while it touches.
    if (!touch || left.pressed) EnterExit(left.data, hit);
    for (Pointer& p : pointers_) {
        if (p.pressed) Drag(p);
    }
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    p.pressed = true;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Move skips hover for a finger that is not yet pressed, so a touch enters its target here,
    // ahead of the down event.
    if (d.button == InputButton::Left && d.pointerEnter != hit) EnterExit(d, hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
    // A down handler may have deactivated or destroyed what the pointer hit.
    Ref<GameObject> hitRef(hit);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.Get());
    if (pressed == nullptr) pressed = clickHandler;

    const float now = Time::unscaledTime();
    // lastPress is set when a press ends, and clickTime is renewed by each press, so quick clicks
    // keep counting: presses on one object at 1.0, 1.2 and 1.4 s give 1, 2 and 3. Another object,
    // or a gap of 0.3 s or more, starts again at 1.
    if (pressed != nullptr && d.lastPress == pressed && now - d.clickTime < kDoubleClickSeconds) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hitRef;
    d.pointerClick = clickHandler;

    p.dragReceivers.clear();
    GameObject* h = hitRef.Get();
    GameObject* receivers[] = {ExecuteEvents::GetEventHandler<IBeginDragHandler>(h),
                               ExecuteEvents::GetEventHandler<IDragHandler>(h),
                               ExecuteEvents::GetEventHandler<IEndDragHandler>(h)};
    for (GameObject* r : receivers) {
        // One object may handle several drag events; listed twice, it would receive each of them
        // twice.
        if (r != nullptr && !IsDragReceiver(p, r)) p.dragReceivers.emplace_back(r);
    }
    // The receivers were found by event type, not by nearness: a begin handler two levels up and a
    // drag handler on the hit arrive as distances 2, 0 and leave as 0, 2.
    std::stable_sort(p.dragReceivers.begin(), p.dragReceivers.end(), [h](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        return Distance(h, a.Get()) < Distance(h, b.Get());
    });
    // A handler of the drag itself is preferred, then begin-drag, then end-drag.
    d.pointerDrag = receivers[1] != nullptr ? receivers[1] : (receivers[0] != nullptr ? receivers[0] : receivers[2]);
    scratch_ = p.dragReceivers;
    for (const Ref<GameObject>& r : scratch_) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(r.Get(), d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    if (p.dragReceivers.empty()) return;
    // Serves both the begin and the drag loop, so nothing between them may refill scratch_.
    scratch_ = p.dragReceivers;
    if (!d.dragging) {
        const auto threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not.
        if (d.useDragThreshold && (d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
        d.dragging = true;
        for (const Ref<GameObject>& r : scratch_) {
            ExecuteEvents::Execute<IBeginDragHandler>(r.Get(), d, &IBeginDragHandler::OnBeginDrag);
        }
    }
    // A press target that takes no part in the drag lets go of the press (a button inside a
    // scrolling list does not click after the list was dragged).
    if (d.pointerPress && !IsDragReceiver(p, d.pointerPress.Get())) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
        // pointerClick stays set, so this flag is what stops Release from clicking; the null
        // pointerPress below keeps it from sending a second up.
        d.eligibleForClick = false;
        d.lastPress = d.pointerPress;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    for (const Ref<GameObject>& r : scratch_) {
        ExecuteEvents::Execute<IDragHandler>(r.Get(), d, &IDragHandler::OnDrag);
    }
}

void EventSystem::Release(Pointer& p, GameObject* hit, bool touch) {
    PointerEventData& d = p.data;
    p.pressed = false;
    Ref<GameObject> hitRef(hit);
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.Get());
    // A drop is sent only when no click was, even if the pointer was dragged.
    if (d.pointerClick && d.pointerClick == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(d.pointerClick.Get(), d, &IPointerClickHandler::OnPointerClick);
    } else if (d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hitRef.Get(), d, &IDropHandler::OnDrop);
    }
    // The press fields are cleared before the end-drag calls, whose handlers still find dragging
    // and pointerDrag set.
    d.eligibleForClick = false;
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerClick = nullptr;

    if (d.dragging) {
        scratch_ = p.dragReceivers;
        for (const Ref<GameObject>& r : scratch_) {
            ExecuteEvents::Execute<IEndDragHandler>(r.Get(), d, &IEndDragHandler::OnEndDrag);
        }
    }
    d.dragging = false;
    d.pointerDrag = nullptr;
    p.dragReceivers.clear();

    // Hover is tracked in the left button's data alone, so releasing another button leaves it as
    // it is.
    if (d.button != InputButton::Left) return;
    if (touch) EnterExit(d, nullptr);
    else if (d.pointerEnter != hitRef.Get()) EnterExit(d, hitRef.Get());
}

void EventSystem::EnterExit(PointerEventData& d, GameObject* target) {
    // With no new target, or with the old object gone, there is no old chain to compare against,
    // so the exits come from the hovered list instead.
    if (target == nullptr || !d.pointerEnter) {
        scratch_ = d.hovered;
        d.hovered.clear();
        for (const Ref<GameObject>& h : scratch_) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), d, &IPointerExitHandler::OnPointerExit);
        }
        if (target == nullptr) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter == target) return;
    Ref<GameObject> targetRef(target);
    // Shared ancestors get neither exit nor enter. Going from C in A/B/C to D in A/D, the root is
    // A: C and B exit, then D enters.
    GameObject* root = CommonRoot(d.pointerEnter.Get(), target);
    if (GameObject* old = d.pointerEnter.Get()) {
        for (Transform* t = &old->transform(); t != nullptr; t = t->parent()) {
            GameObject* go = &t->gameObject();
            if (go == root) break;
            ExecuteEvents::Execute<IPointerExitHandler>(go, d, &IPointerExitHandler::OnPointerExit);
            // Entries whose object has been destroyed are dropped along the way.
            std::erase_if(d.hovered, [go](const Ref<GameObject>& h) { return h == go || !h; });
        }
    }
    // Set between the two walks: exit handlers above still see the old object here, enter handlers
    // below see the new one.
    d.pointerEnter = targetRef;
    if (!targetRef) return;  // an exit handler destroyed it
    for (Transform* t = &targetRef->transform(); t != nullptr; t = t->parent()) {
        GameObject* go = &t->gameObject();
        if (go == root) break;
        Ref<GameObject> goRef(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go, d, &IPointerEnterHandler::OnPointerEnter);
        // Recorded only if the object survived its own handler, so that a later exit can reach it.
        if (goRef) d.hovered.emplace_back(goRef);
    }
}

bool EventSystem::IsDragReceiver(const Pointer& p, const GameObject* go) const {
    return std::any_of(p.dragReceivers.begin(), p.dragReceivers.end(), [go](const Ref<GameObject>& r) { return r == go; });
}

}  // namespace eng
