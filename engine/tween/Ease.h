#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// The standard easing curves. Each maps normalised time t in [0, 1] to progress, 0 at 0 and
// 1 at 1; Back and Elastic overshoot in between.
enum class EaseType : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when no ease is set ("the default ease" of the game's code). Shakes,
// punches, delayed calls and sequences run linearly instead: an eased shake bunches its
// vibrations at one end.
inline constexpr EaseType kDefaultEase = EaseType::OutQuad;

// Progress at time t; t is clamped to [0, 1], so the ends are exact.
[[nodiscard]] float Ease(EaseType type, float t);

// The enumerator's name ("InOutSine") and back, for data assets that name their ease.
[[nodiscard]] std::string_view EaseName(EaseType type);
[[nodiscard]] std::optional<EaseType> ParseEase(std::string_view name);

}  // namespace eng
