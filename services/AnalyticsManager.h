#pragma once
#include <atomic>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/analytics/Analytics.h"

// Starts the analytics service at creation: once its dependencies are available it sends the
// service's app-open event and fetches the remote configuration, whose values set the ad
// policy and the coin-for-rating switch in the stored settings. The game's named events are
// only written to the log.
class AnalyticsManager : public eng::Behaviour {
public:
    // Written by the dependency check's worker thread.
    std::atomic<sdk::DependencyStatus> dependencyStatus{sdk::DependencyStatus::UnavailableOther};

    [[nodiscard]] int RateType() const;
    void SetRateType(int value);

    void FetchDataAsync();
    // "log game event " + the name; recorded as logged, never sent.
    void LogGameEvent(const std::string& eventName);
    // The active remote value of the key as text ("" when the service has none).
    [[nodiscard]] std::string GetConfigData(const std::string& cfgName);

    // The value's text with every "_" read as "." parsed as a float; +infinity when it does not
    // parse.
    [[nodiscard]] static float GetFloatData(const std::string& configValue);

protected:
    // At creation: the dependency check starts; its answer comes on a worker thread, which
    // hands everything it starts to the main thread.
    void Awake() override;

private:
    void FetchComplete(sdk::TaskState state);
    void GetData();
};
