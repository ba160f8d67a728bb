/*
 * Reads a clip's notes from JSON and renders them to samples. ReadClipSound checks each field and
 * stops at the first bad one with an exception that carries its JSON pointer, so Synthesise can
 * work from ranges already checked when the description came from JSON. Synthesise then writes the
 * notes end to end, shaping each sample by pitch slide, envelope and volume. Tones come from the
 * phase alone, while noise comes from one stream shared by all the notes of a call.
 */
#include "engine/audio/ClipSound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/util/Json.h"

namespace eng {
namespace {

// Names match exactly, case included. A new wave needs a row here, its name in ReadNote's error
// text and, if it is a tone, a case in Tone.
constexpr std::array<std::pair<std::string_view, Wave>, 6> kWaves{{{"sine", Wave::Sine},
                                                                    {"square", Wave::Square},
                                                                    {"triangle", Wave::Triangle},
                                                                    {"saw", Wave::Saw},
                                                                    {"noise", Wave::Noise},
                                                                    {"rest", Wave::Rest}}};

// The longest run of notes a clip may hold: a longer description is a mistake, and its samples
// would take memory beyond reason (a music loop repeats a short run instead).
constexpr double kMostNoteSeconds = 30.0;

// Callers use the value they were checking right after a failed test, so this must not return.
[[noreturn]] void Fail(const std::string& pointer, const std::string& what) {
    throw std::invalid_argument(pointer + ": " + what);
}

// Integers are accepted as well as decimals, and the finite check is made on the double, before it
// is narrowed.
float Number(const Json& j, const std::string& pointer) {
    if (!j.is_number()) Fail(pointer, std::string("expected a number, found ") + j.type_name());
    const double v = j.get<double>();
    if (!std::isfinite(v)) Fail(pointer, "expected a finite number");
    return static_cast<float>(v);
}

// Both bounds are allowed. The range text only goes into the message, so it has to be changed
// together with lo and hi.
float InRange(const Json& j, const std::string& pointer, float lo, float hi, const char* range) {
    const float v = Number(j, pointer);
    if (!(v >= lo && v <= hi)) Fail(pointer, std::to_string(v) + " is not " + range);
    return v;
}

// A misspelt field is reported instead of leaving its default silently in place. The names in
// `more` belong to the caller, such as a clip's length and frequency.
void RejectUnknown(const Json& j, const std::string& pointer, std::initializer_list<std::string_view> fields,
                   const std::vector<std::string>& more = {}) {
    for (const auto& [key, value] : j.items()) {
        const bool known = std::find(fields.begin(), fields.end(), key) != fields.end() ||
                           std::find(more.begin(), more.end(), key) != more.end();
        if (!known) Fail(pointer + "/" + key, "unknown field");
    }
}

ClipNote ReadNote(const Json& j, const std::string& at, int sampleRate) {
    if (!j.is_object()) Fail(at, std::string("a note is an object, not ") + j.type_name());
    RejectUnknown(j, at, {"wave", "hz", "toHz", "seconds", "attack", "release", "volume"});
    ClipNote n;
    // A tone needs at least two samples a cycle, so at 44100 Hz pitches must stay under 22050 Hz.
    const float nyquist = 0.5f * static_cast<float>(sampleRate);
    if (auto it = j.find("wave"); it != j.end()) {
        if (!it->is_string()) Fail(at + "/wave", std::string("expected a wave's name, found ") + it->type_name());
        const std::string& name = it->get_ref<const std::string&>();
        const auto* found = std::find_if(kWaves.begin(), kWaves.end(), [&](const auto& w) { return w.first == name; });
        if (found == kWaves.end())
            Fail(at + "/wave", "unknown wave '" + name + "' (sine, square, triangle, saw, noise or rest)");
        n.wave = found->second;
    }
    // An absent key leaves the default. This is how toHz stays 0 and means no slide; a 0 written
    // in the JSON is refused.
    auto hz = [&](const char* key, float& out) {
        if (auto it = j.find(key); it != j.end()) {
            out = Number(*it, at + "/" + key);
            if (!(out > 0.f && out < nyquist))
                Fail(at + "/" + key, std::to_string(out) + " Hz is not above 0 and under " + std::to_string(nyquist));
        }
    };
    hz("hz", n.hz);
    hz("toHz", n.toHz);
    // Read before attack and release, which use the note's length as their upper bound.
    if (auto it = j.find("seconds"); it == j.end()) Fail(at + "/seconds", "a note needs its length");
    else n.seconds = Number(*it, at + "/seconds");
    if (!(n.seconds > 0.f)) Fail(at + "/seconds", "a note lasts more than 0 s");
    if (auto it = j.find("attack"); it != j.end()) n.attack = InRange(*it, at + "/attack", 0.f, n.seconds, "within the note");
    if (auto it = j.find("release"); it != j.end())
        n.release = InRange(*it, at + "/release", 0.f, n.seconds, "within the note");
    if (auto it = j.find("volume"); it != j.end()) n.volume = InRange(*it, at + "/volume", 0.f, 1.f, "from 0 to 1");
    return n;
}

// A small fixed generator: noise must sound the same at every run and on every machine.
struct NoiseStream {
    // The state must not start at 0: the shifts and xors below would keep it there for good.
    uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Scales the 32-bit state to -1 to 1; a state of 2147483648 gives 0.
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

float Tone(Wave wave, double phase) {
    const double f = phase - std::floor(phase);  // 0 to 1 within the cycle
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * f));
        case Wave::Square: return f < 0.5 ? 1.f : -1.f;
        // Rises from -1 at the start of the cycle to 1 at its middle and falls back: a quarter and
        // three quarters both give 0.
        case Wave::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
        case Wave::Saw: return static_cast<float>(2.0 * f - 1.0);
        // A rest ends up here. Noise does not come through Tone, because it needs the stream's
        // state.
        default: return 0.f;
    }
}

}  // namespace

