/*
 * Invokes onClick for left-button clicks while IsInteractable() holds.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
