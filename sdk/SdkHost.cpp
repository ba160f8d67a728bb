#include "sdk/SdkHost.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/time/Time.h"

namespace sdk {

void SdkHost::Configure(SdkSettings settings, uint32_t seed) {
    settings_ = std::move(settings);
    // Distinct seeds give unrelated streams; the mixing keeps the numbers the services have
    // always drawn for a seed.
    rng_ = eng::Rng::SplitMix64(0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(seed) * 0xBF58476D1CE4E5B9ull));
}

double SdkHost::Chance() { return rng_.NextDouble(); }

double SdkHost::now() const { return static_cast<double>(eng::Engine::Current().clock().realMicros) / 1e6; }

void SdkHost::Schedule(double delaySeconds, std::function<void()> fn) {
    const int64_t now = eng::Engine::Current().clock().realMicros;
    const int64_t delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? std::llround(delaySeconds * 1e6) : 0;
    due_.push_back(Due{now + delay, nextSeq_++, eng::Engine::Current().clock().frameCount, std::move(fn)});
}

void SdkHost::Run(eng::Phase phase) {
    if (phase != eng::Phase::BeginFrame || due_.empty()) return;
    // Only what earlier frames asked: work scheduled in this frame (by a tap delivered just
    // before, or by a callback) waits for the next.
    const int64_t now = eng::Engine::Current().clock().realMicros;
    const int frame = eng::Engine::Current().clock().frameCount;
    std::vector<Due> ready;
    std::erase_if(due_, [&](Due& d) {
        if (d.atMicros > now || d.frame >= frame) return false;
        ready.push_back(std::move(d));
        return true;
    });
    std::sort(ready.begin(), ready.end(),
              [](const Due& a, const Due& b) { return a.atMicros != b.atMicros ? a.atMicros < b.atMicros : a.seq < b.seq; });
    for (Due& d : ready) eng::Guard("service callback", nullptr, d.fn);
}

void SdkHost::BeginFullScreen() {
    if (fullScreenDepth_++ > 0) return;
    savedTimeScale_ = eng::Time::timeScale();
    eng::Time::SetTimeScale(0.f);
    eng::Engine::Current().SetApplicationPaused(true);
}

void SdkHost::EndFullScreen() {
    if (fullScreenDepth_ == 0 || --fullScreenDepth_ > 0) return;
    // The game may have changed the scale meanwhile (it cannot, paused, but a test can): only
    // the stop this pause made is undone.
    if (eng::Time::timeScale() == 0.f) eng::Time::SetTimeScale(savedTimeScale_);
    eng::Engine::Current().SetApplicationPaused(false);
}

void SdkHost::RecordEvent(std::string name, nlohmann::json parameters, bool sent) {
    EventRecord r{eng::Time::frameCount(), static_cast<double>(eng::Engine::Current().clock().gameMicros) / 1e6,
                  std::move(name), std::move(parameters), sent};
    ++eventCount_;
    if (sent) ++sentCount_;
    if (events_.size() == kEventsKept) events_.erase(events_.begin());
    events_.push_back(std::move(r));
    if (onEvent) onEvent(events_.back());
}

void SdkHost::NoteCall(std::string_view call) {
    auto at = calls_.find(call);
    if (at == calls_.end()) at = calls_.emplace(std::string(call), CallTally{}).first;
    ++at->second.count;
    at->second.latest = ++callsNoted_;
}

int SdkHost::CountCalls(std::string_view prefix) const {
    int n = 0;
    // The texts that begin with `prefix` sort together, from the first one not below it.
    for (auto at = calls_.lower_bound(prefix); at != calls_.end() && at->first.starts_with(prefix); ++at) {
        n += at->second.count;
    }
    return n;
}

uint64_t SdkHost::LatestCall(std::string_view call) const {
    const auto at = calls_.find(call);
    return at == calls_.end() ? 0 : at->second.latest;
}

void SdkHost::Shutdown() {
    due_.clear();
    onEvent = nullptr;
}

}  // namespace sdk
