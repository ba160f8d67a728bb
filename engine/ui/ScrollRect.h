#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/Callback.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventInterfaces.h"

namespace eng {

class RectTransform;

// Scrolls `content` inside `viewport` (its own rectangle when unset) by dragging. The content
// is normally a child of the viewport. Clamped keeps the content covering the viewport;
// Elastic lets it stretch past the edges while dragged and springs back; inertia keeps it
// moving after a release, slowing by decelerationRate per second. Motion after a release runs
// in unscaled time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Units the content moves per notch of the mouse wheel; a wheel turned up shows what lies
    // above. A content kept in its view (Clamped) stays in it.
    float scrollSensitivity = 1.f;
    // Raised with the normalised position each time the content moves.
    Callback<Vector2> onValueChanged;

    [[nodiscard]] Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    [[nodiscard]] bool dragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end; a content that fits in
    // the viewport reads 0 or 1 and does not move.
    [[nodiscard]] Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p) { SetNormalized(0, p.x); SetNormalized(1, p.y); }
    [[nodiscard]] float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    [[nodiscard]] float verticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        [[nodiscard]] Vector2 size() const { return max - min; }
    };
    [[nodiscard]] RectTransform* ViewRect() const;
    [[nodiscard]] Bounds2 ViewBounds() const;
    [[nodiscard]] Bounds2 ContentBounds() const;
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    [[nodiscard]] float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void BeginDrag(PointerEventData& eventData);

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};

}  // namespace eng
