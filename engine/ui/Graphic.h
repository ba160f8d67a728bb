#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutElement.h"

namespace eng {

class Canvas;
class RectTransform;

// A component that can veto a hit at a screen point on its object's graphics and those below
// (masks do; CanvasGroup is handled by the raycaster itself).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

// Base of everything drawn on a canvas: a colour filling the object's rectangle. A graphic with
// raycastTarget on takes pointer hits (even when fully transparent).
class Graphic : public Behaviour, public ILayoutElement {
public:
    [[nodiscard]] const Color& color() const { return color_; }
    virtual void SetColor(const Color& c) { color_ = c; }
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The state tint of a button or toggle, multiplied with color() when drawn; white by default.
    [[nodiscard]] const Color& tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }

    // Null when the object was not made with a RectTransform.
    [[nodiscard]] RectTransform* rectTransform() const;
    // The nearest canvas above, null when there is none.
    [[nodiscard]] Canvas* canvas() const;
    // The alpha of the enabled CanvasGroups above (self included), multiplied.
    [[nodiscard]] float inheritedAlpha() const;
    // What a backend draws with: color x tint, its alpha times inheritedAlpha.
    [[nodiscard]] Color drawColor() const;

    // Sizes the rectangle to the picture's natural size (images); nothing for plain graphics.
    virtual void SetNativeSize() {}
    // Whether the point falls in the rectangle (mask and group tests come on top).
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint) const;

protected:
    Graphic() = default;
    explicit Graphic(Color c) : color_(c) {}

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace eng
