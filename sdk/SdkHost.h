#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/util/Random.h"
#include "sdk/SdkSettings.h"

namespace sdk {

// One analytics event as the app saw it: sent to the service, or only written to the log.
struct EventRecord {
    int frame = 0;
    double gameTime = 0.0;
    std::string name;
    nlohmann::json parameters = nlohmann::json::object();
    bool sent = false;
};

// What the simulated services share: their settings, their own random stream, the queue that
// brings their callbacks to the main thread on a later frame, the full-screen pause and the
// record of events and calls. One per engine.
class SdkHost : public eng::Subsystem {
public:
    [[nodiscard]] static SdkHost& Get() { return eng::Engine::Current().Get<SdkHost>(); }

    // Before the services start. The stream is the services' own: ads that fill or not never
    // shift the game's random numbers.
    void Configure(SdkSettings settings, uint32_t seed);
    [[nodiscard]] const SdkSettings& settings() const { return settings_; }
    SdkSettings& mutableSettings() { return settings_; }

    // Runs `fn` on the main thread at the start of the first frame at which `delaySeconds` of
    // real time have passed, and never in the frame that asked: a callback never re-enters the
    // code that caused it. Equal times run in the order asked.
    void Schedule(double delaySeconds, std::function<void()> fn);
    // A uniform number in [0, 1) from the services' stream.
    [[nodiscard]] double Chance();

    // A full-screen ad takes the screen: the app goes to the background (its pause hooks run
    // now; the services call this from a callback, a frame after the show was asked, as a
    // real platform reports it) and game time stands still until the matching End.
    void BeginFullScreen();
    void EndFullScreen();
    [[nodiscard]] bool fullScreen() const { return fullScreenDepth_ > 0; }

    void RecordEvent(std::string name, nlohmann::json parameters, bool sent);
    [[nodiscard]] const std::vector<EventRecord>& events() const { return events_; }
    // Called with each new event as it happens (the app streams them to a file).
    std::function<void(const EventRecord&)> onEvent;

    // The calls the game made into the services, in order ("ads.ShowRewarded <unit>", ...).
    void NoteCall(std::string call);
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
    // The frame of each call, in the same order.
    [[nodiscard]] const std::vector<int>& callFrames() const { return callFrames_; }
    // How many calls begin with `prefix`.
    [[nodiscard]] int CountCalls(std::string_view prefix) const;

    [[nodiscard]] double now() const;  // real seconds of the engine's clock

    void Run(eng::Phase phase) override;
    void Shutdown() override;

private:
    struct Due {
        int64_t atMicros;
        uint64_t seq;
        int frame;  // the frame that asked
        std::function<void()> fn;
    };
    SdkSettings settings_ = SdkSettings::Quiet();
    eng::Rng rng_ = eng::Rng::SplitMix64(0x9E3779B97F4A7C15ull);
    std::vector<Due> due_;
    uint64_t nextSeq_ = 0;
    int fullScreenDepth_ = 0;
    float savedTimeScale_ = 1.f;
    std::vector<EventRecord> events_;
    std::vector<std::string> calls_;
    std::vector<int> callFrames_;
};

}  // namespace sdk
