#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/audio/ClipSound.h"

namespace eng {

// A named placeholder sound: its length, and the notes it sounds (none: silent). There are no
// sound files; the samples are made from the notes the first time the clip is heard.
class AudioClip : public Asset {
public:
    float length = 1.f;  // seconds
    int frequency = 44100;  // the samples' rate
    int channels = 2;
    ClipSound sound;

    [[nodiscard]] int samples() const { return static_cast<int>(length * static_cast<float>(frequency)); }

    // The clip's sound at `seconds` from its start, in -1 to 1: 0 outside the clip, after its
    // notes, or for a clip without notes. Made once, on the first call.
    [[nodiscard]] float SampleAt(double seconds) const;
    // The notes' samples, one pass (made on the first call).
    [[nodiscard]] const std::vector<float>& Pcm() const;

    // A code-made clip (tests, scene builders), owned by the engine.
    static AudioClip* Create(std::string name, float length, ClipSound sound = {});

private:
    mutable std::vector<float> pcm_;
    mutable bool made_ = false;
};

// {"length": seconds, "frequency": hz, "channels": n, "notes": [...], "volume", "repeat"} (the
// last three: ReadClipSound); every field optional, the length not negative, no other field.
void from_json(const nlohmann::json& j, AudioClip& clip);

}  // namespace eng
