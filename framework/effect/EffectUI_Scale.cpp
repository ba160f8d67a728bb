/*
 * Puts the targets at a start scale, then starts one delayed tween per entry towards the end
 * scale.
 */
#include "framework/effect/EffectUI_Scale.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"

namespace VosselCore::CasualGame::UI::Effect {

void EffectUI_Scale::PreScale(const eng::Vector3& start) {
    for (const auto& target : targets)
        if (target) target->SetLocalScale(start);
}

void EffectUI_Scale::Scale(const eng::Vector3& end) {
    Prepare();
    for (size_t i = 0; i < targets.size(); ++i) {
        eng::RectTransform* target = targets[i].Get();
        if (target == nullptr) continue;
        // A target listed twice takes the delay of its first place: in A, B, A the third entry has
        // first = 0, so both tweens of A start together.
        const size_t first = static_cast<size_t>(
            std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.Get() == target; }) - targets.begin());
        eng::DOScale(*target, end, duration).SetEase(ease).SetDelay(DelayAt(first));
    }
}

}  // namespace VosselCore::CasualGame::UI::Effect
