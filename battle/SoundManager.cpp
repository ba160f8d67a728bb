/*
 * Queues sound requests in call order, flagging music with true, and survives scene loads.
 */
#include "battle/SoundManager.h"

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    eng::DontDestroyOnLoad(&gameObject());
}

void SoundManager::PlaySound(SoundName sound) { requests_.push_back({sound, false}); }

void SoundManager::PlayBGMusic(SoundName sound) { requests_.push_back({sound, true}); }

void SoundManager::StopBGMusic() {
    // Music requests already queued in requests_ stay there.
    if (bgmSource) bgmSource->Stop();
}
