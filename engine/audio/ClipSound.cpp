#include "engine/audio/ClipSound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/util/JsonReader.h"

namespace eng {
namespace {

constexpr std::array<std::pair<std::string_view, Wave>, 6> kWaves{{{"sine", Wave::Sine},
                                                                    {"square", Wave::Square},
                                                                    {"triangle", Wave::Triangle},
                                                                    {"saw", Wave::Saw},
                                                                    {"noise", Wave::Noise},
                                                                    {"rest", Wave::Rest}}};

// The longest run of notes a clip may hold: a longer description is a mistake, and its samples
// would take memory beyond reason (a music loop repeats a short run instead).
constexpr double kMostNoteSeconds = 30.0;

[[noreturn]] void Fail(const Json& at, const std::string& what) { json::FailValue(at, what); }

// The rate's highest pitch, just under half of it: a tone at or past it folds back as another.
float HighestPitch(int sampleRate) { return std::nextafter(0.5f * static_cast<float>(sampleRate), 0.f); }

ClipNote ReadNote(const Json& j, int sampleRate) {
    if (!j.is_object()) json::FailType(j, "a note (an object)");
    json::Reader r(j);
    ClipNote n;
    std::string wave = "sine";
    r.OneOf("wave", wave, {"sine", "square", "triangle", "saw", "noise", "rest"});
    n.wave = std::find_if(kWaves.begin(), kWaves.end(), [&](const auto& w) { return w.first == wave; })->second;
    const float lowest = std::nextafter(0.f, 1.f);
    r.InRange("hz", n.hz, lowest, HighestPitch(sampleRate)).InRange("toHz", n.toHz, lowest, HighestPitch(sampleRate));
    // The length first: the envelope's parts must lie within it.
    r.Required("seconds", n.seconds, lowest, static_cast<float>(kMostNoteSeconds));
    r.InRange("attack", n.attack, 0.f, n.seconds).InRange("release", n.release, 0.f, n.seconds);
    r.InRange("volume", n.volume, 0.f, 1.f);
    r.Finish();
    return n;
}

// A small fixed generator: noise must sound the same at every run and on every machine.
struct NoiseStream {
    uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

float Tone(Wave wave, double phase) {
    const double f = phase - std::floor(phase);  // 0 to 1 within the cycle
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * f));
        case Wave::Square: return f < 0.5 ? 1.f : -1.f;
        case Wave::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
        case Wave::Saw: return static_cast<float>(2.0 * f - 1.0);
        default: return 0.f;
    }
}

}  // namespace

double ClipSound::seconds() const {
    double s = 0.0;
    for (const ClipNote& n : notes) s += static_cast<double>(n.seconds);
    return s;
}

void ReadClipSound(json::Reader& r, float length, int sampleRate, ClipSound& out) {
    ClipSound sound;
    r.InRange("volume", sound.volume, 0.f, 1.f);
    const Json* repeat = r.Field("repeat");
    if (repeat) json::Read(*repeat, sound.repeat);
    if (const Json* notes = r.Field("notes")) {
        if (!notes->is_array()) json::FailType(*notes, "an array of notes");
        if (notes->empty()) Fail(*notes, "a clip that sounds has at least one note");
        double end = 0.0;
        for (const Json& note : *notes) {
            sound.notes.push_back(ReadNote(note, sampleRate));
            end += static_cast<double>(sound.notes.back().seconds);
            // A little slack: lengths written in decimals do not add up exactly in binary.
            if (end > static_cast<double>(length) + 1e-4)
                Fail(note["seconds"], "the notes run to " + std::to_string(end) + " s, past the clip's length of " +
                                          std::to_string(length) + " s");
            if (end > kMostNoteSeconds)
                Fail(note["seconds"], "the notes run to " + std::to_string(end) +
                                          " s, longer than a clip's notes may (" + std::to_string(kMostNoteSeconds) +
                                          " s)");
        }
    } else if (sound.repeat) {
        Fail(*repeat, "there are no notes to repeat");
    }
    out = std::move(sound);
}

std::vector<float> Synthesise(const ClipSound& sound, int sampleRate) {
    std::vector<float> pcm;
    if (sound.empty() || sampleRate <= 0) return pcm;
    const double rate = static_cast<double>(sampleRate);
    pcm.reserve(static_cast<size_t>(std::ceil(sound.seconds() * rate)) + 1);
    NoiseStream noise;
    for (const ClipNote& n : sound.notes) {
        const auto count = static_cast<size_t>(std::llround(static_cast<double>(n.seconds) * rate));
        const double from = n.hz, to = n.toHz > 0.f ? n.toHz : n.hz;
        const double attack = n.attack, release = n.release, length = n.seconds;
        const float gain = sound.volume * n.volume;
        double phase = 0.0;
        float held = noise.Next();
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double hz = from + (to - from) * (t / length);
            double envelope = 1.0;
            if (attack > 0.0 && t < attack) envelope = t / attack;
            if (release > 0.0 && t > length - release) envelope = std::min(envelope, (length - t) / release);
            float v = 0.f;
            if (n.wave == Wave::Noise) {
                // A new random value each time the phase passes a whole cycle.
                if (std::floor(phase + hz / rate) > std::floor(phase)) held = noise.Next();
                v = held;
            } else {
                v = Tone(n.wave, phase);
            }
            phase += hz / rate;
            pcm.push_back(gain * static_cast<float>(envelope) * v);
        }
    }
    return pcm;
}

}  // namespace eng
