/*
 * Copies the current settings into the controls on each refresh and writes the sound switch's
 * changes to the profile.
 */
#include "framework/ui/SettingUI.h"

#include "engine/core/Log.h"
#include "framework/save/PlayerProfile.h"
#include "services/FerrowBridge.h"

namespace VosselCore::CasualGame::UI {

void SettingUI::UpdateUI() {
    if (GDPR) {
        FerrowBridge* bridge = FerrowBridge::Instance();
        if (bridge == nullptr) eng::Debug::LogWarning("SettingUI: no services facade in the scene, so no privacy button");
        GDPR->gameObject().SetActive(bridge != nullptr && bridge->isHaveGDPR());
    }
    // SetToggle invokes the switch's listeners even when the setting is unchanged, so they run on
    // each refresh.
    if (sound) sound->SetToggle(PlayerProfile::instance().IsSoundOn());
}

void SettingUI::OnToggleClick_SoundOn() { PlayerProfile::instance().SetIsSoundOn(true); }
void SettingUI::OnToggleClick_SoundOff() { PlayerProfile::instance().SetIsSoundOn(false); }

}  // namespace VosselCore::CasualGame::UI
