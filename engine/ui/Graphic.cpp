/*
 * Answers what a graphic needs from its surroundings: its rectangle, its canvas, its final colour
 * and whether a point hits it, looked up afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

float Graphic::inheritedAlpha() const {
    float alpha = 1.f;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group adds neither its alpha nor its stop.
            if (!g->isActiveAndEnabled()) continue;
            alpha *= g->alpha();
            stop = stop || g->ignoreParentGroups();
        }
        // Checked after the object's last group, so its own alphas all count: 0.5 with
        // ignoreParentGroups under a parent of 0.2 gives 0.5, not 0.1.
        if (stop) break;
    }
    return alpha;
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    c.a *= inheritedAlpha();
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace eng
