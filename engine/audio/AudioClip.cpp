#include "engine/audio/AudioClip.h"

#include "engine/util/JsonReader.h"

namespace eng {

AudioClip* AudioClip::Create(std::string name, float length) {
    AudioClip* clip = CreateAsset<AudioClip>();
    clip->name = std::move(name);
    clip->length = length > 0.f ? length : 0.f;
    return clip;
}

void from_json(const nlohmann::json& j, AudioClip& clip) {
    // samples() multiplies length by frequency into an int: both are bounded so that it fits.
    json::Reader r(j);
    r.InRange("length", clip.length, 0.f, 3600.f).InRange("frequency", clip.frequency, 1, 192000).InRange("channels", clip.channels, 1, 8);
    r.Finish();
}

}  // namespace eng
