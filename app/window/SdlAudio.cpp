#include "app/window/SdlAudio.h"

#include "engine/audio/AudioSystem.h"

namespace gorran::window {
namespace {
constexpr int kRate = eng::AudioSystem::kSampleRate;
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));
// Queued ahead of the device when it runs dry: about four frames of the game at 60 a second.
constexpr int kLeadFrames = kRate * 6 / 100;
// More than this waiting (the device stalled) is dropped: late sound is worse than a gap.
constexpr int kMostQueuedFrames = kRate / 4;
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;  // the mix is queued from the engine's thread
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device == 0) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudio>(new SdlAudio(device));
}

SdlAudio::~SdlAudio() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::queuedFrames() const { return static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame); }

std::string SdlAudio::driver() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

void SdlAudio::Submit(const float* stereo, int frames) {
    if (frames <= 0) return;
    const int queued = queuedFrames();
    if (queued > kMostQueuedFrames) SDL_ClearQueuedAudio(device_);
    if (queued == 0 || queued > kMostQueuedFrames) {
        silence_.assign(2 * static_cast<size_t>(kLeadFrames), 0.f);
        (void)SDL_QueueAudio(device_, silence_.data(), static_cast<Uint32>(kLeadFrames * kBytesPerFrame));
    }
    // A failed queue loses this frame's sound only; the next frame tries again.
    (void)SDL_QueueAudio(device_, stereo, static_cast<Uint32>(frames * kBytesPerFrame));
    submitted_ += frames;
}

}  // namespace gorran::window
