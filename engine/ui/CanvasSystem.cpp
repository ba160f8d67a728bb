/*
 * Keeps the registered canvases and layout clients, lays them out, and serves drawing and pointer
 * queries from one ordered list. UpdateCanvases sizes the root canvases first, since the layout
 * passes that follow build on those sizes. DrawList sorts the canvases that form layers and walks
 * each layer's tree, back to front; RaycastAll reads the result backwards, so the topmost graphic
 * comes first. The list is a member rebuilt on each call, so its contents last only until the next
 * DrawList or raycast.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

CanvasSystem& CanvasSystem::Get() { return Engine::Current().Get<CanvasSystem>(); }

namespace {

// The number of ancestors, 0 for a transform without a parent; it orders the layout passes.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) ++d;
    return d;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    // Taking the maximum with x0 gives rectangles that do not meet a zero size, not a negative
    // one: spans 0..10 and 20..30 yield x0 = 20 and x1 = 20.
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
    const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool Live(const Component* c) {
    if (!c->IsAlive()) return false;
    const auto* b = dynamic_cast<const Behaviour*>(c);
    // A component that is not a Behaviour counts as live for as long as it is alive.
    return b == nullptr || b->isActiveAndEnabled();
}

// The screen rectangle a mask component clips to, if the component masks.
bool MaskRect(const Component& c, Rect& out, bool& hidesOwnGraphic) {
    const auto* mask = dynamic_cast<const Mask*>(&c);
    const auto* mask2d = mask == nullptr ? dynamic_cast<const RectMask2D*>(&c) : nullptr;
    if ((mask == nullptr && mask2d == nullptr) || !Live(&c)) return false;
    const auto* rt = dynamic_cast<const RectTransform*>(&c.transform());
    if (rt == nullptr) return false;
    out = rt->screenRect();
    // Only a Mask can hide its own graphic; a RectMask2D just clips.
    hidesOwnGraphic = mask != nullptr && !mask->showMaskGraphic();
    return true;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    // A screen change lays everything out at once, without waiting for the next phase.
    Screen::changed().AddListener([this] { UpdateCanvases(); });
}

void CanvasSystem::Run(Phase phase) {
    // The Render pass picks up changes made since BeginFrame.
    if (phase == Phase::BeginFrame || phase == Phase::Render) UpdateCanvases();
}

void CanvasSystem::Shutdown() {
    canvases_.clear();
    layout_.clear();
    drawList_.clear();
}

void CanvasSystem::Register(Canvas* canvas) {
    // Registering twice has no effect, so a canvas cannot be drawn as two layers.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}
void CanvasSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }
void CanvasSystem::Register(LayoutClient* client) {
    if (std::find(layout_.begin(), layout_.end(), client) == layout_.end()) layout_.push_back(client);
}
void CanvasSystem::Unregister(LayoutClient* client) { std::erase(layout_, client); }

void CanvasSystem::UpdateCanvases() {
    // A layout step that changes the screen (a safe area reading it) must not start another pass.
    if (updating_) return;
    updating_ = true;
    // Indexing keeps the loop valid if a canvas registers while it runs.
    for (size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->UpdateRoot();

    auto pass = [this](LayoutClient::Order which, bool deepestFirst) {
        // Clients are gathered into order_ before any of them runs, so a Register call made from
        // ApplyLayout does not disturb the loop and takes effect from the next pass.
        order_.clear();
        for (LayoutClient* c : layout_) {
            if (c->layoutOrder() != which) continue;
            const auto* comp = dynamic_cast<const Component*>(c);
            order_.emplace_back(comp != nullptr ? Depth(comp->transform()) : 0, c);
        }
        // The stable sort keeps clients of equal depth in registration order.
        std::stable_sort(order_.begin(), order_.end(), [deepestFirst](const auto& a, const auto& b) {
            return deepestFirst ? a.first > b.first : a.first < b.first;
        });
        for (const auto& entry : order_) {
            LayoutClient* client = entry.second;  // not a structured binding: clang 14 cannot capture one
            Guard("layout", dynamic_cast<const Object*>(client), [&] { client->ApplyLayout(); });
        }
    };
    // BottomUp runs the deepest clients first, so children are done before their parents; the
    // other two passes run parents before children.
    pass(LayoutClient::Order::First, false);
    pass(LayoutClient::Order::BottomUp, true);
    pass(LayoutClient::Order::TopDown, false);
    updating_ = false;
}

const std::vector<UiDrawItem>& CanvasSystem::DrawList() {
    drawList_.clear();
    layers_.clear();
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->isRootCanvas()) {
            layers_.push_back(c);
            continue;
        }
        // A nested canvas that does not override sorting gets no layer; Walk draws it as part of
        // the layer above.
        if (!c->overrideSorting()) continue;
        // A nested canvas under a disabled one is hidden with it.
        bool hidden = false;
        for (Transform* t = c->transform().parent(); t != nullptr && !hidden; t = t->parent()) {
            for (Canvas* above : t->gameObject().GetComponents<Canvas>()) hidden = hidden || !above->enabled();
        }
        if (!hidden) layers_.push_back(c);
    }
    // Ascending order puts higher canvases later in the list, hence on top.
    std::stable_sort(layers_.begin(), layers_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->CreationSeq() < b->CreationSeq();
    });
    for (Canvas* layer : layers_) {
        WalkState state;
        // A nested layer inherits the groups and masks above it.
        std::vector<Transform*> above;
        for (Transform* t = layer->transform().parent(); t != nullptr; t = t->parent()) above.push_back(t);
        // Runs from the outermost ancestor inwards, because a group that ignores its parents
        // replaces the alpha gathered so far: 0.5 above a 0.4 group gives 0.2, or 0.4 when that
        // group ignores parents.
        for (auto it = above.rbegin(); it != above.rend(); ++it) {
            for (Component* comp : (*it)->gameObject().components()) {
                if (auto* g = dynamic_cast<CanvasGroup*>(comp); g != nullptr && Live(g)) {
                    state.alpha = g->ignoreParentGroups() ? g->alpha() : state.alpha * g->alpha();
                }
                Rect r;
                bool hides = false;
                if (MaskRect(*comp, r, hides)) {
                    state.clip = state.clipped ? Intersect(state.clip, r) : r;
                    state.clipped = true;
                }
            }
        }
        Walk(layer->gameObject(), layer, true, state);
    }
    return drawList_;
}

// The state is passed by value, so what one child's groups and masks change does not reach its
// siblings.
void CanvasSystem::Walk(GameObject& go, Canvas* layer, bool layerRoot, WalkState state) {
    if (!go.IsAlive() || !go.activeInHierarchy()) return;
    // The layer's own canvas skips this test; an overriding one would otherwise return here and
    // draw nothing.
    if (!layerRoot) {
        for (Canvas* c : go.GetComponents<Canvas>()) {
            // A disabled canvas hides its tree; an overriding one is a layer of its own.
            if (!c->enabled() || c->overrideSorting()) return;
        }
    }
    bool hideOwn = false;
    // Groups and masks are gathered before any graphic is added, so they apply whatever the
    // component order on the object.
    for (Component* comp : go.components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(comp); g != nullptr && Live(g)) {
            state.alpha = g->ignoreParentGroups() ? g->alpha() : state.alpha * g->alpha();
            continue;
        }
        Rect r;
        bool hides = false;
        if (MaskRect(*comp, r, hides)) {
            state.clip = state.clipped ? Intersect(state.clip, r) : r;
            state.clipped = true;
            hideOwn = hideOwn || hides;
        }
    }
    for (Component* comp : go.components()) {
        auto* g = dynamic_cast<Graphic*>(comp);
        if (g == nullptr || !Live(g)) continue;
        // A graphic hidden by its mask is still listed, with the last field false, so RaycastAll
        // can still hit it.
        drawList_.push_back(UiDrawItem{g, layer, state.alpha, state.clipped, state.clip, !hideOwn});
    }
    // Children follow their parent's graphics and so lie on top of them.
    for (Transform* child : go.transform().children()) Walk(child->gameObject(), layer, false, state);
}

bool CanvasSystem::PassesFilters(const Graphic& g, Vector2 screenPoint) {
    bool groupsApply = true;
    for (const Transform* t = &g.transform(); t != nullptr; t = t->parent()) {
        bool last = false;
        bool ignoreAbove = false;
        for (Component* comp : t->gameObject().components()) {
            if (!Live(comp)) continue;
            if (auto* c = dynamic_cast<Canvas*>(comp)) {
                // An overriding canvas starts a layer: nothing above it filters its hits.
                last = last || c->overrideSorting();
            } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                if (!groupsApply) continue;
                if (!group->blocksRaycasts()) return false;
                ignoreAbove = ignoreAbove || group->ignoreParentGroups();
            } else if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(comp)) {
                if (!filter->IsRaycastLocationValid(screenPoint)) return false;
            }
        }
        // Applied after the component loop, so the other groups on this object still count.
        // Raycast filters higher up are still asked; only groups are skipped.
        if (ignoreAbove) groupsApply = false;
        if (last) break;
    }
    return true;
}

void CanvasSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& out) {
    out.clear();
    const std::vector<UiDrawItem>& list = DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget()) continue;
        // The mode is read from the root, so canvases nested in a world-space one are skipped as
        // well.
        if (it->canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace) continue;
        if (!g->Raycast(screenPoint) || !PassesFilters(*g, screenPoint)) continue;
        out.push_back(g);
    }
}

Graphic* CanvasSystem::Raycast(Vector2 screenPoint) {
    // Collects every hit into the shared hits_, though only the first, topmost one is returned.
    RaycastAll(screenPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front();
}

}  // namespace eng
