#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "framework/effect/TransitionEffect.h"

namespace VosselCore::CasualGame::UI::Effect {

// Slides target i from startPoints[i] to endPoints[i] (anchored positions); targets beyond a
// point list keep their position.
class EffectUI_Slide : public TransitionEffect {
public:
    std::vector<eng::Vector2> startPoints;
    std::vector<eng::Vector2> endPoints;

    void Prepare() override;
    void Play() override;
};

}  // namespace VosselCore::CasualGame::UI::Effect
