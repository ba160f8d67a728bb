/*
 * Slides a message panel into view and puts it back after a stay. Awake records both positions,
 * which ShowNotification then uses for each message.
 */
#include "battle/Notification.h"

#include "engine/tween/UiTweens.h"

void Notification::Awake() {
    if (!noticeTransform) return;
    // Must be read before the panel is moved: an authored y of 200 gives a hidden y of 1200.
    shownPosition = noticeTransform->anchoredPosition();
    hiddenPosition = shownPosition + eng::Vector2{0.f, kHiddenOffsetY};
    noticeTransform->SetAnchoredPosition(hiddenPosition);
}

void Notification::ShowNotification(const std::string& message) {
    if (!noticeTransform) return;
    eng::RectTransform& panel = *noticeTransform;
    // Ends a slide still under way, which would otherwise keep moving the panel against the new
    // one.
    eng::Tween::Kill(&panel);
    panel.SetAnchoredPosition(hiddenPosition);
    if (messageText) messageText->SetText(message);
    // The callbacks run later, so they hold a Ref to the panel and copies of the values instead of
    // reaching into this object.
    eng::Ref<eng::RectTransform> panelRef(&panel);
    const eng::Vector2 hidden = hiddenPosition;
    const float stay = stayDuration;
    currentTween = eng::DOAnchorPos(panel, shownPosition, slideDuration)
                       .SetEase(eng::EaseType::OutCubic)
                       .SetUpdate(true)
                       .OnComplete([panelRef, hidden, stay] {
                           // No target: a later toast's kill must not cancel this stay.
                           eng::Tween::DelayedCall(
                               stay,
                               [panelRef, hidden] {
                                   if (panelRef) panelRef->SetAnchoredPosition(hidden);
                               },
                               true);
                       });
}
