#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "runner/core/AbstractSingleton.h"
#include "runner/core/AudioSettings.h"
#include "runner/core/FieldCheck.h"
#include "runner/runner/SoundID.h"

namespace Lanekit::Runner {

// The runner's sounds: music on one source, effects as one-shots on another, at most one
// effect per `m_MinSoundInterval` seconds of game time (the ones in between are dropped, not
// queued). The sound settings come from the save manager each time the manager is enabled and
// go back to it when it is disabled.
//
// Its creation hook only fills the clip table: it never registers itself as the kit singleton,
// so Instance() finds it by the scene search.
class AudioManager : public Core::AbstractSingleton<AudioManager> {
public:
    struct SoundIDClipPair {
        SoundID m_SoundID = SoundID::None;
        eng::Ref<eng::AudioClip> m_AudioClip;
    };

    eng::Ref<eng::AudioSource> m_MusicSource;
    eng::Ref<eng::AudioSource> m_EffectSource;
    float m_MinSoundInterval = 0.1f;
    std::vector<SoundIDClipPair> m_Sounds;

    [[nodiscard]] float MinSoundInterval() const { return m_MinSoundInterval; }
    void SetEnableMusic(bool value);
    [[nodiscard]] bool EnableSfx() const { return m_AudioSettings.EnableSfx; }
    void SetEnableSfx(bool value);
    [[nodiscard]] float MasterVolume() const { return m_AudioSettings.MasterVolume; }
    void SetMasterVolume(float value);
    [[nodiscard]] const Core::AudioSettings& Settings() const { return m_AudioSettings; }

    // Starts the clip unless music plays already (the playing music goes on).
    void PlayMusic(SoundID soundID, bool looping);
    void PlayMusic(eng::AudioClip* clip, bool looping);
    void StopMusic();
    // None plays nothing.
    void PlayEffect(SoundID soundID);
    void PlayEffect(eng::AudioClip* clip);

protected:
    void Awake() override;
    // The settings: the stored ones when a save manager is registered, else music off, effects
    // on, volume 0.2.
    void OnEnable() override;
    // Saves the settings when they were loaded or changed since (never the fallback alone).
    void OnDisable() override;

private:
    void Apply(const Core::AudioSettings& settings);
    [[nodiscard]] eng::AudioClip* ClipOf(SoundID id);

    std::map<SoundID, eng::Ref<eng::AudioClip>> m_Clips;
    float m_LastSoundPlayTime = 0.f;
    Core::AudioSettings m_AudioSettings;
    bool m_SettingsLoaded = false;   // from the save manager, at the last enabling
    bool m_SettingsChanged = false;  // through the properties, since the last enabling
    Core::FieldCheck m_Missing;
};

}  // namespace Lanekit::Runner
