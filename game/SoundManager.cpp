#include "game/SoundManager.h"

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    eng::DontDestroyOnLoad(&gameObject());
}

void SoundManager::PlaySound(SoundName sound) { Record({sound, false}); }

void SoundManager::PlayBGMusic(SoundName sound) { Record({sound, true}); }

void SoundManager::Record(Request r) {
    // Dropping half at a time keeps the cost of a request constant on average.
    if (requests_.size() >= 2 * kKeptRequests) requests_.erase(requests_.begin(), requests_.begin() + kKeptRequests);
    requests_.push_back(r);
}

void SoundManager::StopBGMusic() {
    if (bgmSource) bgmSource->Stop();
}
