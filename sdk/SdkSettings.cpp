#include "sdk/SdkSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/util/Json.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

// A field that cannot be read: the message names it by its dotted path.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader {
public:
    Reader(const Json& j, std::string path) : j_(j), path_(std::move(path)) {}

    // Every key of the object must be one of `known`.
    void Keys(std::initializer_list<const char*> known) const {
        if (!j_.is_object()) Fail(path_, "expected an object");
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) Fail(Join(it.key()), "unknown field");
        }
    }
    void Number(const char* key, double& out, double min, double max) const {
        if (!j_.contains(key)) return;
        const Json& v = j_.at(key);
        if (!v.is_number()) Fail(Join(key), "expected a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < min || d > max) {
            std::ostringstream s;
            s << "expected a number from " << min << " to " << max;
            Fail(Join(key), s.str());
        }
        out = d;
    }
    void Text(const char* key, std::string& out, std::initializer_list<const char*> allowed = {}) const {
        if (!j_.contains(key)) return;
        const Json& v = j_.at(key);
        if (!v.is_string()) Fail(Join(key), "expected a text");
        std::string s = v.get<std::string>();
        if (allowed.size() > 0) {
            bool ok = false;
            std::string list;
            for (const char* a : allowed) {
                ok = ok || s == a;
                list += list.empty() ? std::string("\"") + a + "\"" : std::string(", \"") + a + "\"";
            }
            if (!ok) Fail(Join(key), "\"" + s + "\" is not one of " + list);
        }
        out = std::move(s);
    }
    void Bool(const char* key, bool& out) const {
        if (!j_.contains(key)) return;
        if (!j_.at(key).is_boolean()) Fail(Join(key), "expected true or false");
        out = j_.at(key).get<bool>();
    }
    [[nodiscard]] bool Has(const char* key) const { return j_.contains(key); }
    [[nodiscard]] Reader Child(const char* key) const { return Reader(j_.at(key), Join(key)); }
    [[nodiscard]] const Json& json() const { return j_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string Join(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
        throw FieldError(where + ": " + what);
    }

private:
    const Json& j_;
    std::string path_;
};

constexpr double kLong = 24.0 * 3600.0;  // no delay or length beyond a day makes sense

void ReadOutcomes(const Reader& r, std::vector<std::string>& out, std::initializer_list<const char*> allowed) {
    if (!r.Has("outcomes")) return;
    const Json& list = r.json().at("outcomes");
    if (!list.is_array()) Reader::Fail(r.Join("outcomes"), "expected a list of texts");
    std::vector<std::string> read;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = r.Join("outcomes[" + std::to_string(i) + "]");
        if (!list[i].is_string()) Reader::Fail(where, "expected a text");
        const std::string o = list[i].get<std::string>();
        bool ok = false;
        std::string names;
        for (const char* a : allowed) {
            ok = ok || o == a;
            names += (names.empty() ? "\"" : ", \"") + std::string(a) + "\"";
        }
        if (!ok) Reader::Fail(where, "\"" + o + "\" is not one of " + names);
        read.push_back(o);
    }
    out = std::move(read);
}

void ReadFormat(const Reader& r, AdFormatSettings& f, bool fullScreen, bool rewarded) {
    r.Keys({"fill", "loadDelay", "length", "closeAfter", "revenue", "network", "outcomes"});
    r.Number("fill", f.fill, 0.0, 1.0);
    r.Number("loadDelay", f.loadDelay, 0.0, kLong);
    r.Number("length", f.length, 0.0, kLong);
    r.Number("closeAfter", f.closeAfter, 0.0, kLong);
    r.Number("revenue", f.revenue, 0.0, 1000.0);
    r.Text("network", f.network);
    if (rewarded) {
        ReadOutcomes(r, f.outcomes, {"watched", "closed_early", "display_failed", "reward_after_close"});
    } else if (fullScreen) {
        ReadOutcomes(r, f.outcomes, {"watched", "closed_early", "display_failed"});
    } else if (r.Has("outcomes")) {
        Reader::Fail(r.Join("outcomes"), "only full-screen formats have outcomes");
    }
}

void ReadAds(const Reader& r, AdSettings& a) {
    r.Keys({"initDelay", "interstitial", "rewarded", "appOpen", "banner", "mrec"});
    r.Number("initDelay", a.initDelay, 0.0, kLong);
    if (r.Has("interstitial")) ReadFormat(r.Child("interstitial"), a.interstitial, true, false);
    if (r.Has("rewarded")) ReadFormat(r.Child("rewarded"), a.rewarded, true, true);
    if (r.Has("appOpen")) ReadFormat(r.Child("appOpen"), a.appOpen, true, false);
    if (r.Has("banner")) ReadFormat(r.Child("banner"), a.banner, false, false);
    if (r.Has("mrec")) ReadFormat(r.Child("mrec"), a.mrec, false, false);
}

void ReadConsent(const Reader& r, ConsentSettings& c) {
    r.Keys({"region", "answer", "updateDelay", "updateError", "formError"});
    r.Text("region", c.region, {"EEA", "other"});
    r.Text("answer", c.answer, {"ask", "accept", "decline"});
    r.Number("updateDelay", c.updateDelay, 0.0, kLong);
    r.Text("updateError", c.updateError);
    r.Text("formError", c.formError);
}

