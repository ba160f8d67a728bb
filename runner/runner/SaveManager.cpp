/*
 * Passes each value straight through to the preference store and keeps no copy, so a read sees
 * whatever was last stored under that key. Awake registers the object with the registry, which is
 * where Instance() looks it up.
 */
#include "runner/runner/SaveManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "runner/core/PreferenceUtils.h"

namespace Lanekit::Runner {

void SaveManager::Awake() { eng::Registry::Current().Register<SaveManager>(this); }

// A key that was never written reads as 0, so a new player needs no set-up step.
int SaveManager::Currency() const { return eng::PlayerPrefs::GetInt(k_Currency, 0); }
void SaveManager::SetCurrency(int value) { eng::PlayerPrefs::SetInt(k_Currency, value); }
float SaveManager::XP() const { return eng::PlayerPrefs::GetFloat(k_Xp, 0.f); }
void SaveManager::SetXP(float value) { eng::PlayerPrefs::SetFloat(k_Xp, value); }

Core::AudioSettings SaveManager::LoadAudioSettings() const {
    return Core::PreferenceUtils::Read<Core::AudioSettings>(k_AudioSettings);
}

void SaveManager::SaveAudioSettings(const Core::AudioSettings& audioSettings) {
    Core::PreferenceUtils::Write(k_AudioSettings, audioSettings);
}

}  // namespace Lanekit::Runner
