#pragma once
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;

// A component that the layout pass applies: safe areas first, then size fitters children
// first (a fitter sizes its object before the group above places it), then layout groups
// parents first.
class LayoutClient {
public:
    enum class Order { First, BottomUp, TopDown };
    virtual ~LayoutClient() = default;
    virtual void ApplyLayout() = 0;
    [[nodiscard]] virtual Order layoutOrder() const { return Order::TopDown; }
};

// One graphic to draw, back to front.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas whose sorting order it draws in
    float alpha = 1.f;         // the CanvasGroup alphas above it, multiplied
    bool clipped = false;      // inside a Mask or RectMask2D: draw only within `clip`
    Rect clip;                 // screen pixels
    bool visible = true;       // false for a mask's own graphic when the mask hides it
};

// The UI side of the frame: keeps the enabled canvases and layout components, applies the
// layout pass (root rectangles from the screen, safe areas, size fitters, layout groups) in the
// frame's input step, before the pointer is hit-tested, and again in its render step, before
// the backend draws; builds the draw list and answers raycasts.
class CanvasSystem : public Subsystem {
public:
    CanvasSystem();
    [[nodiscard]] static CanvasSystem& Get();

    void Run(Phase phase) override;
    void Shutdown() override;

    void UpdateCanvases();

    // Every graphic of the active canvases in drawing order (canvases by sorting order, each
    // tree depth-first in sibling order: later siblings over earlier ones). Rebuilt by each
    // call; valid until the next.
    [[nodiscard]] const std::vector<UiDrawItem>& DrawList();
    // The raycast targets under a screen point, top-most first: active, enabled graphics with
    // raycastTarget on overlay or camera canvases, inside their rectangle and every mask above
    // them, under no CanvasGroup that lets hits through.
    void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& out);
    [[nodiscard]] Graphic* Raycast(Vector2 screenPoint);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(LayoutClient* client);
    void Unregister(LayoutClient* client);
    [[nodiscard]] const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    struct WalkState {
        float alpha = 1.f;
        bool clipped = false;
        Rect clip;
    };
    void Walk(GameObject& go, Canvas* layer, bool layerRoot, WalkState state);
    static bool PassesFilters(const Graphic& g, Vector2 screenPoint);

    std::vector<Canvas*> canvases_;
    std::vector<LayoutClient*> layout_;
    std::vector<std::pair<int, LayoutClient*>> order_;  // scratch: (depth, client)
    std::vector<Canvas*> layers_;                       // scratch
    std::vector<UiDrawItem> drawList_;
    std::vector<Graphic*> hits_;                        // scratch
    bool updating_ = false;
};

}  // namespace eng
