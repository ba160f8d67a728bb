/*
 * Evaluates the easing curves and converts between their enumerators and names. Ease first deals
 * with the ends of the range and then picks a formula, many of which are built from the Pow, InOut
 * and OutBounce helpers. The name functions share one table indexed by the enumerator's value, so
 * the table and the enum have to change together.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;              // overshoot of the Back curves, about 10 %
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.f * kPi / 3.f;     // one period of the Elastic curves is 0.3
// The sine's argument runs at 20t here, so one period spans 4.5 / 20 = 0.225 of t.
constexpr float kElasticInOut = 2.f * kPi / 4.5f;

// The type of the exponent picks the overload: 10.f * t goes to std::pow, a literal 3 to the loop
// below.
float Pow(float x, float p) { return std::pow(x, p); }
// Whole powers by multiplication: cheaper than std::pow and exact at 0 and 1.
constexpr float Pow(float x, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// Four parabolas of the same steepness, joined where they touch 1. As n is d squared, the first
// arc reaches exactly 1 at t = 1 / d. Each later branch shifts t to the middle of its arc and adds
// the arc's lowest value: 0.75, 0.9375, then 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of t^n: t^n squeezed into the first half, its mirror into the second.
constexpr float InOut(float t, int n) { return t < 0.5f ? Pow(2.f, n - 1) * Pow(t, n) : 1.f - Pow(-2.f * t + 2.f, n) / 2.f; }

// In the enum's order, because both name functions treat the position as the enumerator's value.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// Compares the length alone; two names in swapped positions would still compile.
static_assert(kNames.size() == static_cast<size_t>(EaseType::InOutBounce) + 1);

}  // namespace

float Ease(EaseType type, float t) {
    // Clamping here (and the NaN test) makes 0 and 1 exact for every curve, which is what
    // lets a tween land exactly on its end value.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    // From here t lies strictly between 0 and 1, which keeps the arguments of the square roots
    // below from going negative.
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case EaseType::OutSine: return std::sin(t * kPi / 2.f);
        case EaseType::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case EaseType::InQuad: return t * t;
        // Equal to 1 - (1 - t)^2, the mirror of InQuad; t = 0.5 gives 0.75.
        case EaseType::OutQuad: return t * (2.f - t);
        case EaseType::InOutQuad: return InOut(t, 2);
        case EaseType::InCubic: return t * t * t;
        case EaseType::OutCubic: return 1.f - Pow(1.f - t, 3);
        case EaseType::InOutCubic: return InOut(t, 3);
        case EaseType::InQuart: return Pow(t, 4);
        case EaseType::OutQuart: return 1.f - Pow(1.f - t, 4);
        case EaseType::InOutQuart: return InOut(t, 4);
        case EaseType::InQuint: return Pow(t, 5);
        case EaseType::OutQuint: return 1.f - Pow(1.f - t, 5);
        case EaseType::InOutQuint: return InOut(t, 5);
        // The formula tends to 2^-10, about 0.001, as t nears 0; the exact 0 comes from the early
        // return. OutExpo likewise relies on the return for its 1.
        case EaseType::InExpo: return Pow(2.f, 10.f * t - 10.f);
        case EaseType::OutExpo: return 1.f - Pow(2.f, -10.f * t);
        case EaseType::InOutExpo:
            // The halves meet in the middle: at t = 0.5 both exponents are 0 and both expressions
            // give 0.5.
            return t < 0.5f ? Pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - Pow(2.f, -20.f * t + 10.f)) / 2.f;
        case EaseType::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case EaseType::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case EaseType::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - Pow(-2.f * t + 2.f, 2)) + 1.f) / 2.f;
        // Dips below 0 before rising: t = 0.5 gives about -0.088. Callers must accept progress
        // outside 0 to 1.
        case EaseType::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
        case EaseType::OutBack: {
            // u runs from -1 to 0, which makes this 1 - InBack(1 - t).
            const float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case EaseType::InOutBack: {
            const float u = 2.f * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1.f) * u - kBackInOut) / 2.f;
            // v runs from -1 to 0 over the second half; at v = -1 the result is 0.5, where the
            // first half ends.
            const float v = u - 2.f;
            return (v * v * ((kBackInOut + 1.f) * v + kBackInOut) + 2.f) / 2.f;
        }
        // The phase 10.75 puts the sine at -1 when t = 1, so the curve approaches 1 without a
        // jump.
        case EaseType::InElastic: return -Pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * kElastic);
        case EaseType::OutElastic: return Pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * kElastic) + 1.f;
        case EaseType::InOutElastic: {
            const float s = std::sin((20.f * t - 11.125f) * kElasticInOut);
            return t < 0.5f ? -(Pow(2.f, 20.f * t - 10.f) * s) / 2.f : Pow(2.f, -20.f * t + 10.f) * s / 2.f + 1.f;
        }
        case EaseType::InBounce: return 1.f - OutBounce(1.f - t);
        case EaseType::OutBounce: return OutBounce(t);
        case EaseType::InOutBounce:
            // Each half runs the whole bounce at half height. For t = 0.25, OutBounce(0.5) is
            // 0.765625 and the result is about 0.117.
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached for a value outside the enum, which is treated as linear, matching the fallback in
    // EaseName.
    return t;
}

std::string_view EaseName(EaseType type) {
    const auto i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

// The match is exact and case-sensitive. An unknown name yields nullopt, not Linear, so the caller
// can tell a misspelling from a choice.
std::optional<EaseType> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<EaseType>(i);
    }
    return std::nullopt;
}

}  // namespace eng
