#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/Singleton.h"
#include "engine/app/Ping.h"
#include "engine/events/Callback.h"
#include "engine/routine/Routine.h"

struct ReachabilityEvent {
    eng::Callback<bool> changed;
};

enum class ConnectionState { Undefined = 0, Connected = 1, Disconnected = 2 };

// The run's connection verdict. Until the first verdict a ping pass against well-known addresses
// decides; after it the device's reachability keeps the state current, with a grace period
// before a loss counts, while the pings go on every few seconds in real time.
class InternetChecker : public Singleton<InternetChecker> {
public:
    static constexpr size_t kPingAddressCount = 6;
    // Five public name servers and one large web service. These answer from almost anywhere;
    // a network that reaches none of them is as good as offline for the game.
    static constexpr std::array<const char*, kPingAddressCount> kDefaultPingAddresses = {
        "8.8.8.8", "8.8.4.4", "1.1.1.1", "1.0.0.1", "9.9.9.9", "142.250.72.14"};

    bool _allowCarrierDataNetwork = false;  // whether carrier data counts at the first frame
    // Raised with true on each change to Connected and with false on each change to Disconnected;
    // one per engine, so listeners never outlive the engine they were added in.
    [[nodiscard]] static eng::Callback<bool>& OnInternetReachabilityChange() {
        return eng::Registry::Plain<ReachabilityEvent>().changed;
    }
    bool Test = true;  // master flag: while false there is no internet whatever the state
    std::array<std::string, kPingAddressCount> _pingAddress = DefaultPingAddresses();
    static constexpr float _pingInterval = 10.f;  // real seconds between passes after a verdict
    std::array<std::optional<eng::Ping>, kPingAddressCount> _pings;
    eng::RoutineHandle _pingRoutine;
    ConnectionState _connectionState = ConnectionState::Undefined;
    int _tryCount = 0;
    bool _skipCheck = false;  // while set: HasInternet ignores the state, the physics-step rule rests
    float _waitTime = 5.f;         // seconds without reachability before a loss counts
    float _waitTimeCounter = 0.f;  // seconds without reachability so far

    [[nodiscard]] bool HasInternet() const {
        return (_skipCheck || _connectionState == ConnectionState::Connected) && Test;
    }
    [[nodiscard]] bool SkipCheck() const { return _skipCheck; }
    void SetSkipCheck(bool skip);

    // Opens the device's Wi-Fi settings; a failure is logged and otherwise ignored.
    void OpenSetting();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    static std::array<std::string, kPingAddressCount> DefaultPingAddresses();

    void InternetAvailable();
    void InternetIsNotAvailable();
    void StartPingCheck(int tryTime);
    void StopPingCheck();
    eng::Routine Pinging(int tryTime);
    [[nodiscard]] bool AnyPingAnswered() const;

    // The grace counter in whole microseconds of physics time, so that exactly _waitTime of
    // lost reachability never reads as more through float rounding.
    int64_t waitMicros_ = 0;
};
