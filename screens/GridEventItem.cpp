/*
 * Forwards the engine's drag callbacks to the overridable drag actions, and scales a pressed item
 * by a factor that its release divides out again.
 */
#include "screens/GridEventItem.h"

namespace {
constexpr float kPressScale = 0.9f;
}

void GridEventItem::OnBeginDrag(eng::PointerEventData& eventData) { DragStartAction(eventData); }

void GridEventItem::OnEndDrag(eng::PointerEventData& eventData) { DragEndAction(eventData); }

void GridEventItem::ScaleDown(eng::Transform& item) { item.SetLocalScale(item.localScale() * kPressScale); }

void GridEventItem::ScaleUp(eng::Transform& item) { item.SetLocalScale(item.localScale() / kPressScale); }