void ReadAnalytics(const Reader& r, AnalyticsSettings& a) {
    r.Keys({"dependency", "dependencyDelay", "fetch", "fetchDelay", "activateDelay", "throttledFor", "remote"});
    r.Text("dependency", a.dependency,
           {"available", "disabled", "invalid", "missing", "permission", "update_required", "updating", "other"});
    r.Number("dependencyDelay", a.dependencyDelay, 0.0, kLong);
    r.Text("fetch", a.fetch, {"success", "throttled", "error", "invalid", "pending", "canceled", "faulted"});
    r.Number("fetchDelay", a.fetchDelay, 0.0, kLong);
    r.Number("activateDelay", a.activateDelay, 0.0, kLong);
    r.Number("throttledFor", a.throttledFor, 0.0, 365.0 * kLong);
    if (r.Has("remote")) {
        const Json& remote = r.json().at("remote");
        if (!remote.is_object()) Reader::Fail(r.Join("remote"), "expected an object of numbers and texts");
        std::map<std::string, Json> values;
        for (auto it = remote.begin(); it != remote.end(); ++it) {
            if (!it->is_number() && !it->is_string() && !it->is_boolean()) {
                Reader::Fail(r.Join("remote." + it.key()), "expected a number, a text or a boolean");
            }
            values[it.key()] = *it;
        }
        a.remote = std::move(values);
    }
}

void ReadPurchasing(const Reader& r, PurchasingSettings& p) {
    r.Keys({"init", "initDelay", "purchaseDelay", "deferDelay", "redeliverInterval", "confirm", "products"});
    r.Bool("confirm", p.confirm);
    r.Text("init", p.init, {"ok", "PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"});
    r.Number("initDelay", p.initDelay, 0.0, kLong);
    r.Number("purchaseDelay", p.purchaseDelay, 0.0, kLong);
    r.Number("deferDelay", p.deferDelay, 0.0, kLong);
    r.Number("redeliverInterval", p.redeliverInterval, 0.1, kLong);
    if (!r.Has("products")) return;
    const Json& list = r.json().at("products");
    if (!list.is_array()) Reader::Fail(r.Join("products"), "expected a list of products");
    std::vector<ProductSettings> products;
    for (size_t i = 0; i < list.size(); ++i) {
        Reader item(list[i], r.Join("products[" + std::to_string(i) + "]"));
        item.Keys({"id", "price", "outcome"});
        ProductSettings ps;
        item.Text("id", ps.id);
        if (ps.id.empty()) Reader::Fail(item.Join("id"), "a product needs an id");
        item.Text("price", ps.price);
        item.Text("outcome", ps.outcome);
        static constexpr const char* kReasons[] = {"PurchasingUnavailable", "ExistingPurchasePending",
                                                   "ProductUnavailable",    "SignatureInvalid",
                                                   "UserCancelled",         "PaymentDeclined",
                                                   "DuplicateTransaction",  "Unknown"};
        bool ok = ps.outcome == "complete" || ps.outcome == "deferred" || ps.outcome == "refunded";
        if (ps.outcome.rfind("fail:", 0) == 0) {
            for (const char* reason : kReasons) ok = ok || ps.outcome.substr(5) == reason;
        }
        if (!ok) {
            Reader::Fail(item.Join("outcome"),
                         "\"" + ps.outcome + "\" is not \"complete\", \"deferred\", \"refunded\" or \"fail:<reason>\"");
        }
        products.push_back(std::move(ps));
    }
    p.products = std::move(products);
}

// Reads one section into a copy, so that a bad field leaves the whole section on its defaults.
template <class T, class F>
void Section(const Json& doc, const char* key, const std::string& fileName, T& out, F read) {
    if (!doc.contains(key)) return;
    T copy = out;
    try {
        read(Reader(doc.at(key), key), copy);
        out = std::move(copy);
    } catch (const FieldError& e) {
        eng::Debug::LogError(fileName + ": " + e.what() + "; the " + key + " section keeps its defaults");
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
        if (k != "ads" && k != "consent" && k != "analytics" && k != "purchasing" && k.rfind("//", 0) != 0 && k != "// ") {
            eng::Debug::LogError(fileName + ": " + k + ": unknown section");
        }
    }
    Section(doc, "ads", fileName, s.ads, ReadAds);
    Section(doc, "consent", fileName, s.consent, ReadConsent);
    Section(doc, "analytics", fileName, s.analytics, ReadAnalytics);
    Section(doc, "purchasing", fileName, s.purchasing, ReadPurchasing);
    return s;
}

SdkSettings LoadSdkSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        eng::Debug::LogError(path + ": cannot be read; the services run on their defaults");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto doc = eng::ParseJson(text.str(), &error);
    if (!doc) {
        eng::Debug::LogError(path + ": not JSON (" + error + "); the services run on their defaults");
        return {};
    }
    return ParseSdkSettings(*doc, path);
}

}  // namespace sdk
