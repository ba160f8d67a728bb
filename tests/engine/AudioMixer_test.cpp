/*
 * Checks the audio mix sample by sample, using square waves whose level is known in advance.
 * Except in the headless case, a test calls Listen() first, so that whatever the mixer submits is
 * appended to heard; it then starts a source, runs engine frames and reads the result back, mostly
 * through Peak(). Because heard grows until it is cleared, a test with a second phase empties it
 * in between. At 60 engine frames a second, one frame yields 735 stereo pairs, or 1470 floats.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/AudioKit.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::MakeSource;
using eng::test::World;

namespace {

// A sound device that keeps every sample it is handed.
class Capture : public AudioBackend {
public:
    explicit Capture(std::vector<float>& out) : out_(out) {}
    // The two channels are interleaved, so a block holds twice as many floats as frames: 735
    // frames append 1470 values.
    void Submit(const float* stereo, int frames) override { out_.insert(out_.end(), stereo, stereo + 2 * frames); }

private:
    // Refers to the test's own buffer, which stays readable after the device has been handed to
    // the mixer.
    std::vector<float>& out_;
};

class MixerTest : public World {
protected:
    AudioSystem& mixer() { return engine().Get<AudioSystem>(); }
    void Listen() { mixer().SetBackend(std::make_unique<Capture>(heard)); }
    // A square wave at 441 Hz: every sample is +-volume.
    static AudioClip* Square(const char* name, float length, float volume = 0.25f) {
        // Attack and release are zero so that no ramp softens the ends: the first sample is
        // already at full level.
        ClipSound sound{.notes = {ClipNote{.wave = Wave::Square, .hz = 441.f, .seconds = length, .attack = 0.f, .release = 0.f}},
                        .volume = volume};
        return AudioClip::Create(name, length, sound);
    }
    // Gives the largest absolute sample of both channels from the given stereo frame to the end.
    // The result is also 0 when nothing was captured, so a check for silence needs separate proof
    // that samples arrived.
    [[nodiscard]] float Peak(size_t fromFrame = 0) const {
        float p = 0.f;
        for (size_t i = 2 * fromFrame; i < heard.size(); ++i) p = std::max(p, std::fabs(heard[i]));
        return p;
    }
    std::vector<float> heard;
};

TEST_F(MixerTest, HeadlessNothingIsMixedWhileTheSourcesPlayOn) {
    AudioSource* s = MakeSource("Music", Square("Theme", 1.f));
    s->Play();
    RunFrames(10);
    EXPECT_TRUE(mixer().LastMix().empty());
    EXPECT_TRUE(s->isPlaying());
    // Playback time advances without a device: 10 frames of 1/60 s are about 0.167 s.
    EXPECT_NEAR(s->time(), 10.f / 60.f, 1e-3f);
}

// The mix starts where the clip starts, both channels alike, at the source's volume, and covers
// exactly the real time that passed (60 frames of 1/60 s are one second of samples).
TEST_F(MixerTest, TheMixIsTheClipFromItsStartAtTheSourcesVolumeForTheTimeThatPassed) {
    Listen();
    AudioClip* clip = Square("Theme", 2.f);
    AudioSource* s = MakeSource("Music", clip);
    s->volume = 0.5f;
    s->Play();
    RunFrames(60);
    ASSERT_EQ(heard.size(), 2u * AudioSystem::kSampleRate);
    // At 441 Hz a period is 100 samples, so 25 and 75 fall in opposite halves of the wave. 734 to
    // 736 straddle the join between the first two engine frames, and 44099 is the last sample of
    // the second.
    for (const size_t i : {0u, 1u, 25u, 75u, 734u, 735u, 736u, 20025u, 44099u}) {
        const float want = 0.5f * clip->SampleAt(static_cast<double>(i) / AudioSystem::kSampleRate);
        EXPECT_FLOAT_EQ(heard[2 * i], want) << i;
        EXPECT_FLOAT_EQ(heard[2 * i + 1], want) << i;
    }
    // LastMix() holds just the latest engine frame, while heard has collected all sixty.
    EXPECT_EQ(mixer().LastMix().size(), 2u * 735u);
}

TEST_F(MixerTest, AFinishedClipFallsSilentAndALoopingOneGoesOn) {
    Listen();
    AudioSource* once = MakeSource("Once", Square("Blip", 0.1f));
    once->Play();
    RunFrames(30);
    EXPECT_GT(Peak(), 0.2f);
    // The clip ends at 0.1 s; measuring from 0.11 s, about sample frame 4851, leaves a small
    // margin after the end.
    EXPECT_FLOAT_EQ(Peak(static_cast<size_t>(0.11 * AudioSystem::kSampleRate)), 0.f);

    // Drops the first sound, so that the peak measured below belongs to the looping source.
    heard.clear();
    AudioSource* loop = MakeSource("Loop", Square("Beat", 0.1f));
    loop->loop = true;
    loop->Play();
    RunFrames(30);
    EXPECT_GT(Peak(static_cast<size_t>(0.4 * AudioSystem::kSampleRate)), 0.2f) << "still heard after four passes";
}

TEST_F(MixerTest, OneShotsSoundOverEachOtherAtTheirScale) {
    Listen();
    AudioClip* clip = Square("Hit", 0.5f, 0.2f);
    AudioSource* s = MakeSource("Effects", nullptr);
    s->PlayOneShot(clip, 0.5f);
    s->PlayOneShot(clip, 1.f);
    RunFrames(1);
    // Both shots start in the same frame and run in phase, so their levels add: 0.2 x 0.5 + 0.2 x
    // 1 = 0.3.
    EXPECT_NEAR(Peak(), 0.2f * 1.5f, 1e-5f);
}

// A switch that silences a sound: the source's mute, the listener's volume and pause, the
// source's own pause; the mix goes quiet while the sources play on.
struct Switch {
    const char* name;
    std::function<void(AudioSource&)> set;
    // True when sound must still come through after set has run.
    bool heard;
};

class MixerSwitch : public MixerTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(MixerSwitch, SilencesTheMixOrNot) {
    Listen();
    AudioSource* s = MakeSource("Music", Square("Theme", 1.f));
    s->Play();
    RunFrames(5);
    ASSERT_GT(Peak(), 0.2f);
    heard.clear();
    GetParam().set(*s);
    RunFrames(5);
    // Silence has to arrive as zeros for the full time. Without this check an empty capture would
    // also have a peak of 0 and pass.
    ASSERT_EQ(heard.size(), 2u * 5u * 735u);
    if (GetParam().heard) EXPECT_GT(Peak(), 0.2f);
    else EXPECT_FLOAT_EQ(Peak(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MixerSwitch,
    ::testing::Values(Switch{"SourceMuted", [](AudioSource& s) { s.mute = true; }, false},
                      Switch{"ListenerVolumeZero", [](AudioSource&) { AudioListener::SetVolume(0.f); }, false},
                      Switch{"ListenerPaused", [](AudioSource&) { AudioListener::SetPause(true); }, false},
                      Switch{"ListenerPausedButIgnored",
                             [](AudioSource& s) {
                                 s.ignoreListenerPause = true;
                                 AudioListener::SetPause(true);
                             },
                             true},
                      Switch{"SourcePaused", [](AudioSource& s) { s.Pause(); }, false},
                      Switch{"SourceStopped", [](AudioSource& s) { s.Stop(); }, false},
                      Switch{"SourceDisabled", [](AudioSource& s) { s.SetEnabled(false); }, false},
                      Switch{"Nothing", [](AudioSource&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, TheListenersVolumeScalesEverySource) {
    Listen();
    AudioSource* s = MakeSource("Music", Square("Theme", 1.f, 0.4f));
    AudioListener::SetVolume(0.25f);
    s->Play();
    RunFrames(2);
    // The clip's 0.4 times the listener's 0.25 is 0.1.
    EXPECT_NEAR(Peak(), 0.1f, 1e-6f);
}

// Many loud sounds at once bend towards full scale instead of wrapping or clipping hard.
TEST_F(MixerTest, ALoudSumStaysWithinFullScale) {
    Listen();
    AudioClip* clip = Square("Boom", 0.5f, 1.f);
    AudioSource* s = MakeSource("Effects", nullptr);
    // Twenty waves at full level, started together, add up to 20 before limiting, yet the peak
    // must land between 0.95 and 1.
    for (int i = 0; i < 20; ++i) s->PlayOneShot(clip);
    RunFrames(2);
    EXPECT_LE(Peak(), 1.f);
    EXPECT_GT(Peak(), 0.95f);
}

}  // namespace
