#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/effect/TransitionEffect.h"

namespace VosselCore::CasualGame::UI {

// A part of a menu with effects of its own. Nothing derives from it yet.
class SubMenu : public eng::Behaviour {
public:
    std::vector<Effect::IUIEffect*> EffectsOn;
    std::vector<Effect::IUIEffect*> EffectsOff;
    virtual void Init() = 0;
};

}  // namespace VosselCore::CasualGame::UI
