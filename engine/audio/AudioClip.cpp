#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/util/JsonReader.h"

namespace eng {

AudioClip* AudioClip::Create(std::string name, float length, ClipSound sound) {
    AudioClip* clip = CreateAsset<AudioClip>();
    clip->name = std::move(name);
    clip->length = length > 0.f ? length : 0.f;
    clip->sound = std::move(sound);
    return clip;
}

const std::vector<float>& AudioClip::Pcm() const {
    if (!made_) {
        pcm_ = Synthesise(sound, frequency);
        made_ = true;
    }
    return pcm_;
}

float AudioClip::SampleAt(double seconds) const {
    if (!(seconds >= 0.0) || seconds >= static_cast<double>(length)) return 0.f;
    const std::vector<float>& pcm = Pcm();
    if (pcm.empty()) return 0.f;
    const double at = seconds * static_cast<double>(frequency);
    auto i = static_cast<size_t>(at);
    if (sound.repeat) i %= pcm.size();
    else if (i >= pcm.size()) return 0.f;
    // Between two samples, the straight line: a pitched-up clip does not buzz.
    const size_t next = i + 1 < pcm.size() ? i + 1 : (sound.repeat ? 0 : i);
    const float f = static_cast<float>(at - std::floor(at));
    return pcm[i] + (pcm[next] - pcm[i]) * f;
}

void from_json(const nlohmann::json& j, AudioClip& clip) {
    // samples() multiplies length by frequency into an int: both are bounded so that it fits.
    json::Reader r(j);
    r.InRange("length", clip.length, 0.f, 3600.f).InRange("frequency", clip.frequency, 8000, 192000);
    r.InRange("channels", clip.channels, 1, 8);
    ReadClipSound(r, clip.length, clip.frequency, clip.sound);
    r.Finish();
}

}  // namespace eng
