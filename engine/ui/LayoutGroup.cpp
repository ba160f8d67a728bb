/*
 * Arranges children as a row, a column or a grid, and fits objects to their content. In a group's
 * ApplyLayout, Calculate(axis) gathers what the children need into totals_, then SetLayout(axis)
 * writes their rectangles, with the horizontal axis finished before the vertical one starts. The
 * size getters run the same Calculate, so a nested group looks like one more layout element to the
 * group above it or to a ContentSizeFitter. Positions are measured from the top-left corner,
 * downwards on the vertical axis, and turned into anchored positions at the very end.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

float Get(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float PaddingOn(const RectOffset& p, int axis) { return static_cast<float>(axis == 0 ? p.horizontal() : p.vertical()); }
float StartPadding(const RectOffset& p, int axis) { return static_cast<float>(axis == 0 ? p.left : p.top); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace

// ---- LayoutGroup ----------------------------------------------------------------------------

void LayoutGroup::OnEnable() { CanvasSystem::Get().Register(static_cast<LayoutClient*>(this)); }
void LayoutGroup::OnDisable() { CanvasSystem::Get().Unregister(static_cast<LayoutClient*>(this)); }

RectTransform* LayoutGroup::rect() const { return dynamic_cast<RectTransform*>(&transform()); }

// The result refers to a buffer owned by this group and refilled by each call, so a list kept from
// an earlier call changes with it. Nested groups have their own buffers, so asking children for
// their sizes during a loop leaves the list alone.
const std::vector<RectTransform*>& LayoutGroup::Children() const {
    children_.clear();
    for (Transform* t : transform().children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt == nullptr || !rt->IsAlive() || !rt->gameObject().activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(*rt)) continue;
        children_.push_back(rt);
    }
    return children_;
}

void LayoutGroup::ApplyLayout() {
    if (rect() == nullptr) return;
    // Widths first: a child's height may depend on the width it was given.
    totals_[0] = Calculate(0);
    SetLayout(0);
    totals_[1] = Calculate(1);
    SetLayout(1);
}

// The getters calculate afresh and do not read totals_, so they answer for the current children
// even before ApplyLayout has run.
float LayoutGroup::minSize(int axis) const { return Calculate(axis).min; }
float LayoutGroup::preferredSize(int axis) const { return Calculate(axis).preferred; }
float LayoutGroup::flexibleSize(int axis) const { return Calculate(axis).flexible; }

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // The value is read as row * 3 + column. For 5, the column is 2, giving 1.0 horizontally, and
    // the row is 1, giving 0.5 vertically.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOn(padding, axis);
    const float available = Get(rect()->rect().size(), axis);
    // With 300 available, 100 required, padding of 10 on both sides and alignment 0.5, the start
    // is 10 + (300 - 120) * 0.5 = 100. Content that is too large makes the difference negative, so
    // any alignment above 0 moves the start back past the padding.
    return StartPadding(padding, axis) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
    // Both anchors on one point make sizeDelta the plain size, so it can be written directly.
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    Vector2 sd = child.sizeDelta();
    Set(sd, axis, size);
    child.SetSizeDelta(sd);
    SetChildPositionAlongAxis(child, axis, pos, scaleFactor);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    const float size = Get(child.sizeDelta(), axis);
    const float pivot = Get(child.pivot(), axis);
    Vector2 ap = child.anchoredPosition();
    // `pos` is the child's near edge, while anchoredPosition places its pivot. Vertical positions
    // count downwards but anchored y grows upwards, hence the minus signs: pos 10, size 40 and
    // pivot 0.5 give 30 horizontally and -30 vertically.
    Set(ap, axis, axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.f - pivot) * scaleFactor);
    child.SetAnchoredPosition(ap);
}

// ---- Horizontal / vertical ------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control, bool expand,
                                                 float& min, float& pref, float& flex) const {
    if (!control) {
        // A child that is not controlled reports its own size as both minimum and preferred, so
        // squeezing the group never shrinks its slot.
        min = Get(child.sizeDelta(), axis);
        pref = min;
        flex = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This also holds for children that are not controlled: their slot grows, and SetLayout aligns
    // the unchanged child inside it.
    if (expand) flex = std::max(flex, 1.f);
}

LayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::Calculate(int axis) const {
    const float pad = PaddingOn(padding, axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True on the axis where children lie side by side and do not add up: vertical for a row,
    // horizontal for a column. There the largest child decides; on the other axis the sizes are
    // summed.
    const bool across = vertical_ ^ (axis == 1);
    // Starting from the padding means a group without children still reports its padding.
    AxisSizes t{pad, pad, 0.f};
    const auto& kids = Children();
    for (const RectTransform* child : kids) {
        float min, pref, flex;
        ChildSizes(*child, axis, control, expand, min, pref, flex);
        if (useScale) {
            const float s = axis == 0 ? child->localScale().x : child->localScale().y;
            min *= s;
            pref *= s;
            flex *= s;
        }
        if (across) {
            t.min = std::max(min + pad, t.min);
            t.preferred = std::max(pref + pad, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        } else {
            t.min += min + spacing;
            t.preferred += pref + spacing;
            t.flexible += flex;
        }
    }
    // The loop added a gap after each child, one too many. Three children of 100 with spacing 10
    // sum to 330, and 320 is right.
    if (!across && !kids.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

// Reads totals_[axis], so Calculate(axis) must have been stored there first, as ApplyLayout does.
void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = Get(rect()->rect().size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ ^ (axis == 1);
    const std::vector<RectTransform*>& all = Children();
    const size_t n = all.size();
    auto child_at = [&](size_t i) { return all[reverseArrangement ? n - 1 - i : i]; };
    const AxisSizes& t = totals_[axis];

    auto scaleOf = [&](const RectTransform& c) {
        return useScale ? (axis == 0 ? c.localScale().x : c.localScale().y) : 1.f;
    };
    if (across) {
        const float inner = size - PaddingOn(padding, axis);
        for (size_t i = 0; i < n; ++i) {
            RectTransform* child = child_at(i);
            float min, pref, flex;
            // With 200 inside the padding, a child of minimum 50 and preferred 120 takes 120 if it
            // is not flexible, and the full 200 if it is.
            ChildSizes(*child, axis, control, expand, min, pref, flex);
            const float s = scaleOf(*child);
            // The minimum wins over the maximum when they cross.
            const float required = Mathf::Clamp(inner, min, flex > 0.f ? size : pref);
            const float start = StartOffset(axis, required * s);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required, s);
            } else {
                // The child keeps its size and is aligned in its slot: a child of 80 in a slot of
                // 200 at alignment 0.5 moves in by 60.
                const float inCell = (required - Get(child->sizeDelta(), axis)) * alignment;
                SetChildPositionAlongAxis(*child, axis, start + inCell, s);
            }
        }
        return;
    }
    float pos = StartPadding(padding, axis);
    float perFlexible = 0.f;
    const float surplus = size - t.preferred;
    if (surplus > 0.f) {
        // Room beyond the preferred total either shifts the whole line by the alignment or, if
        // anything is flexible, is shared out: 100 spare over a flexible total of 2 gives 50 per
        // unit. The padding is taken off here because StartOffset adds it again.
        if (t.flexible == 0.f) pos = StartOffset(axis, t.preferred - PaddingOn(padding, axis));
        else if (t.flexible > 0.f) perFlexible = surplus / t.flexible;
    }
    float minToPreferred = 0.f;
    // Says how far the children grow from minimum to preferred. Totals of 100 and 300 in a size of
    // 200 give 0.5, so a child of 20 to 60 gets 40. Below the minimum total it stays 0 and the
    // children overflow. The test avoids dividing by zero when both totals are equal.
    if (t.min != t.preferred) minToPreferred = Mathf::Clamp01((size - t.min) / (t.preferred - t.min));
    for (size_t i = 0; i < n; ++i) {
        RectTransform* child = child_at(i);
        float min, pref, flex;
        ChildSizes(*child, axis, control, expand, min, pref, flex);
        const float s = scaleOf(*child);
        float childSize = Mathf::Lerp(min, pref, minToPreferred);
        childSize += flex * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize, s);
        } else {
            const float inCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
            SetChildPositionAlongAxis(*child, axis, pos + inCell, s);
        }
        // Scale is applied to the advance only; the size written to the child stays unscaled.
        pos += childSize * s + spacing;
    }
}

// ---- Grid -----------------------------------------------------------------------------------

LayoutGroup::AxisSizes GridLayoutGroup::Calculate(int axis) const {
    const int n = static_cast<int>(Children().size());
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1;
        // Without a constraint the preferred shape is about square: 10 children give a root of
        // 3.16 and so 4 columns.
        int preferredColumns = CeilToInt(std::sqrt(static_cast<float>(n)));
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            // The small subtraction keeps a rounding error just above a whole number from adding a
            // column; 7 children in 3 rows still give 3.
            minColumns = preferredColumns = CeilToInt(static_cast<float>(n) / static_cast<float>(count) - 0.001f);
        }
        const float pad = PaddingOn(padding, 0);
        return {pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.f};
    }
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(n) / static_cast<float>(count) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // The row count follows from the current width, so the width must be settled before the
        // height is asked for. A width of 350 without padding, with cells of 100 and spacing 10,
        // holds 360 / 110, so 3 columns; 7 children then need 3 rows.
        const float width = rect() != nullptr ? rect()->rect().width : 0.f;
        const int columns = std::max(1, static_cast<int>(std::floor((width - PaddingOn(padding, 0) + spacing.x + 0.001f) /
                                                                    (cellSize.x + spacing.x))));
        minRows = CeilToInt(static_cast<float>(n) / static_cast<float>(columns));
    }
    const float space = PaddingOn(padding, 1) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    return {space, space, -1.f};
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::vector<RectTransform*>& kids = Children();
    // This pass only sets sizes. Both coordinates are written in the vertical pass, where one
    // index yields column and row together.
    if (axis == 0) {
        for (RectTransform* child : kids) {
            child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const int n = static_cast<int>(kids.size());
    // The clamps below use n as their upper bound and 1 as their lower, which std::clamp allows
    // only when n is at least 1.
    if (n == 0) return;
    const Vector2 size = rect()->rect().size();
    const int count = std::max(1, constraintCount);
    int cellsX = 1;
    int cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would break the division, so the line is treated as endless
        // and takes all children.
        cellsX = cellSize.x + spacing.x <= 0.f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.x - PaddingOn(padding, 0) + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0.f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - PaddingOn(padding, 1) + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }
    // The corner splits into two flags: LowerLeft is 2, so cornerX is 0 and cornerY is 1, and rows
    // count from the bottom.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Trims the grid to the cells in use, so that alignment acts on what is there: room for 5
        // columns with 3 children counts as 3.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilToInt(static_cast<float>(n) / static_cast<float>(perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilToInt(static_cast<float>(n) / static_cast<float>(perMainAxis)));
    }
    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 cells per row, child 4 lands in column 1 of row 1.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used columns: of 3, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*kids[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*kids[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// ---- ContentSizeFitter ----------------------------------------------------------------------

void ContentSizeFitter::OnEnable() { CanvasSystem::Get().Register(static_cast<LayoutClient*>(this)); }
void ContentSizeFitter::OnDisable() { CanvasSystem::Get().Unregister(static_cast<LayoutClient*>(this)); }

void ContentSizeFitter::ApplyLayout() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (rt == nullptr) return;
    // Width is applied before the height is read, because a height such as a flexible grid's
    // depends on it.
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
        if (fit == FitMode::Unconstrained) continue;
        // Sizes come from the components on this same object; if none has an opinion the result is
        // 0 and the object collapses on that axis.
        const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace eng
