#pragma once
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

// One point of a curve: its value at a time and the slopes (value per unit of time) with which
// the curve arrives (inTangent) and leaves (outTangent). An infinite tangent makes a step: the
// segment holds its left value until its right key.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
    bool operator==(const Keyframe&) const = default;
};

// A value over time drawn through keyframes: between two keys a cubic Hermite segment that
// meets both values with the keys' tangents; before the first key the first value, after the
// last the last value. An empty curve is 0 everywhere. Used where designers shape a motion
// (a wheel's spin-down, a reveal) instead of picking an ease.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in any order; a key at the time of an earlier one replaces it.
    explicit AnimationCurve(std::span<const Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

    // A straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: starts and stops gently.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    [[nodiscard]] static AnimationCurve Constant(float t0, float t1, float value);

    [[nodiscard]] float Evaluate(float time) const;

    // Inserts a key in time order; -1 (and no change) when a key already stands at that time,
    // else its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.f, 0.f}); }
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;  // by time, no two at one time
};

// {"keys": [{"time": t, "value": v, "inTangent": a, "outTangent": b}, ...]} or the key list
// alone; a key may also be written [t, v] or [t, v, inTangent, outTangent]. Tangents default to
// 0. Throws nlohmann's errors on anything else, and on keys that are not finite numbers.
void from_json(const nlohmann::json& j, AnimationCurve& curve);
void to_json(nlohmann::json& j, const AnimationCurve& curve);

}  // namespace eng
