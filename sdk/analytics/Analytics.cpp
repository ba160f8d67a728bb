/*
 * Simulates a dependency check, event logging and a remote configuration, with answers delayed
 * through host.Schedule. Configuration values travel in two steps: FetchAsync puts them in
 * fetched_, and ActivateAsync moves them to active_ and saves them in PlayerPrefs. GetValue reads
 * only active_, so fetched values stay unseen until they are activated. ConfigValue then converts
 * the JSON value to the type the caller asks for. Events logged from another thread are handed to
 * the main thread before they are recorded.
 */
#include "sdk/analytics/Analytics.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Json.h"
#include "sdk/SdkHost.h"

namespace sdk {
namespace {

constexpr const char* kActiveKey = "sdk.remote.active";

// A name not listed here, including a misspelt one, gives UnavailableOther.
DependencyStatus DependencyFromName(const std::string& name) {
    if (name == "available") return DependencyStatus::Available;
    if (name == "disabled") return DependencyStatus::UnavailableDisabled;
    if (name == "invalid") return DependencyStatus::UnavailableInvalid;
    if (name == "missing") return DependencyStatus::UnavailableMissing;
    if (name == "permission") return DependencyStatus::UnavailablePermission;
    if (name == "update_required") return DependencyStatus::UnavailableUpdaterequired;
    if (name == "updating") return DependencyStatus::UnavailableUpdating;
    return DependencyStatus::UnavailableOther;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

const char* ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Failure";
}

// The status is fixed at the call; later changes to the settings do not affect the answer.
void Analytics::CheckAndFixDependenciesAsync(std::function<void(TaskState, DependencyStatus)> continuation) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall("analytics.CheckAndFixDependenciesAsync");
    const AnalyticsSettings& s = host.settings().analytics;
    const DependencyStatus status = DependencyFromName(s.dependency);
    host.Schedule(s.dependencyDelay, [status, continuation = std::move(continuation)] {
        if (!continuation) return;
        // The continuation runs off the main thread, so a LogEvent inside it takes the posting
        // path. The join makes the scheduled callback wait for it, which keeps the captured
        // references valid; a continuation that waits for work on the main thread would therefore
        // hang. An exception leaving the thread function would end the program, hence the catch.
        std::thread worker([&] {
            try {
                continuation(TaskState::Completed, status);
            } catch (...) {
                // A throwing continuation faults its own task; nothing waits on that task here.
            }
        });
        worker.join();
    });
}

// Recording on one thread lets sent_ and the host's record go without a lock here. An event from
// another thread is recorded only when the posted work runs, so one logged later on the main
// thread can come before it.
void Analytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    if (std::this_thread::get_id() != mainThread_) {
        eng::Engine::Current().Post([this, name, parameters = std::move(parameters)] { Record(name, parameters); });
        return;
    }
    Record(name, parameters);
}

void Analytics::Record(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::json p = nlohmann::json::object();
    // Parameters are keyed by name, so of two with the same name the last one stays.
    for (const Parameter& param : parameters) p[param.name] = param.value;
    ++sent_;
    eng::Registry::Plain<SdkHost>().RecordEvent(name, std::move(p), true);
}

// Records the name with no parameters and leaves sent_ alone, so these events do not count as
// sent.
void Analytics::NoteLoggedEvent(const std::string& name) { eng::Registry::Plain<SdkHost>().RecordEvent(name, nlohmann::json::object(), false); }

