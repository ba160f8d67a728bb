/*
 * Turns single JSON values into the plain types that data assets hold, and throws on whatever does
 * not fit. Each Read checks the JSON type first and assigns only once the value has passed, so a
 * refused value leaves the output as it was. Both Fail functions throw nlohmann exceptions, which
 * derive from std::exception, so one catch in a loader covers them.
 */
#include "game/AssetJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace asset_json {

void FailType(const Json& at, std::string_view expected) {
    throw Json::type_error::create(302, "type must be " + std::string(expected) + ", but is " + at.type_name(), &at);
}

void FailValue(const Json& at, const std::string& what) { throw Json::out_of_range::create(406, what, &at); }

// The unsigned test comes first because is_number_integer is also true for unsigned values:
// 18446744073709551615 read as int64_t would become -1 and pass the range check.
void Read(const Json& j, int& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) FailValue(j, "integer out of range");
        out = static_cast<int>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            FailValue(j, "integer out of range");
        out = static_cast<int>(v);
    } else {
        FailType(j, "an integer");
    }
}

void Read(const Json& j, bool& out) {
    if (!j.is_boolean()) FailType(j, "true or false");
    out = j.get<bool>();
}

void Read(const Json& j, float& out) {
    if (!j.is_number()) FailType(j, "a number");
    const double v = j.get<double>();
    // Tests the narrowed value: 1e39 is finite as a double but infinite as a float, so it is
    // refused.
    if (!std::isfinite(static_cast<float>(v))) FailValue(j, "number out of the float range");
    out = static_cast<float>(v);
}

void Read(const Json& j, std::string& out) {
    if (!j.is_string()) FailType(j, "a text");
    out = j.get<std::string>();
}

void Read(const Json& j, eng::TemplateRef& out) {
    if (!j.is_string()) FailType(j, "a template name");
    out.name = j.get<std::string>();
}

Reader::Reader(const Json& j) : j_(j) {
    if (!j.is_object()) FailType(j, "an object");
}

// Call after the last field is read; a key unclaimed by then, such as a misspelt one, fails the
// object.
void Reader::Finish() const {
    for (const auto& [key, value] : j_.items()) {
        if (std::find(claimed_.begin(), claimed_.end(), key) == claimed_.end()) {
            FailValue(value, "unknown field '" + key + "'");
        }
    }
}

}  // namespace asset_json
