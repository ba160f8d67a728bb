#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/audio/Sounds.h"
#include "game/VosselCore/TravellerSingleton.h"

namespace VosselCore::CasualGame::Audio {

// The casual layer's sound desk: one audio source per configured interface sound (from the
// registry's sound configuration, made on the first request), the profile's sound switch
// honoured on every request, and rate-limited gameplay sounds played through emitters. Its
// object survives scene loads.
class AudioController : public TravellerSingleton<AudioController> {
public:
    std::map<eUISound, eng::Ref<eng::AudioSource>> uiSources;
    std::map<eGameplaySound, float> lastTimePlaySound;  // game time of each limited sound's last play
    // Every emitter that has played, once each; one that is an engine object drops out once
    // it is destroyed.
    [[nodiscard]] std::vector<IAudioEmitter<eGameplaySound>*> ingameEmitters() const;

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    void Initialize();
    void PlaySound(eUISound type, bool isLoop);
    void PlaySound(IAudioEmitter<eGameplaySound>* emitter, eGameplaySound type);
    void StopSound(eUISound type);
    void StopAllGameplaySound();
    // Mutes or unmutes every source (interface and emitters) and writes the profile's switch.
    void SetSound(bool isOn);

private:
    void PlaySoundAtPos(eng::AudioClip*, const eng::Vector3&) {}

    struct Emitter {
        IAudioEmitter<eGameplaySound>* emitter;
        eng::Ref<eng::Object> object;  // the emitter as an engine object, when it is one
        bool isObject;
        [[nodiscard]] bool alive() const { return !isObject || static_cast<bool>(object); }
    };
    bool initialized_ = false;
    std::vector<Emitter> emitters_;
};

}  // namespace VosselCore::CasualGame::Audio
