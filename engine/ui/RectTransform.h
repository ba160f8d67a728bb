#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Canvas;

// The transform of a UI object: a rectangle placed in its parent's rectangle.
//
// Layout, per axis: the anchors are fractions of the parent's rectangle. The rectangle's size
// is parentSize * (anchorMax - anchorMin) + sizeDelta; its pivot (a fraction of the rectangle
// itself) sits at anchoredPosition from the anchor reference point, the point of the anchor
// span at the pivot's fraction. rect() is the rectangle in the object's own space, relative
// to the pivot.
//
// The local position is the pivot's place in the parent: it is the one stored truth, so that
// moving the object in world or local space (tweens do) moves its anchored position with it,
// and changing anchors, pivot, size or the parent's rectangle keeps the anchored position and
// moves the object. A parent that is not a RectTransform counts as a zero rectangle at its
// origin. Children follow at once when a rectangle changes.
//
// Make UI objects with GameObject::Create<RectTransform>(name, parent).
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; Relayout(); }
    [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; Relayout(); }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; Relayout(); }
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; Relayout(); }

    [[nodiscard]] Vector2 anchoredPosition() const { return Vector2(localPosition()) - reference_; }
    void SetAnchoredPosition(Vector2 p);
    [[nodiscard]] Vector3 anchoredPosition3D() const { Vector2 a = anchoredPosition(); return {a.x, a.y, localPosition().z}; }
    void SetAnchoredPosition3D(const Vector3& p);
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; Relayout(); }

    // The lower-left and upper-right corners relative to the anchors.
    [[nodiscard]] Vector2 offsetMin() const { return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    void SetOffsetMin(Vector2 v);
    [[nodiscard]] Vector2 offsetMax() const {
        return anchoredPosition() + Vector2{sizeDelta_.x * (1.f - pivot_.x), sizeDelta_.y * (1.f - pivot_.y)};
    }
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    [[nodiscard]] const Rect& rect() const { return rect_; }
    // Keeps the anchors: sets sizeDelta so that the rectangle is `size` long on the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one parent edge, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The screen-space bounds of the rectangle, in pixels from the bottom-left, through the
    // canvas the object is drawn on (world space is screen space when it has none).
    [[nodiscard]] Rect screenRect() const;
    [[nodiscard]] Vector2 screenCenter() const { return screenRect().center(); }
    // The screen point in this rectangle's local space (false when the canvas cannot map it).
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The nearest canvas above (self included), null when there is none.
    [[nodiscard]] Canvas* canvas() const;

protected:
    void OnParentChanged(bool worldPositionStays) override;

private:
    friend class Canvas;
    // A root canvas drives its rectangle (size, place and scale) from the screen.
    void DriveAsCanvasRoot(Vector2 size, const Vector3& localPosition, const Vector3& scale);
    // Re-applies the layout from the parent's rectangle; children follow when this one changes.
    void Relayout();
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 ReferenceIn(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    // The anchor reference point the local position is measured from.
    Vector2 reference_;
    Rect rect_{-50.f, -50.f, 100.f, 100.f};
};

// Screen-point helpers for rectangles.
namespace RectTransformUtility {
[[nodiscard]] inline bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
    return rt.ContainsScreenPoint(screenPoint);
}
inline bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& local) {
    return rt.ScreenPointToLocal(screenPoint, local);
}
}  // namespace RectTransformUtility

}  // namespace eng
