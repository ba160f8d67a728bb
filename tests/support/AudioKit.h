#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace eng::test {

// A source on an object of its own that plays only when told to: built inactive so that
// `playOnAwake` is off before its creation hook runs.
inline AudioSource* MakeSource(const char* name, AudioClip* clip = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = clip;
    s->playOnAwake = false;
    go->SetActive(true);
    return s;
}

}  // namespace eng::test
