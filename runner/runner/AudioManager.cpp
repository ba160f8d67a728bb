/*
 * Plays music and one-shot effects through two audio sources and applies the player's sound
 * settings to them. Enabling loads the settings or takes a fixed fallback, the setters pass each
 * value on to a source or to the listener, and disabling hands them back to the save manager.
 * Playing by SoundID looks the clip up in a table and then calls the overload that takes a clip.
 * Awake builds that table, so it has to run before a sound is asked for by id.
 */
#include "runner/runner/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "runner/runner/SaveManager.h"

namespace Lanekit::Runner {

const char* ToString(SoundID id) {
    switch (id) {
        case SoundID::None: return "None";
        case SoundID::CoinSound: return "CoinSound";
        case SoundID::KeySound: return "KeySound";
        case SoundID::ButtonSound: return "ButtonSound";
        case SoundID::MenuMusic: return "MenuMusic";
        case SoundID::EndSound: return "EndSound";
    }
    return "?";
}

void AudioManager::Awake() {
    // A second pair for one id is ignored: the first one stays.
    m_Clips.clear();
    for (const SoundIDClipPair& pair : m_Sounds) m_Clips.emplace(pair.m_SoundID, pair.m_AudioClip);
}

void AudioManager::OnEnable() {
    // Both flags start afresh, so that OnDisable judges only the period that begins here.
    m_SettingsChanged = false;
    m_SettingsLoaded = false;
    if (SaveManager* save = SaveManager::Instance()) {
        Apply(save->LoadAudioSettings());
        m_SettingsLoaded = true;
    } else {
        Apply(Core::AudioSettings{.EnableMusic = false, .EnableSfx = true, .MasterVolume = 0.2f});
    }
}

void AudioManager::OnDisable() {
    // Settings that were never read from the store (the save manager came later) are only the
    // fallback: writing them would replace what the player chose.
    if (!m_SettingsLoaded && !m_SettingsChanged) return;
    if (SaveManager* save = SaveManager::Instance()) save->SaveAudioSettings(m_AudioSettings);
}

void AudioManager::Apply(const Core::AudioSettings& s) {
    // The setters mark the settings as changed, which fits a player's choice but not a load. The
    // earlier flag is put back at the end; otherwise the fallback would count as a change and be
    // saved.
    const bool changed = m_SettingsChanged;
    SetEnableMusic(s.EnableMusic);
    SetEnableSfx(s.EnableSfx);
    SetMasterVolume(s.MasterVolume);
    m_SettingsChanged = changed;
}

void AudioManager::SetEnableMusic(bool value) {
    m_AudioSettings.EnableMusic = value;
    m_SettingsChanged = true;
    if (eng::AudioSource* music = m_MusicSource.Get()) music->mute = !value;
}

void AudioManager::SetEnableSfx(bool value) {
    m_AudioSettings.EnableSfx = value;
    m_SettingsChanged = true;
    if (eng::AudioSource* effects = m_EffectSource.Get()) effects->mute = !value;
}

void AudioManager::SetMasterVolume(float value) {
    m_AudioSettings.MasterVolume = value;
    m_SettingsChanged = true;
    eng::AudioListener::SetVolume(value);
}

eng::AudioClip* AudioManager::ClipOf(SoundID id) {
    auto it = m_Clips.find(id);
    // An id without a pair and a pair whose clip reads null end the same way.
    eng::AudioClip* clip = it != m_Clips.end() ? it->second.Get() : nullptr;
    // The table names each id the game plays; one it lacks is reported once and stays silent.
    static constexpr const char* kFields[] = {"m_Sounds[None]", "m_Sounds[CoinSound]", "m_Sounds[KeySound]",
                                              "m_Sounds[ButtonSound]", "m_Sounds[MenuMusic]", "m_Sounds[EndSound]"};
    const int index = static_cast<int>(id);
    // An id outside 0 to 5 is reported under the plain table name instead of reading past kFields.
    m_Missing.Require(clip != nullptr, *this, "AudioManager", index >= 0 && index < 6 ? kFields[index] : "m_Sounds");
    return clip;
}

void AudioManager::PlayMusic(SoundID soundID, bool looping) {
    if (eng::AudioClip* clip = ClipOf(soundID)) PlayMusic(clip, looping);
}

void AudioManager::PlayMusic(eng::AudioClip* clip, bool looping) {
    eng::AudioSource* music = m_MusicSource.Get();
    if (!m_Missing.Require(music != nullptr, *this, "AudioManager", "m_MusicSource")) return;
    // Tested before the clip is set, so a request for another track is dropped while one plays;
    // StopMusic has to come first.
    if (music->isPlaying()) return;
    music->clip = clip;
    music->loop = looping;
    music->Play();
}

void AudioManager::StopMusic() {
    eng::AudioSource* music = m_MusicSource.Get();
    if (!m_Missing.Require(music != nullptr, *this, "AudioManager", "m_MusicSource")) return;
    music->Stop();
}

void AudioManager::PlayEffect(SoundID soundID) {
    if (soundID == SoundID::None) return;
    if (eng::AudioClip* clip = ClipOf(soundID)) PlayEffect(clip);
}

void AudioManager::PlayEffect(eng::AudioClip* clip) {
    const float now = eng::Time::time();
    // With an interval of 0.1, an effect played at 2.00 s drops one at 2.05 s and lets one at 2.12
    // s through. All ids share the one timer, so a coin sound can suppress a key sound.
    if (now - m_LastSoundPlayTime < m_MinSoundInterval) return;
    eng::AudioSource* effects = m_EffectSource.Get();
    if (!m_Missing.Require(effects != nullptr, *this, "AudioManager", "m_EffectSource")) return;
    if (clip == nullptr) return;
    effects->PlayOneShot(clip);
    // Stamped only after a real play: a dropped or null clip does not start a new interval.
    m_LastSoundPlayTime = now;
}

}  // namespace Lanekit::Runner