double ClipSound::seconds() const {
    double s = 0.0;
    for (const ClipNote& n : notes) s += static_cast<double>(n.seconds);
    return s;
}

void ReadClipSound(const Json& j, const std::vector<std::string>& known, float length, int sampleRate, ClipSound& out) {
    RejectUnknown(j, "", {"notes", "volume", "repeat"}, known);
    // Filled apart from `out` and moved there at the end, so a description that throws leaves the
    // caller's sound as it was.
    ClipSound sound;
    if (auto it = j.find("volume"); it != j.end()) sound.volume = InRange(*it, "/volume", 0.f, 1.f, "from 0 to 1");
    if (auto it = j.find("repeat"); it != j.end()) {
        if (!it->is_boolean()) Fail("/repeat", std::string("expected true or false, found ") + it->type_name());
        sound.repeat = it->get<bool>();
    }
    if (auto it = j.find("notes"); it != j.end()) {
        if (!it->is_array()) Fail("/notes", std::string("expected an array of notes, found ") + it->type_name());
        if (it->empty()) Fail("/notes", "a clip that sounds has at least one note");
        double end = 0.0;
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string at = "/notes/" + std::to_string(i);
            sound.notes.push_back(ReadNote((*it)[i], at, sampleRate));
            // Checked after each note so that the error names the one that runs over: in a 1 s
            // clip, notes of 0.6 s and 0.5 s fail at /notes/1/seconds.
            end += static_cast<double>(sound.notes.back().seconds);
            // A little slack: lengths written in decimals do not add up exactly in binary.
            if (end > static_cast<double>(length) + 1e-4)
                Fail(at + "/seconds", "the notes run to " + std::to_string(end) + " s, past the clip's length of " +
                                          std::to_string(length) + " s");
            if (end > kMostNoteSeconds)
                Fail(at + "/seconds", "the notes run to " + std::to_string(end) + " s, longer than a clip's notes may (" +
                                          std::to_string(kMostNoteSeconds) + " s)");
        }
    } else if (sound.repeat) {
        Fail("/repeat", "there are no notes to repeat");
    }
    out = std::move(sound);
}

std::vector<float> Synthesise(const ClipSound& sound, int sampleRate) {
    std::vector<float> pcm;
    if (sound.empty() || sampleRate <= 0) return pcm;
    const double rate = static_cast<double>(sampleRate);
    // Each note is rounded to whole samples on its own, so the final size can differ slightly from
    // this estimate.
    pcm.reserve(static_cast<size_t>(std::ceil(sound.seconds() * rate)) + 1);
    NoiseStream noise;
    for (const ClipNote& n : sound.notes) {
        const auto count = static_cast<size_t>(std::llround(static_cast<double>(n.seconds) * rate));
        const double from = n.hz, to = n.toHz > 0.f ? n.toHz : n.hz;
        const double attack = n.attack, release = n.release, length = n.seconds;
        const float gain = sound.volume * n.volume;
        // Counted in cycles and restarted for each note, so a tone begins at the same point of its
        // wave wherever it stands in the clip.
        double phase = 0.0;
        // Drawn for tones and rests too, so adding any note ahead of a noise note changes the
        // noise it gets.
        float held = noise.Next();
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            // A slide from 200 to 400 Hz over 0.5 s is at 300 Hz after 0.25 s.
            const double hz = from + (to - from) * (t / length);
            double envelope = 1.0;
            if (attack > 0.0 && t < attack) envelope = t / attack;
            // The smaller factor wins where attack and release overlap. A release longer than the
            // note has its fall under way from the start: with 0.02 s and a release of 0.05 s the
            // factor begins at 0.4.
            if (release > 0.0 && t > length - release) envelope = std::min(envelope, (length - t) / release);
            float v = 0.f;
            // At 441 Hz and 44100 samples a second, each random value is held for about 100
            // samples.
            if (n.wave == Wave::Noise) {
                // A new random value each time the phase passes a whole cycle.
                if (std::floor(phase + hz / rate) > std::floor(phase)) held = noise.Next();
                v = held;
            } else {
                v = Tone(n.wave, phase);
            }
            // Summed step by step because the pitch may slide: multiplying the time by the current
            // pitch would make the slide run twice as fast.
            phase += hz / rate;
            pcm.push_back(gain * static_cast<float>(envelope) * v);
        }
    }
    return pcm;
}

}  // namespace eng
