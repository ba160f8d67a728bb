#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The sliding one-line toast ("Wave 3", "Not enough gem!"). It slides down from 1000 units above
// its authored place in slideDuration, stays stayDuration and then snaps back; both in real
// time, so the toast works while the game is paused.
//
// There is no queue: a new message restarts the slide at once. The stay of an earlier toast is
// not cancelled by a later one, so the later one disappears when the earlier one's stay ends.
class Notification : public eng::Behaviour {
public:
    static constexpr float kHiddenOffsetY = 1000.f;

    eng::Ref<eng::RectTransform> noticeTransform;  // the panel that slides
    eng::Ref<eng::Text> messageText;
    float slideDuration = 0.4f;
    float stayDuration = 1.5f;
    eng::Vector2 hiddenPosition;  // set at creation
    eng::Vector2 shownPosition;   // set at creation: the authored place
    eng::TweenHandle currentTween;

    void ShowNotification(const std::string& message);

protected:
    void Awake() override;
};
