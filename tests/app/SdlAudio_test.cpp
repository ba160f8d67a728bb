// The sound device behind the mixer, on SDL's dummy driver: it opens without a sound card,
// takes each frame's mix and consumes it in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/window/SdlAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/World.h"

namespace gorran::window {
namespace {

// The dummy driver for the test's length, whatever the environment says.
class DummyDriver {
public:
    DummyDriver() {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~DummyDriver() {
        if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    DummyDriver(const DummyDriver&) = delete;
    DummyDriver& operator=(const DummyDriver&) = delete;

private:
    std::optional<std::string> old_;
};

class SdlAudioTest : public eng::test::World {
protected:
    eng::AudioSystem& mixer() { return engine().Get<eng::AudioSystem>(); }
    // Opens the device as the window does and hands it to the mixer.
    SdlAudio* Open() {
        std::string error;
        std::unique_ptr<SdlAudio> audio = SdlAudio::Open(error);
        EXPECT_TRUE(audio) << error;
        SdlAudio* raw = audio.get();
        mixer().SetBackend(std::move(audio));
        return raw;
    }
    eng::AudioSource* Play(float length) {
        eng::ClipSound sound{.notes = {eng::ClipNote{.wave = eng::Wave::Triangle, .hz = 660.f, .seconds = length}}};
        auto* source = eng::GameObject::Create("Music")->AddComponent<eng::AudioSource>();
        source->clip = eng::AudioClip::Create("Tune", length, sound);
        source->loop = true;
        source->Play();
        return source;
    }
    [[nodiscard]] float LastPeak() {
        float peak = 0.f;
        for (const float v : mixer().LastMix()) peak = std::max(peak, std::fabs(v));
        return peak;
    }
    DummyDriver dummy;
};

TEST_F(SdlAudioTest, TheDeviceOpensOnTheDummyDriverAndTakesEachFramesMix) {
    SdlAudio* audio = Open();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->driver(), "dummy");
    eng::AudioSource* source = Play(1.f);
    RunFrames(30);
    EXPECT_EQ(audio->submittedFrames(), 30 * eng::AudioSystem::kSampleRate / 60);
    EXPECT_GT(LastPeak(), 0.1f) << "a playing clip is heard";

    source->mute = true;
    RunFrames(2);
    EXPECT_FLOAT_EQ(LastPeak(), 0.f) << "a muted source is silent";
    source->mute = false;
    eng::AudioListener::SetVolume(0.f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(LastPeak(), 0.f) << "a listener at volume 0 hears nothing";
}

// The device plays what it was given: the queue drains in real time and never grows past a
// quarter of a second, however many frames run ahead of it.
TEST_F(SdlAudioTest, TheQueueDrainsAndStaysShort) {
    SdlAudio* audio = Open();
    ASSERT_NE(audio, nullptr);
    (void)Play(1.f);
    RunFrames(60);  // a second of sound handed over at once, far faster than real time
    EXPECT_LE(audio->queuedFrames(), eng::AudioSystem::kSampleRate / 4 + 2 * 735);
    const int before = audio->queuedFrames();
    ASSERT_GT(before, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (audio->queuedFrames() >= before && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LT(audio->queuedFrames(), before) << "the dummy device consumes the queue";
}

}  // namespace
}  // namespace gorran::window
