#include "engine/ui/SafeArea.h"

#include "engine/app/Screen.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void SafeArea::OnEnable() {
    CanvasSystem::Get().Register(static_cast<LayoutClient*>(this));
    ApplyLayout();
}
void SafeArea::OnDisable() { CanvasSystem::Get().Unregister(static_cast<LayoutClient*>(this)); }

void SafeArea::ApplyLayout() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (rt == nullptr) return;
    const Rect a = Screen::safeArea();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const Vector2 min{a.xMin() / w, a.yMin() / h};
    const Vector2 max{a.xMax() / w, a.yMax() / h};
    if (rt->anchorMin() != min || rt->anchorMax() != max) rt->SetAnchors(min, max);
    if (rt->sizeDelta() != Vector2{}) rt->SetSizeDelta({});
    if (rt->anchoredPosition() != Vector2{}) rt->SetAnchoredPosition({});
}

}  // namespace eng
