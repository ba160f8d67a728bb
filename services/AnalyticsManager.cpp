/*
 * Brings remote settings into the game in a chain of callbacks: Awake checks the service's
 * dependencies, the answer moves to the main thread, a fetch follows, and GetData stores the
 * usable values through FerrowBridge and AdnetBridge. The callbacks hold the component through an
 * eng::Ref and test it, so the chain ends quietly once the component is gone. When the
 * dependencies are unavailable or the last fetch did not succeed, the stored settings stay as they
 * were.
 */
#include "services/AnalyticsManager.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AdnetBridge.h"
#include "services/FerrowBridge.h"
#include "services/MainThreadDispatcher.h"

namespace {

// 45 gives "45" and 0.5 gives "0.500000". The size limit keeps the cast to an integer in range;
// larger values and infinity go to the general form, as does NaN, which is not equal to itself.
std::string Decimal(float v) {
    // As the settings print: whole numbers without a fraction.
    if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
}

// A remote whole number usable as a setting: present, finite and not negative. Anything else
// leaves the setting as it was, with a warning naming the key.
std::optional<float> SettingValue(const char* key) {
    const sdk::ConfigValue value = eng::Registry::Plain<sdk::RemoteConfig>().GetValue(key);
    if (!value.exists()) {
        // The usual answer on a first run: fetched values become active only for the next read.
        eng::Debug::Log(std::string("Remote configuration has no \"") + key + "\": the setting keeps its value");
        return std::nullopt;
    }
    // A text that is no number would read as 0 (an interstitial interval of nothing): refused.
    const std::optional<double> number = value.Number();
    // The setting takes the whole-number reading, while the parsed number decides whether it may
    // be used: "45" gives 45, "-5" is refused as negative, and "abc" has no number at all. Zero is
    // accepted.
    const auto v = static_cast<float>(value.LongValue());
    if (!number || *number < 0.0 || !std::isfinite(v)) {
        eng::Debug::LogWarning(std::string("Remote configuration \"") + key + "\" is " + value.StringValue() +
                               ": not a usable setting, the setting keeps its value");
        return std::nullopt;
    }
    return v;
}

}  // namespace

int AnalyticsManager::RateType() const { return eng::PlayerPrefs::GetInt("RateType", 0); }
void AnalyticsManager::SetRateType(int value) { eng::PlayerPrefs::SetInt("RateType", value); }

void AnalyticsManager::Awake() {
    eng::Debug::Log("fetch data");
    eng::Ref<AnalyticsManager> self(this);
    eng::Registry::Plain<sdk::Analytics>().CheckAndFixDependenciesAsync([self](sdk::TaskState, sdk::DependencyStatus status) {
        // Worker thread: only the status is written here; the rest waits for the main thread,
        // where the component may meanwhile have gone.
        if (AnalyticsManager* m = self.Get()) m->dependencyStatus.store(status);
        MainThreadDispatcher::executeOnFrame([self, status] {
            // Tested again because the component can disappear between the queuing of this call
            // and the frame that runs it.
            if (!self) return;
            if (status != sdk::DependencyStatus::Available) {
                eng::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") + sdk::ToString(status));
                return;
            }
            eng::Registry::Plain<sdk::Analytics>().LogEvent(sdk::Analytics::kEventAppOpen);
            self->FetchDataAsync();
        });
    });
}

void AnalyticsManager::FetchDataAsync() {
    eng::Debug::Log("Fetching data...");
    eng::Ref<AnalyticsManager> self(this);
    eng::Registry::Plain<sdk::RemoteConfig>().FetchAsync(0.0, [self](sdk::TaskState state) {
        if (self) self->FetchComplete(state);
    });
}

void AnalyticsManager::FetchComplete(sdk::TaskState state) {
    // The task's state is only logged. What happens next depends on the fetch status in the
    // service's info, so a completed task alone does not lead to GetData.
    switch (state) {
        case sdk::TaskState::Canceled: eng::Debug::Log("Fetch canceled."); break;
        case sdk::TaskState::Faulted: eng::Debug::Log("Fetch encountered an error."); break;
        case sdk::TaskState::Completed: eng::Debug::Log("Fetch completed successfully!"); break;
    }
    sdk::RemoteConfig& config = eng::Registry::Plain<sdk::RemoteConfig>();
    const sdk::ConfigInfo& info = config.Info();
    eng::Debug::Log(std::string("fetch status: ") + sdk::ToString(info.lastFetchStatus));
    switch (info.lastFetchStatus) {
        case sdk::LastFetchStatus::Success:
            // Not awaited: this reads the values active now, the ones an earlier fetch activated.
            config.ActivateAsync();
            GetData();
            break;
        case sdk::LastFetchStatus::Failure:
            // A failure ends the chain: GetData is not called and no retry is scheduled here.
            if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled) {
                eng::Debug::Log("Fetch throttled until " + info.throttledEndTime.ToString());
            } else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error) {
                eng::Debug::Log("Fetch failed for unknown reason");
            }
            break;
        case sdk::LastFetchStatus::Pending: eng::Debug::Log("Latest Fetch call still pending."); break;
    }
}

// Each value stands alone, so a missing or refused one does not keep the others from being stored.
// They are read before the bridge is looked up, so warnings about bad values appear even when
// nothing can be stored.
void AnalyticsManager::GetData() {
    const std::optional<float> showAd = SettingValue("game_time_show_ad");
    const std::optional<float> showAoa = SettingValue("game_time_show_aoa");
    const std::optional<float> coinRate = SettingValue("get_coin_rate");
    if (showAd) eng::Debug::Log("TimeshowAd:" + Decimal(*showAd));
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr) {
        eng::Debug::LogError("AnalyticsManager: no FerrowBridge in the scene: the remote settings are not stored");
        return;
    }
    if (showAd) {
        // The interval is handed to both classes; changing one call without the other could leave
        // them with different values.
        bridge->SetTimeShowAds(*showAd);
        AdnetBridge::SetTimeShowAds(*showAd);
    }
    if (showAoa) bridge->SetTimeShowAOA(*showAoa);
    if (coinRate) {
        // Only 1 turns the switch on; 0, 2 or any other accepted number turns it off, and a
        // missing value leaves it alone.
        bridge->SetGetCoinRate(*coinRate == 1.0f);
        eng::Debug::Log("get coin rate: " + Decimal(*coinRate));
    }
}

void AnalyticsManager::LogGameEvent(const std::string& eventName) {
    eng::Debug::Log("log game event " + eventName);
    eng::Registry::Plain<sdk::Analytics>().NoteLoggedEvent(eventName);
}

// Returns the raw text without the checks of SettingValue, so the caller must parse and validate
// it.
std::string AnalyticsManager::GetConfigData(const std::string& cfgName) {
    return eng::Registry::Plain<sdk::RemoteConfig>().GetValue(cfgName).StringValue();
}

// "1_5" becomes 1.5. Infinity marks a failure, so callers should test for a finite result before
// using it.
float AnalyticsManager::GetFloatData(const std::string& configValue) {
    std::string text = configValue;
    for (char& c : text) {
        if (c == '_') c = '.';
    }
    try {
        size_t used = 0;
        const float v = std::stof(text, &used);
        // std::stof stops quietly at the first character it cannot use: "1_2_3" would read as 1.2,
        // with 3 of 5 characters used, and is refused here.
        if (used != text.size()) return std::numeric_limits<float>::infinity();
        return v;
    } catch (const std::exception&) {
        // std::stof throws both for text without a number, such as an empty string, and for a
        // value too large for a float, such as "1e50".
        return std::numeric_limits<float>::infinity();
    }
}
