#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace eng {

// A named placeholder sound: there are no sound files, so a clip is its length.
class AudioClip : public Asset {
public:
    float length = 1.f;  // seconds
    int frequency = 44100;
    int channels = 2;

    [[nodiscard]] int samples() const { return static_cast<int>(length * static_cast<float>(frequency)); }

    // A code-made clip (tests, scene builders), owned by the engine.
    static AudioClip* Create(std::string name, float length);
};

// {"length": seconds, "frequency": hz, "channels": n}; every field optional: a length of 0 to
// 3600 s, 1 to 192000 Hz, 1 to 8 channels, and no other field.
void from_json(const nlohmann::json& j, AudioClip& clip);

}  // namespace eng
