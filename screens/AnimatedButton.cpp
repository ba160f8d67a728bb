/*
 * Shrinks the target on press and restores it on release, with isCLicked pairing the two; the
 * click callback is independent of the animation.
 */
#include "screens/AnimatedButton.h"

namespace {
constexpr float kPressScale = 0.9f;
}

void AnimatedButton::OnPointerDown(eng::PointerEventData& eventData) {
    if (eventData.button != eng::InputButton::Left || !interactable) return;
    if (tf && !isCLicked && isAnimation) tf->SetLocalScale(tf->localScale() * kPressScale);
    isCLicked = true;
}

void AnimatedButton::OnPointerUp(eng::PointerEventData& /*eventData*/) {
    if (!interactable) return;
    // Dividing undoes the press from the current scale: 1 becomes 0.9, then 1 again.
    if (tf && isCLicked && isAnimation) tf->SetLocalScale(tf->localScale() / kPressScale);
    isCLicked = false;
}

void AnimatedButton::OnPointerClick(eng::PointerEventData& /*eventData*/) {
    if (interactable && isActiveAndEnabled()) m_OnClick.Invoke();
}
