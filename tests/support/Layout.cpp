/*
 * Reports overlapping widgets by walking the canvas system's draw list once and then comparing the
 * survivors in pairs. The walk keeps a working list of visible rectangles, from which a later
 * backdrop or opaque graphic can remove earlier entries, so the result depends on the draw order.
 * Only what is left at the end of the walk is compared, and hits are reported by hierarchy path.
 */
#include "tests/support/Layout.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::test {
namespace {

// The rectangle is what remains after clipping, in screen pixels, and may be smaller than the
// graphic's own.
struct Widget {
    const Graphic* graphic = nullptr;
    Rect rect;
};

constexpr float kSeen = 0.02f;    // alphas below this are not seen
constexpr float kOpaque = 0.99f;  // alphas from this on hide what lies beneath
constexpr float kDims = 0.3f;     // a backdrop at least this dark puts what lies beneath out of play

// Disjoint inputs give a zero size, not a negative one: x spans 0..10 and 20..30 give x0 = 20 and
// x1 = 10, so the right edge is raised to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

bool Related(const GameObject& a, const GameObject& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

}  // namespace

std::string PathOf(const GameObject& obj) {
    std::string path = obj.name;
    for (const Transform* t = obj.transform().parent(); t != nullptr; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

std::vector<std::string> OverlappingWidgets(float tolerance) {
    Canvas::ForceUpdateCanvases();
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    std::vector<Widget> shown;
    for (const UiDrawItem& item : CanvasSystem::Get().DrawList()) {
        const Graphic* g = item.graphic;
        if (g == nullptr || !item.visible || item.canvas == nullptr || item.canvas->renderMode() == RenderMode::WorldSpace) {
            continue;
        }
        const auto* rt = dynamic_cast<const RectTransform*>(&g->transform());
        if (rt == nullptr) continue;
        Rect rect = rt->screenRect();
        if (item.clipped) rect = Intersect(rect, item.clip);
        if (rect.width < 1.f || rect.height < 1.f) continue;
        const float alpha = item.alpha * g->color().a;

        // Tested before the opaque branch, so a dark backdrop also clears widgets related to it
        // and is not added itself. On a 1080x1920 screen a target 1079 wide and 960 tall
        // qualifies.
        if (g->raycastTarget() && rect.width >= screenWidth - 1.f && rect.height >= screenHeight / 2.f) {
            // A clear shield only catches taps: what lies beneath it is still seen.
            if (alpha >= kDims) std::erase_if(shown, [&](const Widget& w) { return Inside(w.rect, rect, tolerance); });
            continue;
        }
        if (alpha < kSeen) continue;
        if (const auto* text = dynamic_cast<const Text*>(g); text != nullptr && text->text().empty()) continue;
        // Text is left out because its glyphs do not fill its rectangle. Relatives stay listed, so
        // a panel covered by its own opaque child can still be found overlapping something else.
        if (alpha >= kOpaque && dynamic_cast<const Text*>(g) == nullptr) {
            std::erase_if(shown, [&](const Widget& w) {
                return Inside(w.rect, rect, 0.f) && !Related(w.graphic->gameObject(), g->gameObject());
            });
        }
        shown.push_back({g, rect});
    }

    std::vector<std::string> out;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const GameObject& a = shown[i].graphic->gameObject();
            const GameObject& b = shown[j].graphic->gameObject();
            if (Related(a, b)) continue;
            const Rect both = Intersect(shown[i].rect, shown[j].rect);
            // Both sides must exceed the tolerance: at 1, a shared strip of 40 by 1 passes and one
            // of 40 by 2 is reported.
            if (both.width <= tolerance || both.height <= tolerance) continue;
            out.push_back(PathOf(a) + " overlaps " + PathOf(b));
        }
    }
    return out;
}

}  // namespace eng::test
