#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace eng {

class RectTransform;

// Padding in whole layout units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    [[nodiscard]] int horizontal() const { return left + right; }
    [[nodiscard]] int vertical() const { return top + bottom; }
};

// Places the active children of its object (those whose LayoutElement does not ignore layout),
// in sibling order, from the top-left corner of its rectangle: each placed child is anchored to
// the top-left corner. The layout is applied at every layout pass (the frame's input step and
// render step) and by ApplyLayout; the settings are plain fields read then. A group reports
// the size its children need to size fitters and to the groups above it.
class LayoutGroup : public Behaviour, public ILayoutElement, public LayoutClient {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void ApplyLayout() override;

    [[nodiscard]] float minSize(int axis) const override;
    [[nodiscard]] float preferredSize(int axis) const override;
    [[nodiscard]] float flexibleSize(int axis) const override;

protected:
    struct AxisSizes {
        float min = 0.f;
        float preferred = 0.f;
        float flexible = 0.f;
    };
    virtual AxisSizes Calculate(int axis) const = 0;
    virtual void SetLayout(int axis) = 0;

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] RectTransform* rect() const;
    // The children that take part, in sibling order.
    [[nodiscard]] const std::vector<RectTransform*>& Children() const;
    [[nodiscard]] float AlignmentOnAxis(int axis) const;
    [[nodiscard]] float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor = 1.f);
    static void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.f);

    AxisSizes totals_[2];

private:
    mutable std::vector<RectTransform*> children_;
};

// A row (horizontal) or column (vertical) of children with `spacing` between them. With
// childControlWidth/Height the group sets the children's sizes from their min, preferred and
// flexible sizes; with childForceExpand the spare room is shared out (to controlled children)
// or the children are spread over it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    AxisSizes Calculate(int axis) const override;
    void SetLayout(int axis) override;

private:
    void ChildSizes(const RectTransform& child, int axis, bool control, bool expand, float& min, float& pref, float& flex) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of cellSize with `spacing` between them, filled along startAxis from startCorner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    AxisSizes Calculate(int axis) const override;
    void SetLayout(int axis) override;
};

// Sizes its object to the minimum or preferred size of its content (a layout group's children,
// a text, an image), keeping the anchors. Applied children first, before the groups above.
class ContentSizeFitter : public Behaviour, public LayoutClient {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void ApplyLayout() override;
    [[nodiscard]] Order layoutOrder() const override { return Order::BottomUp; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
