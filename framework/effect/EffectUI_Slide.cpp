/*
 * Places targets at their start points, then tweens them to their end points, pairing the lists by
 * index.
 */
#include "framework/effect/EffectUI_Slide.h"

#include "engine/tween/UiTweens.h"

namespace VosselCore::CasualGame::UI::Effect {

void EffectUI_Slide::Prepare() {
    for (size_t i = 0; i < targets.size() && i < startPoints.size(); ++i)
        if (targets[i]) targets[i]->SetAnchoredPosition(startPoints[i]);
}

void EffectUI_Slide::Play() {
    Prepare();
    // With three targets and two end points, the third gets no tween. A null target still uses up
    // its delay step.
    for (size_t i = 0; i < targets.size() && i < endPoints.size(); ++i) {
        if (!targets[i]) continue;
        eng::DOAnchorPos(*targets[i], endPoints[i], duration, /*snapping=*/false).SetEase(ease).SetDelay(DelayAt(i));
    }
}

}  // namespace VosselCore::CasualGame::UI::Effect
