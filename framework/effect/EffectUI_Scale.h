#pragma once
#include "engine/math/Vector3.h"
#include "framework/effect/TransitionEffect.h"

namespace VosselCore::CasualGame::UI::Effect {

// Scales the targets from startValue (set by every Prepare) to endValue.
class EffectUI_Scale : public TransitionEffect {
public:
    eng::Vector3 startValue;
    eng::Vector3 endValue;

    void Prepare() override { PreScale(startValue); }
    void Play() override { Scale(endValue); }

protected:
    void PreScale(const eng::Vector3& start);
    void Scale(const eng::Vector3& end);
};

}  // namespace VosselCore::CasualGame::UI::Effect
