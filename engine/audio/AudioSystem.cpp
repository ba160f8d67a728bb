#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
// Loud sums bend smoothly towards full scale instead of clipping; below half scale, where a
// single placeholder clip stays, a sample passes unchanged.
float Limit(float v) {
    constexpr float knee = 0.5f;
    const float a = std::fabs(v);
    if (a <= knee) return v;
    const float bent = knee + (1.f - knee) * std::tanh((a - knee) / (1.f - knee));
    return v < 0.f ? -bent : bent;
}
}  // namespace

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    mix_.clear();
    carry_ = 0.0;
}

void AudioSystem::Mix(double seconds) {
    const double exact = carry_ + seconds * kSampleRate;
    const int frames = static_cast<int>(std::floor(exact));
    carry_ = exact - frames;
    mix_.assign(2 * static_cast<size_t>(std::max(frames, 0)), 0.f);
    if (frames <= 0) return;
    for (const AudioSource* s : sounding_) {
        if (!listenerPaused_ || s->ignoreListenerPause) s->MixInto(mix_.data(), frames, kSampleRate, listenerVolume_);
    }
    for (float& v : mix_) v = Limit(v);
    backend_->Submit(mix_.data(), frames);
}

void AudioSystem::Run(Phase phase) {
    // At the start of the frame: the sources advance by the time that passed since the last
    // one, so a clip started in a frame sounds from then on.
    if (phase != Phase::BeginFrame) return;
    const double dt = static_cast<double>(Time::clock().unscaledDeltaMicros) * 1e-6;
    // The mix covers the same time as the advance that follows, from where each source stood.
    if (backend_) Mix(dt);
    if (sounding_.empty()) return;
    for (AudioSource* s : sounding_) {
        if (!listenerPaused_ || s->ignoreListenerPause) s->Advance(dt);
    }
    std::erase_if(sounding_, [](const AudioSource* s) { return !s->isPlaying() && !s->isPaused(); });
}

void AudioSystem::Shutdown() {
    sounding_.clear();
    backend_.reset();
}

int AudioSystem::PlayCount(const std::string& clipName) const {
    const auto it = startCounts_.find(clipName);
    return it != startCounts_.end() ? it->second : 0;
}

void AudioSystem::SetListenerVolume(float v) { listenerVolume_ = Mathf::Clamp01(v); }

void AudioSystem::Record(const AudioSource& source, const std::string& clip, float volume, bool oneShot) {
    // Dropping the older half at twice the kept number costs one move per start on average.
    if (played_.size() >= 2 * kKeptStarts) played_.erase(played_.begin(), played_.begin() + kKeptStarts);
    ++startCounts_[clip];
    played_.push_back(PlayedSound{.clip = clip,
                                  .source = source.gameObject().name,
                                  .volume = volume,
                                  .time = Time::time(),
                                  .realTime = Time::realtimeSinceStartup(),
                                  .oneShot = oneShot,
                                  .loop = !oneShot && source.loop,
                                  .muted = source.mute});
}

void AudioSystem::StartAdvancing(AudioSource* source) {
    if (std::find(sounding_.begin(), sounding_.end(), source) == sounding_.end()) sounding_.push_back(source);
}

void AudioSystem::StopAdvancing(AudioSource* source) {
    sounding_.erase(std::remove(sounding_.begin(), sounding_.end(), source), sounding_.end());
}

}  // namespace eng
