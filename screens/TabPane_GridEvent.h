#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/EventHolder.h"
#include "screens/HiddenStuff.h"

// A tab bar inside a screen. Tab 1 (evolution) unlocks after the first battle or once battle 2
// is reached, and the bar lands on it while an evolution is affordable.
class TabPane_GridEvent : public EventHolder {
public:
    eng::Ref<HiddenStuff> mainPane;  // the panes
    eng::Ref<HiddenStuff> tabPane;   // the tab buttons
    eng::Ref<eng::GameObject> lockEvolution;
    eng::Ref<eng::GameObject> unlockEvolution;
    eng::Ref<eng::Image> evolutionBtn;  // takes hits only while tab 1 is unlocked

    void Load(int index);
    void Show();

protected:
    void OnEnable() override;  // Show, each time the bar is enabled
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;
};
