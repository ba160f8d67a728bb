#pragma once
#include "engine/events/GameEvent.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::UI {

// The casual game's home: each button raises its event asset (when set), which the controller
// (and, for play, the runner) hears.
class MainMenuUI : public MenuBase {
public:
    eng::Ref<eng::GameEvent<>> playEvent, openShopEvent, settingEvent, achieEvent, spinEvent, rankingEvent, rateEvent,
        superPackEvent;

    [[nodiscard]] eMenuName id() const override { return eMenuName::MainMenu; }

    void OnClick_Play() { Raise(playEvent); }
    void OnClick_Shop() { Raise(openShopEvent); }
    void OnClick_Setting() { Raise(settingEvent); }
    void OnClick_SpinWheel() { Raise(spinEvent); }
    void OnClick_Achievement() { Raise(achieEvent); }
    void OnClick_Ranking() { Raise(rankingEvent); }
    void OnClick_RatePanel() { Raise(rateEvent); }
    void OnClick_SuperPack() { Raise(superPackEvent); }
    // Shows the notice "nothing".
    void OnClick_Notice();

private:
    static void Raise(const eng::Ref<eng::GameEvent<>>& event) {
        if (event) event->Raise();
    }
};

}  // namespace VosselCore::CasualGame::UI