// Gives 0 for whatever cannot be read as a number. Fractions are cut towards zero: 45.9 gives 45
// and -1.5 gives -1.
long ConfigValue::LongValue() const {
    if (!value) return 0;
    if (value->is_number_integer()) return value->get<long>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        return std::isfinite(d) ? static_cast<long>(d) : 0;
    }
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_string()) {
        try {
            size_t used = 0;
            const std::string& t = value->get_ref<const std::string&>();
            long v = std::stol(t, &used);
            // The whole text has to be a number: "45" gives 45 but "45s" gives 0. Text out of
            // range throws and also ends as 0.
            return used == t.size() ? v : 0;
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

double ConfigValue::DoubleValue() const {
    if (!value) return 0.0;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_string()) {
        try {
            // Reads a leading number and ignores what follows: "1.5x" gives 1.5 here, while
            // Number() gives nothing for it.
            return std::stod(value->get<std::string>());
        } catch (const std::exception&) {
            return 0.0;
        }
    }
    return 0.0;
}

// Lets a caller tell a real 0 from a missing or unreadable value, which LongValue and DoubleValue
// both report as 0. Booleans do not count as numbers here.
std::optional<double> ConfigValue::Number() const {
    if (!value) return std::nullopt;
    double d = 0.0;
    if (value->is_number()) {
        d = value->get<double>();
    } else if (value->is_string()) {
        const std::string& t = value->get_ref<const std::string&>();
        try {
            size_t used = 0;
            d = std::stod(t, &used);
            if (used != t.size()) return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    // std::stod accepts texts such as "inf" and "nan", so the result has to be tested as well.
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::string ConfigValue::StringValue() const {
    if (!value) return "";
    if (value->is_string()) return value->get<std::string>();
    // Other types come back as their JSON text, such as "45" or "true". Strings are returned above
    // because dump would put quotes around them.
    return value->dump();
}

void RemoteConfig::LoadActive() {
    if (loaded_) return;
    // Set before reading, so a damaged store is reported once and not on each GetValue.
    loaded_ = true;
    const std::string text = eng::PlayerPrefs::GetString(kActiveKey, "");
    if (text.empty()) return;
    auto doc = eng::ParseJson(text);
    if (!doc || !doc->is_object()) {
        eng::Debug::LogError(std::string("The stored remote configuration (") + kActiveKey +
                             ") is not a JSON object: the service's values are taken afresh at the next fetch");
        return;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) active_[it.key()] = *it;
}

// Outcome and values are copied at the request, so the answer reflects the settings of that
// moment. A failed or pending fetch leaves values from an earlier success waiting in fetched_.
void RemoteConfig::FetchAsync(double /*cacheExpirationSeconds*/, std::function<void(TaskState)> onMainThread) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall("remote.FetchAsync");
    ++fetches_;
    const AnalyticsSettings& s = host.settings().analytics;
    host.Schedule(s.fetchDelay, [this, outcome = s.fetch, remote = s.remote, throttledFor = s.throttledFor,
                                 onMainThread = std::move(onMainThread)] {
        TaskState state = TaskState::Completed;
        if (outcome == "success") {
            info_.lastFetchStatus = LastFetchStatus::Success;
            fetched_ = remote;
        } else if (outcome == "pending") {
            // The task still counts as Completed; only the status shows that no values came.
            info_.lastFetchStatus = LastFetchStatus::Pending;
        } else {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            // "throttled" gives Faulted with the reason Throttled and an end time, 3600 seconds
            // ahead by default. "canceled" gives Canceled with the reason Error.
            state = outcome == "canceled" ? TaskState::Canceled : TaskState::Faulted;
            info_.lastFetchFailureReason = outcome == "throttled" ? FetchFailureReason::Throttled
                                           : outcome == "invalid" ? FetchFailureReason::Invalid
                                                                  : FetchFailureReason::Error;
            if (outcome == "throttled") info_.throttledEndTime = eng::DateTime::Now().AddSeconds(throttledFor);
        }
        if (onMainThread) onMainThread(state);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> onActivated) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall("remote.ActivateAsync");
    host.Schedule(host.settings().analytics.activateDelay, [this, onActivated = std::move(onActivated)] {
        // Has to come before the comparison: the new values are measured against those saved by an
        // earlier run. If 45 was saved and 45 is fetched, the callback gets false; with 60 it gets
        // true.
        LoadActive();
        bool changed = false;
        if (fetched_) {
            changed = *fetched_ != active_;
            // Replaces the whole set, so a key missing from the fetch is gone afterwards. Clearing
            // fetched_ makes a second activation without a new fetch report false and write
            // nothing.
            active_ = std::move(*fetched_);
            fetched_.reset();
            nlohmann::json doc = nlohmann::json::object();
            for (const auto& [k, v] : active_) doc[k] = v;
            eng::PlayerPrefs::SetString(kActiveKey, eng::ToJsonText(doc));
        }
        if (onActivated) onActivated(changed);
    });
}

// Loads the saved values on first use, so they are available before any fetch. An unknown key
// gives an empty ConfigValue, which reads as 0, as "" or as no number.
ConfigValue RemoteConfig::GetValue(const std::string& key) {
    LoadActive();
    auto it = active_.find(key);
    if (it == active_.end()) return {};
    return ConfigValue{it->second};
}

void RemoteConfig::SetActiveForTest(std::map<std::string, nlohmann::json> values) {
    // Keeps LoadActive from mixing stored values into the given ones. Nothing is saved to
    // PlayerPrefs.
    loaded_ = true;
    active_ = std::move(values);
}

}  // namespace sdk
