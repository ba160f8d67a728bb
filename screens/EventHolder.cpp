/*
 * Tracks a press from down to release through holding, the single piece of shared state. Every way
 * out of a press goes through ReleaseHeld, which keeps the Down and Up effects paired.
 */
#include "screens/EventHolder.h"

#include "engine/core/Transform.h"

void EventHolder::OnPointerDown(eng::PointerEventData& eventData) {
    eng::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    if (hit == nullptr || hit->CompareTag(kBackgroundTag)) return;
    holding = hit;
    Down(hit->transform());
}

void EventHolder::OnPointerClick(eng::PointerEventData& eventData) {
    eng::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    if (hit == nullptr || hit->CompareTag(kBackgroundTag)) {
        ReleaseHeld();
        return;
    }
    if (hit != holding.Get()) {
        // Released over another item: the pressed one lets go and nothing stays held, so that
        // a later exit cannot undo a press effect that never happened.
        ReleaseHeld();
        return;
    }
    // Let go before the drag test, so that a drag ending on the same item still undoes its press
    // effect.
    ReleaseHeld();
    if (!ignoreDragProctector && wasDragging) return;
    ClickAction(eventData, *hit);
    if (callback.GetListenerCount() > 0) {
        // Taken out before running, so a listener added during the run waits for the next click
        // instead of being lost.
        eng::Callback<> once = std::move(callback);
        callback = eng::Callback<>();
        once.Invoke();
    }
}

void EventHolder::OnPointerExit(eng::PointerEventData& /*eventData*/) { ReleaseHeld(); }

void EventHolder::AddCallback(std::function<void()> fn) {
    if (fn) callback.AddListener(std::move(fn));
}

void EventHolder::OnPointerClickCallback(eng::PointerEventData* eventData, std::function<void()> fn) {
    callback.RemoveAllListeners();
    AddCallback(std::move(fn));
    if (eventData != nullptr) OnPointerClick(*eventData);
}

void EventHolder::ReleaseHeld() {
    eng::Ref<eng::GameObject> held = holding;
    // Cleared before Up runs, so a nested release finds nothing held and Up happens once per
    // press.
    holding = nullptr;
    if (held) Up(held->transform());
}
