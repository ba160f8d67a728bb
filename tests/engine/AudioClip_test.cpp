/*
 * Loads clips from JSON files and synthesises others from lists of notes, then checks the logged
 * errors or the resulting samples. The file tests write Clip.json into a temporary directory that
 * serves as the resources root and load it by name. The synthesis tests mostly measure the signal,
 * by peaks, sign changes and power, so they do not depend on exact waveforms.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;
namespace fs = std::filesystem;

namespace {

// Clips read from files of a fresh resources root.
class ClipFiles : public World {
protected:
    ClipFiles() {
        // The process id keeps test processes that run side by side apart, and the counter does
        // the same for the fixtures within one process.
        static std::atomic<int> serial{0};
        root = fs::temp_directory_path() / ("gorran-clips-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(root);
        // The root has to be set before Load, which looks for Clip beneath it.
        engine().assets().SetRoot(root);
    }
    ~ClipFiles() override {
        // With an error code remove_all reports failure without throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    Ref<AudioClip> Load(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before it is loaded.
        std::ofstream(root / "Clip.json", std::ios::binary) << text;
        return Resources::Load<AudioClip>("Clip");
    }
    fs::path root;
};

struct BadClip {
    // Becomes part of the test's name unchanged, so it must be unique in the list and hold no
    // spaces or punctuation.
    const char* name;
    const char* text;
    const char* mention;  // the field's pointer and what is wrong with it
};

class MalformedClips : public ClipFiles, public ::testing::WithParamInterface<BadClip> {};

TEST_P(MalformedClips, FailTheLoadWithTheFileAndTheField) {
    const BadClip& c = GetParam();
    EXPECT_FALSE(Load(c.text));
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    // Exactly one error: a single mistake in a file must not set off further messages.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((root / "Clip.json").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.mention), std::string::npos) << errors[0];
}

// Indexes in the pointers count from 0, so a mistake in the second note is reported under
// /notes/1. NotesPastTheLength adds 0.15 and 0.1 to 0.25, past the length of 0.2, and the note
// that crosses the limit is named. NotesOfAnHour reaches 20 + 3580 = 3600 seconds, which fits its
// length of 7200 and is still refused, so the notes have a limit of their own.
INSTANTIATE_TEST_SUITE_P(
    Clips, MalformedClips,
    ::testing::Values(
        BadClip{"UnknownWave", R"({"length": 1, "notes": [{"seconds": 0.1}, {"wave": "sqare", "seconds": 0.1}]})",
                "/notes/1/wave: unknown wave 'sqare'"},
        BadClip{"UnknownField", R"({"length": 1, "volum": 0.2})", "/volum: unknown field"},
        BadClip{"UnknownNoteField", R"({"length": 1, "notes": [{"seconds": 0.1, "pitch": 3}]})",
                "/notes/0/pitch: unknown field"},
        BadClip{"NotesPastTheLength", R"({"length": 0.2, "notes": [{"seconds": 0.15}, {"seconds": 0.1}]})",
                "/notes/1/seconds: the notes run to"},
        BadClip{"NotesOfAnHour", R"({"length": 7200, "notes": [{"seconds": 20}, {"seconds": 3580}]})",
                "/notes/1/seconds: the notes run to 3600"},
        BadClip{"NoteWithoutLength", R"({"length": 1, "notes": [{"hz": 300}]})", "/notes/0/seconds: a note needs"},
        BadClip{"PitchAboveHalfTheRate", R"({"length": 1, "notes": [{"hz": 30000, "seconds": 0.1}]})", "/notes/0/hz"},
        BadClip{"SweepToZero", R"({"length": 1, "notes": [{"toHz": 0, "seconds": 0.1}]})", "/notes/0/toHz"},
        BadClip{"LoudNote", R"({"length": 1, "notes": [{"seconds": 0.1, "volume": 2}]})", "/notes/0/volume"},
        BadClip{"ReleaseLongerThanTheNote", R"({"length": 1, "notes": [{"seconds": 0.1, "release": 0.5}]})",
                "/notes/0/release"},
        BadClip{"TextForANumber", R"({"length": 1, "notes": [{"seconds": "short"}]})",
                "/notes/0/seconds: expected a number"},
        BadClip{"NotesNotAList", R"({"length": 1, "notes": {"seconds": 0.1}})", "/notes: expected an array"},
        BadClip{"NoNotes", R"({"length": 1, "notes": []})", "/notes: a clip that sounds"},
        BadClip{"RepeatWithoutNotes", R"({"length": 1, "repeat": true})", "/repeat: there are no notes"},
        BadClip{"RepeatNotABoolean", R"({"length": 1, "repeat": 1, "notes": [{"seconds": 0.1}]})", "/repeat"},
        BadClip{"NoteNotAnObject", R"({"length": 1, "notes": [0.1]})", "/notes/0: a note is an object"},
        BadClip{"RateOutOfRange", R"({"frequency": 0})", "/frequency"},
        BadClip{"Array", R"([1])", "a clip is a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipFiles, AClipOfALengthAloneIsSilentAndLoads) {
    Ref<AudioClip> clip = Load(R"({"length": 0.5})");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    // Leaving the notes out is valid and means silence, while an empty list of notes is an error,
    // as the NoNotes case shows.
    EXPECT_TRUE(clip->sound.empty());
    EXPECT_FLOAT_EQ(clip->SampleAt(0.1), 0.f);
    EXPECT_TRUE(log().empty());
}

// Counts the sign changes of the samples from `from` to `to` seconds: twice the cycles.
int Crossings(const AudioClip& clip, double from, double to) {
    const double dt = 1.0 / clip.frequency;
    int n = 0;
    float last = clip.SampleAt(from);
    for (double t = from + dt; t < to; t += dt) {
        const float v = clip.SampleAt(t);
        // Samples of exactly zero are neither counted nor remembered, so 0.2, 0, -0.2 is one
        // change and not two. A start at zero counts as not positive, so a wave that then rises
        // adds one change; the callers' tolerances cover that.
        if ((v > 0.f) != (last > 0.f) && v != 0.f) ++n;
        if (v != 0.f) last = v;
    }
    return n;
}

// Largest absolute sample from `from` up to but not including `to`, stepping one sample period at
// a time.
float Peak(const AudioClip& clip, double from, double to) {
    float peak = 0.f;
    for (double t = from; t < to; t += 1.0 / clip.frequency) peak = std::max(peak, std::fabs(clip.SampleAt(t)));
    return peak;
}

// Attack and release are zero, so the note has its full volume from the first sample to the last.
// A toHz of 0 means no sweep here, although a file that writes 0 there is rejected.
ClipNote Note(Wave wave, float hz, float seconds, float toHz = 0.f) {
    return ClipNote{.wave = wave, .hz = hz, .toHz = toHz, .seconds = seconds, .attack = 0.f, .release = 0.f};
}

// AudioClip::Create is used with a running World, while the plain tests call Synthesise directly
// without any fixture.
class ClipSynthesisInEngine : public World {};

struct PitchCase {
    const char* name;
    Wave wave;
};

class TonePitch : public World, public ::testing::WithParamInterface<PitchCase> {};

// Each tone wave sounds at its pitch, at the clip's volume, and a sweep ends at its far pitch.
TEST_P(TonePitch, SoundsAtItsPitchAndVolume) {
    // The first half second holds one pitch and the second half sweeps up an octave, so each can
    // be measured in its own time range.
    ClipSound sound{.notes = {Note(GetParam().wave, 441.f, 0.5f), Note(GetParam().wave, 882.f, 0.5f, 1764.f)},
                    .volume = 0.3f};
    AudioClip* clip = AudioClip::Create("Tone", 1.f, sound);
    EXPECT_NEAR(Crossings(*clip, 0.0, 0.5), 441, 3);  // 220.5 cycles
    EXPECT_NEAR(Peak(*clip, 0.0, 0.5), 0.3f, 0.01f);
    // The sweep's last tenth of a second runs from 1587.6 to 1764 Hz: about 168 cycles.
    EXPECT_NEAR(Crossings(*clip, 0.9, 1.0), 2 * 168, 8);
}

INSTANTIATE_TEST_SUITE_P(Waves, TonePitch,
                         ::testing::Values(PitchCase{"Sine", Wave::Sine}, PitchCase{"Square", Wave::Square},
                                           PitchCase{"Triangle", Wave::Triangle}, PitchCase{"Saw", Wave::Saw}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipSynthesis, TheEnvelopeRisesFromAndFallsToSilence) {
    // A square wave has a constant magnitude, so its absolute samples trace the envelope itself.
    ClipSound sound{.notes = {ClipNote{.wave = Wave::Square, .hz = 1000.f, .seconds = 0.2f, .attack = 0.05f, .release = 0.1f}}};
    const std::vector<float> pcm = Synthesise(sound, 44100);
    // 0.2 s at 44100 samples a second.
    ASSERT_EQ(pcm.size(), 8820u);
    auto peakOf = [&](size_t from, size_t to) {
        float p = 0.f;
        for (size_t i = from; i < to; ++i) p = std::max(p, std::fabs(pcm[i]));
        return p;
    };
    // 100 of the attack's 2205 samples bring the level to about 4.5 percent, below the 10 allowed.
    EXPECT_LT(peakOf(0, 100), 0.1f * sound.volume);      // the first 2 ms of the attack
    // The attack ends at 0.05 s, sample 2205, and the release begins 0.1 s before the end, at
    // sample 4410.
    EXPECT_NEAR(peakOf(2205, 4410), sound.volume, 1e-3);  // full between attack and release
    // 20 samples from the end of a 4410-sample release, the level is 20 / 4410, about 0.45
    // percent.
    EXPECT_LT(peakOf(8800, 8820), 0.005f * sound.volume);  // the last 0.5 ms of the release
}

TEST(ClipSynthesis, NoiseIsLoudUnpitchedAndTheSameEveryTime) {
    ClipSound sound{.notes = {ClipNote{.wave = Wave::Noise, .hz = 8000.f, .seconds = 0.1f, .attack = 0.f, .release = 0.f}},
                    .volume = 0.5f};
    const std::vector<float> a = Synthesise(sound, 44100), b = Synthesise(sound, 44100);
    // Noise has to start from the same state on every call; a generator that carried on from the
    // first call would make b differ.
    EXPECT_EQ(a, b);
    double power = 0.0;
    int changes = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        power += static_cast<double>(a[i]) * a[i];
        // For noise, hz is how often a new value is drawn, and the value is held in between: 8000
        // * 0.1 s gives 800 changes. The i > 0 test keeps the first sample from reading before the
        // array.
        changes += i > 0 && a[i] != a[i - 1];
    }
    // Uniform values between -0.5 and 0.5 have an RMS of 0.5 / sqrt(3), about 0.289.
    EXPECT_GT(std::sqrt(power / static_cast<double>(a.size())), 0.2);  // uniform noise at 0.5: RMS 0.29
    EXPECT_NEAR(changes, 800, 20);                                       // a new value 8000 times a second
}

TEST_F(ClipSynthesisInEngine, ARestIsSilentAndTheNotesFollowEachOther) {
    ClipSound sound{.notes = {Note(Wave::Rest, 440.f, 0.1f), Note(Wave::Square, 440.f, 0.1f)}};
    AudioClip* clip = AudioClip::Create("Rest", 0.5f, sound);
    // The range stops a millisecond short of the note's start, and the last one begins a
    // millisecond after its end, so rounding in the added-up times cannot pull in a sample of the
    // square wave.
    EXPECT_FLOAT_EQ(Peak(*clip, 0.0, 0.099), 0.f);
    EXPECT_NEAR(Peak(*clip, 0.1, 0.2), sound.volume, 1e-3);
    EXPECT_FLOAT_EQ(Peak(*clip, 0.201, 0.5), 0.f) << "no repeat: silent after the notes";
}

// Music: the notes start again until the clip's end, and the clip is silent past its length.
TEST_F(ClipSynthesisInEngine, RepeatedNotesFillTheClipToItsEnd) {
    // One pass is 0.25 s of tone and 0.25 s of rest, so the two-second clip holds four passes.
    ClipSound sound{.notes = {Note(Wave::Sine, 441.f, 0.25f), Note(Wave::Rest, 441.f, 0.25f)}, .repeat = true};
    AudioClip* clip = AudioClip::Create("Loop", 2.f, sound);
    // 0.5 s at 44100 samples a second is 22050; SampleAt has to find later times within this one
    // pass.
    EXPECT_EQ(clip->Pcm().size(), 22050u) << "one pass is kept, not the whole clip";
    // 1.5 s is exactly three passes, so both times fall on the same point of the pattern.
    for (const double t : {0.01, 0.123, 0.2}) EXPECT_FLOAT_EQ(clip->SampleAt(t + 1.5), clip->SampleAt(t)) << t;
    // The rest of the fourth pass; its tone is checked on the next line.
    EXPECT_FLOAT_EQ(Peak(*clip, 1.75, 2.0), 0.f);
    EXPECT_GT(Peak(*clip, 1.5, 1.75), 0.2f);
    // Repetition stops at the clip's length: 2.1 s would fall within a tone if the pattern went
    // on.
    EXPECT_FLOAT_EQ(clip->SampleAt(2.1), 0.f);
}

}  // namespace
