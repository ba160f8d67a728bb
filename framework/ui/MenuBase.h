#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "framework/effect/TransitionEffect.h"
#include "framework/ui/Interfaces.h"
#include "framework/ui/MenuName.h"

namespace VosselCore::CasualGame::UI {

class CoinView;

// A screen of the casual layer: a content object shown and hidden as a whole, an optional coin
// counter, and transition effects played on the way in and on the way out. The UIController
// keeps the open menus on its stack.
//
// The component belongs on an object that stays active (the content is a child), so that the
// delayed hide below can run on it.
class MenuBase : public eng::Behaviour, public IIdentifiable<eMenuName>, public IToggleableUI {
public:
    eng::Ref<eng::GameObject> screenContent;
    eng::Ref<CoinView> coinView;
    std::vector<eng::Ref<Effect::TransitionEffect>> EffectsOn;
    std::vector<eng::Ref<Effect::TransitionEffect>> EffectsOff;

    // Coin view on, content shown, "on" effects played. A hide still pending from an earlier
    // Off is cancelled, so a menu reopened while it closes stays visible.
    void On() final;
    // Coin view off, "off" effects played, the content hidden once the longest of them is over
    // (at once when there are none).
    void Off() final;
    [[nodiscard]] eMenuName id() const override = 0;
    // At the controller's first frame: "on" effects prepared, content hidden.
    virtual void OnStart();
    // Closes this menu through the controller; should that fail, hides it anyway and logs why.
    virtual void OnClick_Close();

private:
    eng::RoutineHandle pendingHide_;
};

}  // namespace VosselCore::CasualGame::UI
