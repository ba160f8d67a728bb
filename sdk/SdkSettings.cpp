/*
 * Turns a JSON document into the settings of the simulated services, checking the fields on the
 * way. LoadSdkSettings reads the file and ParseSdkSettings hands each known section to its reader
 * through Section. The readers report a bad field by throwing; Section catches that, logs it and
 * goes on, so one faulty section does not cost the others. The caller gets usable settings in each
 * of these cases and learns of problems only from the log.
 */
#include "sdk/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/util/Json.h"
#include "engine/util/JsonReader.h"

namespace sdk {
namespace {

using eng::json::FailType;
using eng::json::FailValue;
using eng::json::Reader;
using Json = nlohmann::json;

constexpr double kLong = 24.0 * 3600.0;  // no delay beyond a day makes sense
// An ad is watched in real time, also headless: a longer one would hold a run for minutes.
constexpr double kAdLength = 120.0;

// Decides which outcomes a format accepts: Rewarded takes one more than FullScreen, OnScreen takes
// none.
enum class Format { FullScreen, Rewarded, OnScreen };

// The list is built aside and moved over at the end, so a bad entry leaves `out` untouched and a
// good list replaces the earlier one instead of extending it.
void ReadOutcomes(const Json& list, std::vector<std::string>& out, std::initializer_list<std::string_view> allowed) {
    if (!list.is_array()) FailType(list, "a list of texts");
    std::vector<std::string> read(list.size());
    for (size_t i = 0; i < list.size(); ++i) eng::json::ReadOneOf(list[i], read[i], allowed);
    out = std::move(read);
}

void ReadFormat(const Json& j, AdFormatSettings& f, Format format) {
    Reader r(j);
    r.InRange("fill", f.fill, 0.0, 1.0)
        .InRange("loadDelay", f.loadDelay, 0.0, kLong)
        .InRange("length", f.length, 0.0, kAdLength)
        .InRange("closeAfter", f.closeAfter, 0.0, kAdLength)
        .InRange("revenue", f.revenue, 0.0, 1000.0)("network", f.network);
    if (const Json* outcomes = r.Field("outcomes")) {
        if (format == Format::Rewarded) {
            ReadOutcomes(*outcomes, f.outcomes, {"watched", "closed_early", "display_failed", "reward_after_close"});
        } else if (format == Format::FullScreen) {
            ReadOutcomes(*outcomes, f.outcomes, {"watched", "closed_early", "display_failed"});
        } else {
            // The mere presence of the field is refused for a banner or mrec, even with an empty
            // list.
            FailValue(*outcomes, "only full-screen formats have outcomes");
        }
    }
    r.Finish();
}

void ReadAds(const Json& j, AdSettings& a) {
    Reader r(j);
    r.InRange("initDelay", a.initDelay, 0.0, kLong);
    // Each row ties a key to the member it fills and the kind that governs its outcomes. A new
    // format needs a row here to be read.
    const std::tuple<const char*, AdFormatSettings*, Format> formats[] = {
        {"interstitial", &a.interstitial, Format::FullScreen}, {"rewarded", &a.rewarded, Format::Rewarded},
        {"appOpen", &a.appOpen, Format::FullScreen},           {"banner", &a.banner, Format::OnScreen},
        {"mrec", &a.mrec, Format::OnScreen}};
    for (const auto& [key, format, kind] : formats) {
        if (const Json* v = r.Field(key)) ReadFormat(*v, *format, kind);
    }
    r.Finish();
}

void ReadConsent(const Json& j, ConsentSettings& c) {
    Reader r(j);
    r.OneOf("region", c.region, {"EEA", "other"})
        .OneOf("answer", c.answer, {"ask", "accept", "decline"})
        .InRange("updateDelay", c.updateDelay, 0.0, kLong)("updateError", c.updateError)("formError", c.formError);
    r.Finish();
}

void ReadAnalytics(const Json& j, AnalyticsSettings& a) {
    Reader r(j);
    // throttledFor may span a year (365 x kLong), while the delays stop at one day.
    r.OneOf("dependency", a.dependency,
            {"available", "disabled", "invalid", "missing", "permission", "update_required", "updating", "other"})
        .InRange("dependencyDelay", a.dependencyDelay, 0.0, kLong)
        .OneOf("fetch", a.fetch, {"success", "throttled", "error", "invalid", "pending", "canceled", "faulted"})
        .InRange("fetchDelay", a.fetchDelay, 0.0, kLong)
        .InRange("activateDelay", a.activateDelay, 0.0, kLong)
        .InRange("throttledFor", a.throttledFor, 0.0, 365.0 * kLong);
    if (const Json* remote = r.Field("remote")) {
        if (!remote->is_object()) FailType(*remote, "an object of numbers and texts");
        std::map<std::string, Json> values;
        for (auto it = remote->begin(); it != remote->end(); ++it) {
            // The keys are free, so only the kind of value can be checked: null, lists and nested
            // objects are refused.
            if (!it->is_number() && !it->is_string() && !it->is_boolean()) FailType(*it, "a number, a text or a boolean");
            values[it.key()] = *it;
        }
        // Replaces the whole map: a default key that the document does not repeat is gone
        // afterwards.
        a.remote = std::move(values);
    }
    r.Finish();
}

}  // namespace

// Stays outside the unnamed namespace because the JSON library finds it by argument-dependent
// lookup, in the namespace of ProductSettings.
void from_json(const Json& j, ProductSettings& p) {
    Reader r(j);
    r.Required("id", p.id)("price", p.price)("outcome", p.outcome);
    r.Finish();
    // Required is satisfied by an empty text, so that case is refused separately.
    if (p.id.empty()) FailValue(j.at("id"), "a product needs an id");
    static constexpr const char* kReasons[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                               "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
                                               "DuplicateTransaction",  "Unknown"};
    bool ok = p.outcome == "complete" || p.outcome == "deferred" || p.outcome == "refunded";
    // "fail:PaymentDeclined" is cut after its five-character prefix and the rest must equal a
    // listed reason exactly. A bare "fail:" leaves an empty text, matches nothing and is refused.
    if (p.outcome.rfind("fail:", 0) == 0) {
        for (const char* reason : kReasons) ok = ok || p.outcome.substr(5) == reason;
    }
    if (!ok) {
        FailValue(j.at("outcome"),
                  "\"" + p.outcome + "\" is not \"complete\", \"deferred\", \"refunded\" or \"fail:<reason>\"");
    }
}

namespace {

// The products are converted by from_json above, so a single bad product rejects the whole
// purchasing section. redeliverInterval starts at 0.1, so an interval of zero is refused.
void ReadPurchasing(const Json& j, PurchasingSettings& p) {
    Reader r(j);
    r("confirm", p.confirm)
        .OneOf("init", p.init, {"ok", "PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"})
        .InRange("initDelay", p.initDelay, 0.0, kLong)
        .InRange("purchaseDelay", p.purchaseDelay, 0.0, kLong)
        .InRange("deferDelay", p.deferDelay, 0.0, kLong)
        .InRange("redeliverInterval", p.redeliverInterval, 0.1, kLong)("products", p.products);
    r.Finish();
}

// Reads one section into a copy, so that a bad field leaves the whole section on its defaults.
template <class T, class F>
void Section(const Json& doc, const char* key, const std::string& fileName, T& out, F read) {
    auto it = doc.find(key);
    // An absent section is no error: the defaults stay and nothing is logged.
    if (it == doc.end()) return;
    // The copy starts from the current values, not from blank ones, so fields the document omits
    // keep their defaults. It is moved back only once the reader has returned normally.
    T copy = out;
    try {
        read(*it, copy);
        out = std::move(copy);
    } catch (const std::exception& e) {
        eng::Debug::LogError(eng::json::ErrorLine(fileName, e) + "; the " + key + " section keeps its defaults");
    }
}

}  // namespace

SdkSettings ParseSdkSettings(const nlohmann::json& doc, const std::string& fileName) {
    SdkSettings s;
    if (!doc.is_object()) {
        eng::Debug::LogError(fileName + ": expected an object at the top; every section keeps its defaults");
        return s;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        // A key that begins with "//" counts as a note. Renaming "ads" to "//ads" thus switches
        // the section off without an error, since the lookup below no longer finds it. Other
        // unknown keys are logged, and reading continues.
        if (k != "ads" && k != "consent" && k != "analytics" && k != "purchasing" && k.rfind("//", 0) != 0) {
            eng::Debug::LogError(fileName + ": /" + k + ": unknown section");
        }
    }
    Section(doc, "ads", fileName, s.ads, ReadAds);
    Section(doc, "consent", fileName, s.consent, ReadConsent);
    Section(doc, "analytics", fileName, s.analytics, ReadAnalytics);
    Section(doc, "purchasing", fileName, s.purchasing, ReadPurchasing);
    return s;
}

// A file that can't be read or parsed yields the same defaults as an empty object, plus a log line
// with the reason.
SdkSettings LoadSdkSettings(const std::string& path) {
    std::string error;
    std::optional<nlohmann::json> doc = eng::ReadJsonFile(path, &error);
    if (!doc) {
        eng::Debug::LogError(path + ": " + error + "; the services run on their defaults");
        return {};
    }
    return ParseSdkSettings(*doc, path);
}

}  // namespace sdk
