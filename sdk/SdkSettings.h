#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What the simulated platform services do: how often an ad loads, how long it runs, what the
// player answers, what the remote configuration holds, what each product's purchase ends in.
// content/sdk.json holds a run's values; tests build them in code.
namespace sdk {

// One ad format's behaviour. Delays and lengths are seconds of real time.
struct AdFormatSettings {
    double fill = 1.0;          // chance that a load finds an ad, 0..1
    double loadDelay = 1.0;     // from the load request to its answer
    double length = 5.0;        // how long the ad runs before its end (the reward, for rewarded ads), at most 120
    double closeAfter = 5.0;    // when Close is offered, at most 120
    double revenue = 0.001;     // per paid impression, in dollars
    std::string network = "SimNetwork";
    // Played in turn, one per show, then the last one again: "watched" (the player watches
    // to the end, then closes), "closed_early" (the ad closes itself halfway), "display_failed",
    // "reward_after_close" (the reward reaches the app just after the close).
    std::vector<std::string> outcomes;
};

struct AdSettings {
    double initDelay = 0.5;  // from initialise to the initialised event
    AdFormatSettings interstitial{.length = 5.0, .closeAfter = 5.0, .revenue = 0.004};
    AdFormatSettings rewarded{.length = 15.0, .closeAfter = 15.0, .revenue = 0.012};
    AdFormatSettings appOpen{.length = 4.0, .closeAfter = 2.0, .revenue = 0.003};
    AdFormatSettings banner{.loadDelay = 1.0, .length = 0.0, .closeAfter = 0.0, .revenue = 0.0004};
    AdFormatSettings mrec{.length = 0.0, .closeAfter = 0.0, .revenue = 0.0008};
};

struct ConsentSettings {
    std::string region = "EEA";      // "EEA" asks for consent and offers privacy options; "other" does not
    std::string answer = "ask";      // "ask" (the player answers the form), "accept", "decline"
    double updateDelay = 0.3;        // from the update request to its answer
    std::string updateError;         // non-empty: the update fails with this message
    std::string formError;           // non-empty: the form fails to load with this message
};

struct AnalyticsSettings {
    // "available" or one of the unavailable reasons: "disabled", "invalid", "missing",
    // "permission", "update_required", "updating", "other".
    std::string dependency = "available";
    double dependencyDelay = 0.2;
    // "success", "throttled", "error", "invalid", "pending", "canceled", "faulted".
    std::string fetch = "success";
    double fetchDelay = 0.5;
    double activateDelay = 0.1;
    double throttledFor = 3600.0;  // seconds, for a throttled fetch's "until" time
    // The service's values: numbers or texts by key.
    std::map<std::string, nlohmann::json> remote = {
        {"game_time_show_ad", 45}, {"game_time_show_aoa", 10}, {"get_coin_rate", 1}};
};

struct ProductSettings {
    std::string id;
    std::string price = "$0.99";
    // "complete", "fail:<Reason>" (a purchase failure reason's name), "deferred" (completes after
    // deferDelay), "refunded" (completes, then the store takes it back).
    std::string outcome = "complete";
};

struct PurchasingSettings {
    std::string init = "ok";  // "ok" or an initialisation failure reason's name
    double initDelay = 0.3;
    double purchaseDelay = 0.5;
    double deferDelay = 20.0;
    double redeliverInterval = 10.0;  // how often unfinished purchases are offered again
    bool confirm = false;  // the player confirms each purchase in the overlay (Buy, Cancel)
    std::vector<ProductSettings> products;  // empty: every requested product exists at $0.99
};

struct SdkSettings {
    AdSettings ads;
    ConsentSettings consent;
    AnalyticsSettings analytics;
    PurchasingSettings purchasing;

    // Services that stay out of the way: consent is answered at once and no ad ever fills.
    // What the services run on until they are configured (a program always configures them;
    // tests that are not about the services leave them so).
    [[nodiscard]] static SdkSettings Quiet() {
        SdkSettings s;
        s.consent.answer = "accept";
        for (AdFormatSettings* f : {&s.ads.interstitial, &s.ads.rewarded, &s.ads.appOpen, &s.ads.banner, &s.ads.mrec}) {
            f->fill = 0.0;
        }
        return s;
    }
};

// Reads a settings document with the one data-file reader. A section with a wrong field keeps
// its defaults whole, with an error line naming `fileName` and the field's JSON pointer;
// unknown fields are errors too (a misspelt key would otherwise be silently ignored). Never
// throws.
SdkSettings ParseSdkSettings(const nlohmann::json& doc, const std::string& fileName);
// Reads the file; a missing or malformed file, or one that is no regular file (a device, a
// pipe) or too large, gives the defaults with an error line.
SdkSettings LoadSdkSettings(const std::string& path);

}  // namespace sdk
