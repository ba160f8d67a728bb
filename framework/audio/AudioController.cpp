/*
 * Plays interface sounds on sources added to this object and gameplay sounds on the emitters' own
 * sources. The first interface request runs Initialize, which builds a source for each configured
 * clip; gameplay requests do not need it. The profile's sound switch is read at each play request,
 * and SetSound both mutes the known sources and stores the switch. Emitters are remembered when
 * they play, which is how StopAllGameplaySound and SetSound reach them later.
 */
#include "framework/audio/AudioController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"

namespace VosselCore::CasualGame::Audio {

// Each run adds new AudioSource components and points uiSources at them, so it is meant to run
// once.
void AudioController::Initialize() {
    const SoundConfig* config = Data::GameDataHolder::instance()->soundConfig.Get();
    if (config == nullptr) {
        eng::Debug::LogWarning("AudioController: the registry has no sound configuration; interface sounds stay silent");
    } else {
        const bool muted = !PlayerProfile::instance().IsSoundOn();
        for (const UISoundData& s : config->uiSounds) {
            if (!s.clip) continue;
            auto* source = gameObject().AddComponent<eng::AudioSource>();
            source->playOnAwake = false;
            source->mute = muted;
            source->clip = s.clip;
            uiSources[s.soundType] = source;
        }
    }
    // Set even without a configuration, so that the warning is not repeated at each PlaySound.
    initialized_ = true;
}

void AudioController::PlaySound(eUISound type, bool isLoop) {
    if (!initialized_) Initialize();
    if (type == eUISound::Count || !PlayerProfile::instance().IsSoundOn()) return;
    auto it = uiSources.find(type);
    if (it == uiSources.end() || !it->second) return;
    eng::AudioSource& source = *it->second;
    const SoundConfig* config = Data::GameDataHolder::instance()->soundConfig.Get();
    eng::AudioClip* clip = config != nullptr ? config->GetUISound(type) : nullptr;
    source.loop = isLoop;
    // A loop uses the clip that Initialize put on the source; a single play looks the clip up in
    // the configuration.
    if (isLoop) {
        source.Play();
    } else if (clip != nullptr) {
        source.PlayOneShot(clip);
    }
}

void AudioController::PlaySound(IAudioEmitter<eGameplaySound>* emitter, eGameplaySound type) {
    if (emitter == nullptr || type == eGameplaySound::Count || !PlayerProfile::instance().IsSoundOn()) return;
    eng::AudioSource* source = emitter->Source();
    if (source == nullptr || !source->IsAlive()) return;
    const SoundConfig* config = Data::GameDataHolder::instance()->soundConfig.Get();
    const float freq = config != nullptr ? config->GetFreq(type) : 0.f;
    const float now = eng::Time::time();
    if (freq > 0.f) {
        auto [last, added] = lastTimePlaySound.try_emplace(type, 0.f);
        // With freq 4 the gap is 0.25 s: after a play at 10.0, a request at 10.2 is dropped and
        // one at 10.25 plays. The limit belongs to the type, so different emitters share it; a
        // type not yet played counts as played at time 0.
        if (now - last->second < 1.f / freq) return;
    }
    eng::AudioClip* clip = config != nullptr ? config->GetGameplaySound(type) : nullptr;
    lastTimePlaySound[type] = now;
    if (source->loop) {
        source->Play();
    } else if (clip != nullptr) {
        source->PlayOneShot(clip);
    }
    // Dead entries go first, because a new emitter may have the address of a destroyed one and
    // would then be taken for known.
    std::erase_if(emitters_, [](const Emitter& e) { return !e.alive(); });
    const bool known = std::any_of(emitters_.begin(), emitters_.end(), [&](const Emitter& e) { return e.emitter == emitter; });
    if (!known) {
        // An emitter that is no engine object counts as alive for good, so its pointer must stay
        // valid as long as this controller uses the list.
        auto* object = dynamic_cast<eng::Object*>(emitter);
        emitters_.push_back({emitter, eng::Ref<eng::Object>(object), object != nullptr});
    }
}

std::vector<IAudioEmitter<eGameplaySound>*> AudioController::ingameEmitters() const {
    std::vector<IAudioEmitter<eGameplaySound>*> out;
    for (const Emitter& e : emitters_)
        if (e.alive()) out.push_back(e.emitter);
    return out;
}

void AudioController::StopSound(eUISound type) {
    if (type == eUISound::Count) return;
    if (auto it = uiSources.find(type); it != uiSources.end() && it->second) it->second->Stop();
}

void AudioController::StopAllGameplaySound() {
    for (const Emitter& e : emitters_) {
        if (!e.alive()) continue;
        if (eng::AudioSource* source = e.emitter->Source(); source != nullptr && source->IsAlive()) e.emitter->StopSound();
    }
}

void AudioController::SetSound(bool isOn) {
    // Before Initialize there are no interface sources to mute; they take the switch from the
    // profile when they are made.
    for (auto& [type, source] : uiSources)
        if (source) source->mute = !isOn;
    for (const Emitter& e : emitters_) {
        if (!e.alive()) continue;
        if (eng::AudioSource* source = e.emitter->Source(); source != nullptr && source->IsAlive()) source->mute = !isOn;
    }
    PlayerProfile::instance().SetIsSoundOn(isOn);
}

}  // namespace VosselCore::CasualGame::Audio
