/*
 * Reads typed values out of parsed JSON and throws at the first that does not fit. The scalar Read
 * overloads check type and range before they assign, so a refused value leaves the target as it
 * was. A Reader wraps one object: its lookups record the key through Claim, and Finish, called
 * last, compares the object's fields with those records. Describe and ErrorLine turn what was
 * thrown into text.
 */
#include "engine/util/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace eng::json {

void FailType(const Json& at, std::string_view expected) {
    // The library derives the JSON pointer from the address of the value when its diagnostics are
    // enabled, so callers must pass the element inside its document; a copy no longer knows its
    // parents.
    throw Json::type_error::create(302, "type must be " + std::string(expected) + ", but is " + at.type_name(), &at);
}

void FailValue(const Json& at, const std::string& what) { throw Json::out_of_range::create(406, what, &at); }

std::string Describe(const std::exception& e) {
    std::string_view what = e.what();
    if (dynamic_cast<const Json::exception*>(&e) == nullptr) return std::string(what);
    // "[json.exception.<kind>.<id>] (<pointer>) <message>"; the pointer is there when the
    // error names a place below the top.
    if (what.starts_with("[json.exception.")) {
        if (const size_t close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    if (what.starts_with("(/")) {
        if (const size_t close = what.find(") "); close != std::string_view::npos) {
            // Both parentheses are dropped: "(/waves/0) type must be a text" becomes "/waves/0:
            // type must be a text".
            return std::string(what.substr(1, close - 1)) + ": " + std::string(what.substr(close + 2));
        }
    }
    return std::string(what);
}

std::string ErrorLine(std::string_view file, const std::exception& e) { return std::string(file) + ": " + Describe(e); }

void Read(const Json& j, int& out) {
    // Unsigned is tested first because is_number_integer() is true for it too, and a value above
    // the int64 range would wrap in the signed branch. A number written 1.0 is a float and matches
    // neither.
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
    // The narrowed value is tested, since 1e39 is finite as a double but infinite as a float.
    if (!std::isfinite(static_cast<float>(v))) FailValue(j, "number out of the float range");
    out = static_cast<float>(v);
}

void Read(const Json& j, double& out) {
    if (!j.is_number()) FailType(j, "a number");
    const double v = j.get<double>();
    if (!std::isfinite(v)) FailValue(j, "number out of range");
    out = v;
}

void Read(const Json& j, std::string& out) {
    if (!j.is_string()) FailType(j, "a text");
    out = j.get<std::string>();
}

void Read(const Json& j, Json& out) { out = j; }

Reader::Reader(const Json& j) : j_(j) {
    // The Reader keeps a reference to j, so the object must outlive it.
    if (!j.is_object()) FailType(j, "an object");
}

const Json* Reader::Claim(const char* key) {
    // The key is recorded even when the field is absent or null, so Finish accepts a null field.
    // Only a view is stored: the key's characters must live as long as the Reader, as a literal's
    // do.
    claimed_.push_back(key);
    auto it = j_.find(key);
    return it == j_.end() || it->is_null() ? nullptr : &*it;
}

// Does not claim the key: a field that is only probed here is still unknown to Finish.
bool Reader::Has(const char* key) const {
    auto it = j_.find(key);
    return it != j_.end() && !it->is_null();
}


void Reader::OutOfRange(const Json& at, double min, double max) {
    auto number = [](double v) {
        std::ostringstream s;
        // The default six digits would show 16777216 as 1.67772e+07.
        s.precision(15);
        s << v;
        return s.str();
    };
    FailValue(at, at.dump() + " is outside " + number(min) + " to " + number(max));
}

void ReadOneOf(const Json& j, std::string& out, std::initializer_list<std::string_view> allowed) {
    std::string read;
    Read(j, read);
    if (std::find(allowed.begin(), allowed.end(), read) == allowed.end()) {
        std::string names;
        for (std::string_view a : allowed) names += (names.empty() ? "\"" : ", \"") + std::string(a) + "\"";
        FailValue(j, "\"" + read + "\" is not one of " + names);
    }
    out = std::move(read);
}

Reader& Reader::OneOf(const char* key, std::string& out, std::initializer_list<std::string_view> allowed) {
    if (const Json* v = Claim(key)) ReadOneOf(*v, out, allowed);
    return *this;
}

void Reader::Finish() const {
    // With a required "delay" misspelt as "dealy", this loop reports the unknown 'dealy' before
    // the missing 'delay' is looked at.
    for (const auto& [key, value] : j_.items()) {
        if (std::find(claimed_.begin(), claimed_.end(), key) == claimed_.end()) {
            FailValue(value, "unknown field '" + key + "'");
        }
    }
    if (!missing_.empty()) FailValue(j_, "missing field '" + std::string(missing_.front()) + "'");
}

}  // namespace eng::json
