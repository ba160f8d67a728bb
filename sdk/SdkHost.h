#pragma once
#include <cstdint>
#include <functional>
#include <map>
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
    // The latest events, oldest first: at most kEventsKept, so that a long run does not grow
    // with every battle. eventCount() and sentCount() count them all; onEvent sees each one.
    static constexpr size_t kEventsKept = 64;
    [[nodiscard]] const std::vector<EventRecord>& events() const { return events_; }
    [[nodiscard]] uint64_t eventCount() const { return eventCount_; }
    [[nodiscard]] uint64_t sentCount() const { return sentCount_; }
    // Called with each new event as it happens (the app streams them to a file).
    std::function<void(const EventRecord&)> onEvent;

    // The calls the game made into the services ("ads.ShowRewarded <unit>", ...), kept as a
    // tally by text so that a long run does not grow with every call: how many of each, and
    // when the latest came (a number that grows with each call; 0 for a call never made).
    void NoteCall(std::string_view call);
    // How many calls begin with `prefix`.
    [[nodiscard]] int CountCalls(std::string_view prefix) const;
    [[nodiscard]] uint64_t LatestCall(std::string_view call) const;
    // How many different texts the tally holds.
    [[nodiscard]] size_t callTexts() const { return calls_.size(); }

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
    uint64_t eventCount_ = 0;
    uint64_t sentCount_ = 0;
    struct CallTally {
        int count = 0;
        uint64_t latest = 0;
    };
    std::map<std::string, CallTally, std::less<>> calls_;
    uint64_t callsNoted_ = 0;
};

}  // namespace sdk
