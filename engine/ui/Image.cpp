/*
 * Works out an image's natural size, the rectangle its sprite covers and the size it asks of
 * layout. These all rest on nativeSize(), so an override sprite changes them together.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::SetFillAmount(float amount) {
    // NaN is caught first because comparisons with it are false, so clamping alone might let it
    // through.
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

Vector2 Image::nativeSize() const {
    const Sprite* s = overrideSprite().Get();
    if (s == nullptr) return {};
    // The sprite's size is in world units at its own pixels per unit; the canvas shows one
    // world unit as referencePixelsPerUnit layout units.
    const Canvas* c = canvas();
    const float reference = c != nullptr ? c->referencePixelsPerUnit() : 100.f;
    return s->size * reference;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !overrideSprite()) return;
    // With the anchors on one point, sizeDelta is the size itself and not an addition to the
    // anchor span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(nativeSize());
}

Rect Image::drawRect() const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    Rect r = rt->rect();
    const Vector2 native = nativeSize();
    if (!preserveAspect_ || native.x <= 0.f || native.y <= 0.f || r.width == 0.f || r.height == 0.f) return r;
    const float spriteRatio = native.x / native.y;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt->pivot();
    // A 200x100 sprite in a 100x100 rectangle gets height 50; pivot y 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

float Image::preferredSize(int axis) const {
    const Vector2 n = nativeSize();
    return axis == 0 ? n.x : n.y;
}

}  // namespace eng
