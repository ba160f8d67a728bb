/*
 * Keeps one connection state fed from two sources. While the state is Undefined, FixedUpdate
 * starts the ping routine; after a verdict it follows the device's reachability, and the routine
 * keeps looping until it is stopped. Both report through InternetAvailable and
 * InternetIsNotAvailable, which raise the event only on a real change, so repeating a verdict
 * costs nothing.
 */
#include "services/InternetChecker.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/app/AndroidBridge.h"
#include "engine/app/Connectivity.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace {

// Unanswered passes in a row before the verdict is Disconnected: three passes of 3 seconds each,
// so about 9 seconds.
constexpr int kTryTime = 3;
constexpr float kPassTimeout = 3.f;  // real seconds a ping pass waits for its first answer

}  // namespace

std::array<std::string, InternetChecker::kPingAddressCount> InternetChecker::DefaultPingAddresses() {
    std::array<std::string, kPingAddressCount> out;
    for (size_t i = 0; i < kPingAddressCount; ++i) out[i] = kDefaultPingAddresses[i];
    return out;
}

// Either value stops the pings and sets the state to Connected. After false, FixedUpdate carries
// on from there by reachability, and a loss again needs the full grace period.
void InternetChecker::SetSkipCheck(bool skip) {
    StopPingCheck();
    InternetAvailable();
    _skipCheck = skip;
}

void InternetChecker::Awake() {
    Singleton<InternetChecker>::Awake();
    eng::DontDestroyOnLoad(&gameObject());
    for (auto& ping : _pings) ping.reset();
}

void InternetChecker::Start() {
    const eng::NetworkReachability r = eng::Connectivity::Current().Reachability();
    const bool counts = r == eng::NetworkReachability::ReachableViaLocalAreaNetwork ||
                        (r == eng::NetworkReachability::ReachableViaCarrierDataNetwork && _allowCarrierDataNetwork);
    // When the network counts, no verdict is given here and the state stays open for the pings to
    // decide.
    if (!counts) InternetIsNotAvailable();
}

void InternetChecker::FixedUpdate() {
    if (_skipCheck) return;
    if (_connectionState == ConnectionState::Undefined) {
        StartPingCheck(kTryTime);
        return;
    }
    if (eng::Connectivity::Current().Reachability() != eng::NetworkReachability::NotReachable) {
        InternetAvailable();
        waitMicros_ = 0;
        _waitTimeCounter = 0.f;
        return;
    }
    waitMicros_ += eng::Time::clock().fixedStepMicros;
    _waitTimeCounter = static_cast<float>(static_cast<double>(waitMicros_) / 1e6);
    // Strictly greater, so the exact limit is still within the grace: with 5 seconds and steps of
    // 20000 microseconds, step 250 reaches 5000000 and passes, and step 251 counts as the loss.
    if (waitMicros_ > std::llround(static_cast<double>(_waitTime) * 1e6)) InternetIsNotAvailable();
}

void InternetChecker::OnDisable() {
    // The engine ends a component's routines when it is disabled; forgetting the handle lets
    // the next physics step after re-enabling start the pings again.
    StopPingCheck();
}

void InternetChecker::InternetAvailable() {
    if (_connectionState == ConnectionState::Connected) return;
    _connectionState = ConnectionState::Connected;
    OnInternetReachabilityChange().Invoke(true);
}

void InternetChecker::InternetIsNotAvailable() {
    if (_connectionState == ConnectionState::Disconnected) return;
    _connectionState = ConnectionState::Disconnected;
    OnInternetReachabilityChange().Invoke(false);
}

void InternetChecker::StartPingCheck(int tryTime) {
    // FixedUpdate calls this on each step while the state is Undefined; the handle keeps it to one
    // routine.
    if (_pingRoutine) return;
    _pingRoutine = StartRoutine(Pinging(tryTime));
}

void InternetChecker::StopPingCheck() {
    if (_pingRoutine) StopRoutine(_pingRoutine);
    _pingRoutine = {};
}

bool InternetChecker::AnyPingAnswered() const {
    for (const auto& ping : _pings) {
        // A finished ping whose time is not positive does not count as an answer.
        if (ping && ping->isDone() && ping->time() > 0) return true;
    }
    return false;
}

eng::Routine InternetChecker::Pinging(int tryTime) {
    for (;;) {
        _tryCount = 0;
        while (_tryCount < tryTime) {
            const float passStart = eng::Time::realtimeSinceStartup();
            for (size_t i = 0; i < kPingAddressCount; ++i) {
                if (_pings[i]) _pings[i]->DestroyPing();
                _pings[i].emplace(_pingAddress[i]);
            }
            // One answer is enough to end the wait. The limit runs on real time, so a changed game
            // time scale does not stretch it.
            co_await eng::WaitUntil{[this, passStart] {
                return AnyPingAnswered() || eng::Time::realtimeSinceStartup() - passStart >= kPassTimeout;
            }};
            if (AnyPingAnswered()) {
                InternetAvailable();
                // Leaves only the inner loop; after the interval the outer loop starts again with
                // the count at zero.
                break;
            }
            ++_tryCount;
            if (_tryCount >= tryTime) InternetIsNotAvailable();
        }
        co_await eng::WaitRealSeconds{_pingInterval};
    }
}

void InternetChecker::OpenSetting() {
    try {
        eng::AndroidJavaClass player(eng::AndroidBridge::kPlayerClass);
        eng::AndroidJavaObject activity = player.GetStatic<eng::AndroidJavaObject>("currentActivity");
        eng::AndroidJavaObject intent("android.content.Intent", "android.settings.WIFI_SETTINGS");
        activity.Call("startActivity", intent);
        player.Dispose();
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Exception: ") + e.what());
    }
}
