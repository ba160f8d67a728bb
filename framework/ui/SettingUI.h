#pragma once
#include "framework/ui/ExtendButton.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::UI {

// The settings: the sound switch and, where the consent service asks for it, a privacy button.
// The component refreshes whenever it is enabled, so the scene puts it on an object that is
// enabled each time the menu shows.
class SettingUI : public MenuBase {
public:
    eng::Ref<UI::Component::ToggleButton> sound;
    eng::Ref<UI::Component::ExtendButton> GDPR;

    [[nodiscard]] eMenuName id() const override { return eMenuName::Setting; }
    // The privacy button shows only with a services facade that reports privacy options; the
    // switch shows the profile's sound setting.
    void UpdateUI();
    void OnToggleClick_SoundOn();
    void OnToggleClick_SoundOff();
    void OnClick_GDPR() {}

protected:
    void OnEnable() override { UpdateUI(); }
};

}  // namespace VosselCore::CasualGame::UI
