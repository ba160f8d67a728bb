/*
 * Resolves one size per axis for an object from its components that implement ILayoutElement, with
 * Property choosing the winner for the three getters. Each kind of size is resolved separately, so
 * the minimum and the preferred size may come from different components.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng::LayoutUtility {
namespace {

// The value of the highest priority among the live elements that have one (their largest at
// that priority), else `fallback`.
template <class F>
float Property(const RectTransform& rt, float fallback, F&& get) {
    int best = -1;
    float value = fallback;
    bool found = false;
    for (Component* c : rt.gameObject().components()) {
        const auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (e == nullptr || !c->IsAlive()) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
        const float v = get(*e);
        // Skipped before priorities are compared, so an unset field at priority 1 does not hide a
        // 40 reported at priority 0.
        if (v < 0.f) continue;
        const int p = e->layoutPriority();
        // `found` lets the first opinion in whatever its priority, even one below the starting -1.
        if (!found || p > best) {
            best = p;
            value = v;
            found = true;
        } else if (p == best) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform& rt, int axis) {
    return Property(rt, 0.f, [axis](const ILayoutElement& e) { return e.minSize(axis); });
}

float GetPreferredSize(const RectTransform& rt, int axis) {
    const float pref = Property(rt, 0.f, [axis](const ILayoutElement& e) { return e.preferredSize(axis); });
    // A minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rt, axis), pref);
}

float GetFlexibleSize(const RectTransform& rt, int axis) {
    return Property(rt, 0.f, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
}

bool IgnoresLayout(const RectTransform& rt) {
    for (LayoutElement* e : rt.gameObject().GetComponents<LayoutElement>()) {
        if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
    }
    return false;
}

}  // namespace eng::LayoutUtility
