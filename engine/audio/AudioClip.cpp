/*
 * Turns a clip's note description into samples when they are first needed and reads them back at
 * any position. SampleAt goes through Pcm, which synthesises once and keeps the result, so sound
 * and frequency have to be settled before the first read.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

#include "engine/util/Json.h"

namespace eng {

AudioClip* AudioClip::Create(std::string name, float length, ClipSound sound) {
    AudioClip* clip = CreateAsset<AudioClip>();
    clip->name = std::move(name);
    // A negative or NaN length fails the comparison and becomes 0, which leaves the clip silent at
    // every position.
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
    // Written negated so that NaN is refused as well and never reaches the index cast.
    if (!(seconds >= 0.0) || seconds >= static_cast<double>(length)) return 0.f;
    const std::vector<float>& pcm = Pcm();
    if (pcm.empty()) return 0.f;
    const double at = seconds * static_cast<double>(frequency);
    auto i = static_cast<size_t>(at);
    // The samples hold one pass of the notes. With 1 s of notes at 44100 Hz, 2.5 s is index
    // 110250, which wraps to 22050.
    if (sound.repeat) i %= pcm.size();
    else if (i >= pcm.size()) return 0.f;
    // Between two samples, the straight line: a pitched-up clip does not buzz.
    const size_t next = i + 1 < pcm.size() ? i + 1 : (sound.repeat ? 0 : i);
    const float f = static_cast<float>(at - std::floor(at));
    return pcm[i] + (pcm[next] - pcm[i]) * f;
}

void from_json(const nlohmann::json& j, AudioClip& clip) {
    if (!j.is_object()) throw std::invalid_argument(std::string("a clip is a JSON object, not ") + j.type_name());
    if (auto it = j.find("length"); it != j.end()) {
        const float length = it->get<float>();
        if (!(length >= 0.f) || !std::isfinite(length)) throw std::invalid_argument("/length: must not be negative");
        clip.length = length;
    }
    if (auto it = j.find("frequency"); it != j.end()) {
        const int frequency = it->get<int>();
        if (frequency < 8000 || frequency > 192000)
            throw std::invalid_argument("/frequency: " + std::to_string(frequency) + " Hz is not from 8000 to 192000");
        clip.frequency = frequency;
    }
    if (auto it = j.find("channels"); it != j.end()) clip.channels = it->get<int>();
    // Read last, since the notes are checked against the length and frequency set above.
    ReadClipSound(j, {"length", "frequency", "channels"}, clip.length, clip.frequency, clip.sound);
}

}  // namespace eng
