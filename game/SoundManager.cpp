/*
 * Serves sound requests from the list. Both play calls record the request before anything else, so
 * it is kept even when no source is set or no entry is playable. Entry then finds the list entry
 * by the enumerator's name and has its clip loaded, which is why the callers use the clip without
 * a null check.
 */
#include "game/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/EnumNames.h"

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    eng::DontDestroyOnLoad(&gameObject());
}

// The result points into the list's vector, so use it at once and don't keep it across a change to
// the list.
const SoundData* SoundManager::Entry(SoundName sound) {
    if (!soundList) return nullptr;
    const std::string name = EnumName(sound);
    for (const SoundData& d : soundList->sounds) {
        // An entry whose clip does not load is passed over, so a later one with the same name can
        // still play.
        if (d.nameSound == name && d.soundClip.Get()) return &d;
    }
    if (std::find(reported_.begin(), reported_.end(), sound) == reported_.end()) {
        reported_.push_back(sound);
        eng::Debug::LogError("SoundManager: the sound list has no playable entry \"" + name + "\"");
    }
    return nullptr;
}

void SoundManager::PlaySound(SoundName sound) {
    Record({sound, false});
    if (!audioSource) return;
    if (const SoundData* d = Entry(sound)) audioSource->PlayOneShot(d->soundClip.Get().Get(), d->volume);
}

void SoundManager::PlayBGMusic(SoundName sound) {
    Record({sound, true});
    if (!bgmSource) return;
    const SoundData* d = Entry(sound);
    if (d == nullptr) return;
    eng::AudioClip* clip = d->soundClip.Get().Get();
    // Every load of the menu asks for its music again: the tune goes on instead of restarting.
    if (bgmSource->isPlaying() && bgmSource->clip.Get() == clip) return;
    bgmSource->clip = clip;
    bgmSource->volume = d->volume;
    bgmSource->Play();
}

// The log swings between 256 and 512 entries: a request arriving at 512 drops the oldest 256 and
// leaves 257.
void SoundManager::Record(Request r) {
    // Dropping half at a time keeps the cost of a request constant on average.
    if (requests_.size() >= 2 * kKeptRequests) requests_.erase(requests_.begin(), requests_.begin() + kKeptRequests);
    requests_.push_back(r);
}

void SoundManager::StopBGMusic() {
    if (bgmSource) bgmSource->Stop();
}
