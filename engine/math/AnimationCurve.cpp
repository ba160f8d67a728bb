/*
 * Builds, edits and samples keyframe curves, and reads and writes them as JSON. The constructor
 * and AddKey both place keys by binary search, which keeps keys_ in rising time order with no
 * repeats. Evaluate relies on that order to find its segment and to divide by a time step that is
 * not zero. The JSON reader turns each entry into a Keyframe and hands the whole list to the
 * constructor, so keys in a file may stand in any order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
    for (const Keyframe& k : keys) {
        // Finds the first key not earlier than k, which is either the key to overwrite or the
        // place to insert before. Keys given at times 2, 1, 2 leave two keys, and the one at 2 is
        // the last given.
        auto at = std::lower_bound(keys_.begin(), keys_.end(), k.time, [](const Keyframe& a, float t) { return a.time < t; });
        if (at != keys_.end() && at->time == k.time) {
            *at = k;
        } else {
            keys_.insert(at, k);
        }
    }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the curve becomes one key holding v1.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.f, 0.f}});
    const float slope = (v1 - v0) / (t1 - t0);
    // With both inner tangents equal to the slope the cubic reduces to a line: (0, 0) to (2, 6)
    // has slope 3. The outer tangents play no part, because Evaluate holds the end values outside
    // the keys.
    return AnimationCurve({Keyframe{t0, v0, 0.f, slope}, Keyframe{t1, v1, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.f, 0.f}});
    return AnimationCurve({Keyframe{t0, v0, 0.f, 0.f}, Keyframe{t1, v1, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0.f, 0.f}, Keyframe{t1, value, 0.f, 0.f}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& a, float t) { return a.time < t; });
    // Unlike in the constructor, the key already at this time wins over the new one.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);  // may reallocate: begin() only after it
    return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; both neighbours exist since time lies strictly inside.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    // Must come before the polynomial, where an infinite tangent would make the result infinite or
    // NaN. Either sign, at either end of the segment, makes the step.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The four Hermite weights. Tangents are slopes per unit of time while s runs from 0 to 1, so
    // the sum scales them by dt. EaseInOut from (0, 0) to (2, 10) at time 0.5 has s = 0.25 and h01
    // = 0.15625, giving 1.5625.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

namespace {

float Finite(const nlohmann::json& j, const char* what) {
    const float v = j.get<float>();  // throws a type error for a non-number
    // Catches a number that fits a double but not a float, such as 1e300.
    if (!std::isfinite(v)) {
        throw nlohmann::json::other_error::create(501, std::string("curve key ") + what + " is not a finite number", &j);
    }
    return v;
}

// A tangent may be infinite (a step); JSON has no infinity, so it is written as a text.
float Tangent(const nlohmann::json& j) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "Infinity") return INFINITY;
        if (s == "-Infinity") return -INFINITY;
        throw nlohmann::json::type_error::create(302, "a tangent is a number, \"Infinity\" or \"-Infinity\"", &j);
    }
    return Finite(j, "tangent");
}

Keyframe KeyFromJson(const nlohmann::json& j) {
    Keyframe k;
    if (j.is_array()) {
        if (j.size() != 2 && j.size() != 4) {
            throw nlohmann::json::type_error::create(302, "a curve key is [time, value] or [time, value, in, out]", &j);
        }
        k.time = Finite(j[0], "time");
        k.value = Finite(j[1], "value");
        if (j.size() == 4) {
            k.inTangent = Tangent(j[2]);
            k.outTangent = Tangent(j[3]);
        }
        return k;
    }
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a curve key is an object or an array", &j);
    for (const auto& [name, value] : j.items()) {
        if (name == "time") k.time = Finite(value, "time");
        else if (name == "value") k.value = Finite(value, "value");
        else if (name == "inTangent") k.inTangent = Tangent(value);
        else if (name == "outTangent") k.outTangent = Tangent(value);
        else throw nlohmann::json::other_error::create(501, "unknown curve key field '" + name + "'", &j);
    }
    // Without this check a missing time or value would pass unnoticed as the default 0.
    if (!j.contains("time") || !j.contains("value")) {
        throw nlohmann::json::other_error::create(501, "a curve key needs a time and a value", &j);
    }
    return k;
}

nlohmann::json TangentToJson(float t) {
    // nlohmann writes a non-finite number as null, which Tangent would reject on reading back.
    if (std::isinf(t)) return t > 0 ? "Infinity" : "-Infinity";
    return t;
}

}  // namespace

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    const nlohmann::json* list = &j;
    if (j.is_object()) {
        for (const auto& [name, value] : j.items()) {
            if (name != "keys") throw nlohmann::json::other_error::create(501, "unknown curve field '" + name + "'", &j);
        }
        if (!j.contains("keys")) throw nlohmann::json::other_error::create(501, "a curve needs its keys", &j);
        list = &j.at("keys");
    }
    if (!list->is_array()) throw nlohmann::json::type_error::create(302, "a curve's keys are an array", list);
    std::vector<Keyframe> keys;
    keys.reserve(list->size());
    for (const auto& k : *list) keys.push_back(KeyFromJson(k));
    // Assigned only once every key has parsed, so a throw leaves the caller's curve as it was.
    curve = AnimationCurve(keys);
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : curve.keys()) {
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", TangentToJson(k.inTangent)},
                        {"outTangent", TangentToJson(k.outTangent)}});
    }
    j = {{"keys", std::move(keys)}};
}

}  // namespace eng
