#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The canvas whose root maps this object's world space to the screen.
const Canvas* MappingCanvas(const RectTransform& rt) {
    const Canvas* c = rt.canvas();
    return c != nullptr ? c->rootCanvas() : nullptr;
}

}  // namespace

Rect RectTransform::ParentRect() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p != nullptr ? p->rect_ : Rect{};
}

Vector2 RectTransform::ReferenceIn(const Rect& pr) const {
    return {pr.x + Lerp(anchorMin_.x, anchorMax_.x, pivot_.x) * pr.width,
            pr.y + Lerp(anchorMin_.y, anchorMax_.y, pivot_.y) * pr.height};
}

void RectTransform::Relayout() {
    const Rect pr = ParentRect();
    const Vector2 reference = ReferenceIn(pr);
    if (reference != reference_) {
        const Vector3 p = localPosition();
        SetLocalPosition({p.x + (reference.x - reference_.x), p.y + (reference.y - reference_.y), p.z});
        reference_ = reference;
    }
    const Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    if (r == rect_) return;
    rect_ = r;
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Relayout();
    }
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (worldPositionStays) {
        // The object stayed where it was in the world: measure it from its new anchors.
        reference_ = ReferenceIn(ParentRect());
    }
    // Otherwise the anchored position is kept and the object moves with its new anchors.
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector3 l = localPosition();
    SetLocalPosition({reference_.x + p.x, reference_.y + p.y, l.z});
}

void RectTransform::SetAnchoredPosition3D(const Vector3& p) {
    SetLocalPosition({reference_.x + p.x, reference_.y + p.y, p.z});
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 anchored = anchoredPosition();
    sizeDelta_ -= offset;
    SetAnchoredPosition({anchored.x + offset.x * (1.f - pivot_.x), anchored.y + offset.y * (1.f - pivot_.y)});
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 anchored = anchoredPosition();
    sizeDelta_ += offset;
    SetAnchoredPosition({anchored.x + offset.x * pivot_.x, anchored.y + offset.y * pivot_.y});
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    if (axis == Axis::Horizontal) sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    Relayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.f : 0.f;
    Vector2 anchored = anchoredPosition();
    if (vertical) {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
    } else {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
    }
    Relayout();
    const float p = vertical ? pivot_.y : pivot_.x;
    (vertical ? anchored.y : anchored.x) = end ? -inset - size * (1.f - p) : inset + size * p;
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect& r = rect_;
    return {Vector3{r.xMin(), r.yMin(), 0.f}, Vector3{r.xMin(), r.yMax(), 0.f}, Vector3{r.xMax(), r.yMax(), 0.f},
            Vector3{r.xMax(), r.yMin(), 0.f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    for (Vector3& v : c) v = TransformPoint(v);
    return c;
}

Rect RectTransform::screenRect() const {
    const Canvas* c = MappingCanvas(*this);
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = Mathf::NegativeInfinity, y1 = Mathf::NegativeInfinity;
    for (const Vector3& w : GetWorldCorners()) {
        const Vector2 s = c != nullptr ? c->WorldToScreen(w) : Vector2(w);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    Vector3 world(screenPoint);
    if (const Canvas* c = MappingCanvas(*this)) {
        if (!c->ScreenToWorld(screenPoint, world)) return false;
    }
    local = Vector2(InverseTransformPoint(world));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && rect_.Contains(local);
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void RectTransform::DriveAsCanvasRoot(Vector2 size, const Vector3& position, const Vector3& scale) {
    anchorMin_ = anchorMax_ = Vector2{};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    if (localScale() != scale) SetLocalScale(scale);
    reference_ = ReferenceIn(ParentRect());
    if (localPosition() != position) SetLocalPosition(position);
    Relayout();
}

}  // namespace eng
