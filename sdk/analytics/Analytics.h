#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/util/DateTime.h"

namespace sdk {

// The service's dependency check: 0 is available.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
[[nodiscard]] const char* ToString(DependencyStatus status);

// How an asynchronous task ended.
enum class TaskState { Completed, Canceled, Faulted };

struct Parameter {
    std::string name;
    nlohmann::json value;  // a text, a whole number or a double
};

// The analytics service, simulated: the dependency check and events by name with parameters.
// Sent events are recorded (SdkHost::events) and go nowhere else.
class Analytics : public eng::Subsystem {
public:
    static constexpr const char* kEventAppOpen = "app_open";

    Analytics() : mainThread_(std::this_thread::get_id()) {}
    // The continuation runs on a worker thread, after the check has taken its delay; the
    // worker is joined before the frame goes on, so nothing of it outlives that frame.
    void CheckAndFixDependenciesAsync(std::function<void(TaskState, DependencyStatus)> continuation);
    // Safe from any thread: a call from another thread is recorded at the next frame.
    void LogEvent(const std::string& name, std::vector<Parameter> parameters = {});
    // A game event that the app only writes to its log: recorded as logged, not sent.
    void NoteLoggedEvent(const std::string& name);
    [[nodiscard]] int sentCount() const { return sent_; }

private:
    void Record(const std::string& name, const std::vector<Parameter>& parameters);
    std::thread::id mainThread_;
    int sent_ = 0;
};

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
[[nodiscard]] const char* ToString(LastFetchStatus status);

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    eng::DateTime throttledEndTime;
};

// One remote value: absent when the active configuration lacks the key.
struct ConfigValue {
    std::optional<nlohmann::json> value;
    [[nodiscard]] bool exists() const { return value.has_value(); }
    // The value as a whole number: 0 when absent or not a number (a text is parsed as one).
    [[nodiscard]] long LongValue() const;
    [[nodiscard]] double DoubleValue() const;
    [[nodiscard]] std::string StringValue() const;
    // The value as a finite number, when it is one or a text that reads wholly as one.
    [[nodiscard]] std::optional<double> Number() const;
};

// The remote configuration, simulated: a fetch brings the service's values (the settings'),
// an activation makes them the active ones a little later; reads see the active values. The
// active values persist in the preference store ("sdk.remote.active"), so a run starts with
// the values activated by the one before.
class RemoteConfig : public eng::Subsystem {
public:
    // The continuation runs on the main thread, on a later frame.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> onMainThread);
    // Completes on a later frame; true when it changed the active values.
    void ActivateAsync(std::function<void(bool)> onActivated = {});
    [[nodiscard]] const ConfigInfo& Info() const { return info_; }
    [[nodiscard]] ConfigValue GetValue(const std::string& key);
    // Tests: the active values, as if a run before had activated them.
    void SetActiveForTest(std::map<std::string, nlohmann::json> values);
    [[nodiscard]] int fetches() const { return fetches_; }

private:
    void LoadActive();
    bool loaded_ = false;
    std::map<std::string, nlohmann::json> active_;
    std::optional<std::map<std::string, nlohmann::json>> fetched_;
    ConfigInfo info_;
    int fetches_ = 0;
};

}  // namespace sdk
