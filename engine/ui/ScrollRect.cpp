#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.f) return 0.f;
    return (1.f - (1.f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.f))) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards `target` (the usual game smoothing).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = dt > 0.f ? (output - target) / dt : 0.f;
    }
    return output;
}

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const RectTransform* v = ViewRect();
    if (v == nullptr) return {};
    return {v->rect().min(), v->rect().max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (c == nullptr || v == nullptr) return {};
    Bounds2 b{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector2 p(v->InverseTransformPoint(w));
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // A content smaller than the view counts as the view's size, placed by its pivot.
    const Bounds2 view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(view.size(), axis) - Axis(b.size(), axis);
        if (excess <= 0.f) continue;
        const float pivot = Axis(c->pivot(), axis);
        Axis(b.min, axis) -= excess * pivot;
        Axis(b.max, axis) += excess * (1.f - pivot);
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds2 view = ViewBounds();
    Bounds2 b = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = Axis(b.min, axis) + Axis(delta, axis);
        const float max = Axis(b.max, axis) + Axis(delta, axis);
        const float minOffset = Axis(view.min, axis) - min;
        const float maxOffset = Axis(view.max, axis) - max;
        if (minOffset < -0.001f) Axis(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) Axis(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::Normalized(int axis) const {
    const Bounds2 view = ViewBounds();
    const Bounds2 b = ContentBounds();
    const float hidden = Axis(b.size(), axis) - Axis(view.size(), axis);
    if (hidden <= 0.f) return Axis(view.min, axis) > Axis(b.min, axis) ? 1.f : 0.f;
    return (Axis(view.min, axis) - Axis(b.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Bounds2 view = ViewBounds();
    const Bounds2 b = ContentBounds();
    const float hidden = Axis(b.size(), axis) - Axis(view.size(), axis);
    const float wantedMin = Axis(view.min, axis) - value * hidden;
    Vector2 p = c->anchoredPosition();
    const float moved = wantedMin - Axis(b.min, axis);
    if (std::abs(moved) <= 0.01f) return;
    Axis(p, axis) += moved;
    c->SetAnchoredPosition(p);
    velocity_ = {};
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::BeginDrag(PointerEventData& e) {
    const RectTransform* v = ViewRect();
    if (v == nullptr || content.Get() == nullptr) return;
    pointerStartLocal_ = {};
    // The press position, not the current one: the threshold's distance scrolls too.
    (void)v->ScreenPointToLocal(e.pressPosition, pointerStartLocal_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled()) return;
    BeginDrag(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled()) return;
    // The begin may have gone to a nearer handler of that event alone.
    if (!dragging_) BeginDrag(e);
    const RectTransform* v = ViewRect();
    Vector2 local;
    if (!dragging_ || v == nullptr || !v->ScreenPointToLocal(e.position, local)) return;
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (c == nullptr || !isActiveAndEnabled()) return;
    // The wheel counts up as positive, the content's position up as well: turning the wheel up
    // must bring the content down, so what lies above comes into view.
    Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    // A list that scrolls one way only takes a sideways turn as a turn its way.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    velocity_ = {};
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.f) return;
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.f) {
                const float at = Axis(position, axis);
                Axis(position, axis) = SmoothDamp(at, at + Axis(offset, axis), speed, elasticity, dt);
                if (std::abs(speed) < 1.f) speed = 0.f;
            } else if (inertia) {
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1.f) speed = 0.f;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        const Vector2 fresh = (c->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10.f);
    }
    previousPosition_ = c->anchoredPosition();
}

}  // namespace eng
