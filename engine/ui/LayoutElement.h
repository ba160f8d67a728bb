#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

class RectTransform;

// What a component tells layout groups and size fitters about the size it wants, per axis
// (0 horizontal, 1 vertical). A negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    [[nodiscard]] virtual float minSize(int /*axis*/) const { return -1.f; }
    [[nodiscard]] virtual float preferredSize(int /*axis*/) const { return -1.f; }
    [[nodiscard]] virtual float flexibleSize(int /*axis*/) const { return -1.f; }
    // Among the components of one object, the values of the highest priority win.
    [[nodiscard]] virtual int layoutPriority() const { return 0; }
};

// Overrides the sizes the object's other components report; negative fields are unset.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;  // layout groups leave the object alone
    float minWidth = -1.f, minHeight = -1.f;
    float preferredWidth = -1.f, preferredHeight = -1.f;
    float flexibleWidth = -1.f, flexibleHeight = -1.f;
    int priority = 1;

    [[nodiscard]] float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    [[nodiscard]] float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    [[nodiscard]] float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    [[nodiscard]] int layoutPriority() const override { return priority; }
};

namespace LayoutUtility {
// The object's sizes from its enabled layout elements: 0 when none has an opinion; the
// preferred size is at least the minimum.
[[nodiscard]] float GetMinSize(const RectTransform& rt, int axis);
[[nodiscard]] float GetPreferredSize(const RectTransform& rt, int axis);
[[nodiscard]] float GetFlexibleSize(const RectTransform& rt, int axis);
// True when an enabled LayoutElement on the object says ignoreLayout.
[[nodiscard]] bool IgnoresLayout(const RectTransform& rt);
}  // namespace LayoutUtility

}  // namespace eng
