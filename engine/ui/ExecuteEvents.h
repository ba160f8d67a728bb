#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/EventInterfaces.h"

namespace eng::ExecuteEvents {

// The component handles H now: it implements it and, if a behaviour, is enabled on an active
// object.
template <class H>
[[nodiscard]] H* AsHandler(Component* c) {
    if (c == nullptr || !c->IsAlive()) return nullptr;
    auto* h = dynamic_cast<H*>(c);
    if (h == nullptr) return nullptr;
    if (const auto* b = dynamic_cast<const Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) return nullptr;
    return h;
}

template <class H>
[[nodiscard]] bool CanHandle(const GameObject* go) {
    if (go == nullptr || !go->IsAlive()) return false;
    for (Component* c : go->components()) {
        if (AsHandler<H>(c) != nullptr) return true;
    }
    return false;
}

// Calls the handler method on every component of `go` that handles H, in component order.
// Returns whether any did.
template <class H>
bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    if (go == nullptr || !go->IsAlive()) return false;
    bool any = false;
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i];
        H* h = AsHandler<H>(c);
        if (h == nullptr) continue;
        any = true;
        Guard(H::kHook, c, [&] { (h->*method)(data); });
        if (!go->IsAlive()) break;
    }
    return any;
}

// The nearest object from `go` up through its parents (self included) that handles H.
template <class H>
[[nodiscard]] GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go != nullptr ? &go->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (CanHandle<H>(&t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Executes on the nearest handler above `go` (self included); returns it, or null.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (target != nullptr) Execute<H>(target, data, method);
    return target;
}

}  // namespace eng::ExecuteEvents
