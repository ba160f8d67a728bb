#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

// The wave of one note: tones at a pitch, noise held for 1/hz seconds per random value (a low
// hz rumbles, a high one hisses), or a rest.
enum class Wave { Sine, Square, Triangle, Saw, Noise, Rest };

// One note of a clip: a wave whose pitch slides from `hz` to `toHz` over `seconds`, rising
// linearly over `attack` and falling linearly to silence over the last `release` seconds.
struct ClipNote {
    Wave wave = Wave::Sine;
    float hz = 440.f;
    float toHz = 0.f;  // 0: stays at hz
    float seconds = 0.1f;
    float attack = 0.005f;
    float release = 0.05f;
    float volume = 1.f;  // 0 to 1, times the clip's volume
};

// How a placeholder clip sounds: its notes, one after another from the clip's start, at the
// clip's volume. With `repeat` the notes start again when they end, until the clip's end (a
// music loop); without it the clip is silent after its last note.
struct ClipSound {
    std::vector<ClipNote> notes;
    float volume = 0.25f;  // 0 to 1
    bool repeat = false;

    [[nodiscard]] bool empty() const { return notes.empty(); }
    // The notes' total length, in seconds.
    [[nodiscard]] double seconds() const;
};

// Reads {"notes": [{"wave", "hz", "toHz", "seconds", "attack", "release", "volume"}, ...],
// "volume", "repeat"} from the fields of `j` (other fields are the caller's: `known` lists
// them). Throws std::invalid_argument naming the bad field as a JSON pointer from `j`. The
// notes must fit in `length` seconds and in 30 s, and their pitches under half of `sampleRate`.
void ReadClipSound(const nlohmann::json& j, const std::vector<std::string>& known, float length, int sampleRate,
                   ClipSound& out);

// The notes as mono samples in -1 to 1 at `sampleRate`, one pass of them (no repeat). The
// same description always gives the same samples: the noise comes from a fixed seed.
[[nodiscard]] std::vector<float> Synthesise(const ClipSound& sound, int sampleRate);

}  // namespace eng
