#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/audio/AudioBackend.h"

namespace gorran::window {

// The sound device behind the engine's mixer: SDL's default output, opened for stereo floats at
// the audio system's rate (SDL converts to what the device takes). Each frame's mix is queued
// a little ahead of the device, so that a frame that comes late does not break the sound; the
// queue is kept short, so that a sound follows its cause within a few frames. SDL_AUDIODRIVER
// picks the driver: "dummy" opens without a sound card and consumes the sound unheard.
class SdlAudio : public eng::AudioBackend {
public:
    // Null, with `error` saying why, when no device opens.
    [[nodiscard]] static std::unique_ptr<SdlAudio> Open(std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Submit(const float* stereo, int frames) override;

    // Frames waiting in the device's queue.
    [[nodiscard]] int queuedFrames() const;
    // Frames of the mix handed over so far (the silence queued ahead not counted).
    [[nodiscard]] int64_t submittedFrames() const { return submitted_; }
    [[nodiscard]] std::string driver() const;

private:
    explicit SdlAudio(SDL_AudioDeviceID device) : device_(device) {}
    SDL_AudioDeviceID device_;
    int64_t submitted_ = 0;
    std::vector<float> silence_;
};

}  // namespace gorran::window
