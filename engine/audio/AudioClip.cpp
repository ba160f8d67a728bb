#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/util/Json.h"

namespace eng {

AudioClip* AudioClip::Create(std::string name, float length) {
    AudioClip* clip = CreateAsset<AudioClip>();
    clip->name = std::move(name);
    clip->length = length > 0.f ? length : 0.f;
    return clip;
}

void from_json(const nlohmann::json& j, AudioClip& clip) {
    if (auto it = j.find("length"); it != j.end()) {
        const float length = it->get<float>();
        if (!(length >= 0.f)) throw std::invalid_argument("length must not be negative");
        clip.length = length;
    }
    if (auto it = j.find("frequency"); it != j.end()) clip.frequency = it->get<int>();
    if (auto it = j.find("channels"); it != j.end()) clip.channels = it->get<int>();
}

}  // namespace eng
