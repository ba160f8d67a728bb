#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"

// Scene data of "Runner" kept in content/resources/Casual, so that the content check reads the
// same numbers the scene is built with.
namespace content::casual {

inline constexpr const char* kGameData = "Casual/GameData";
inline constexpr const char* kWheel = "Casual/Wheel";
// The event assets shared with the lane runner.
inline constexpr const char* kPlayEvent = "Casual/Events/Play";
inline constexpr const char* kWinEvent = "Casual/Events/Win";
inline constexpr const char* kLoseEvent = "Casual/Events/Lose";
inline constexpr const char* kChangeSkinEvent = "Casual/Events/ChangeSkin";
inline constexpr const char* kPreviewChangeSkinEvent = "Casual/Events/PreviewChangeSkin";
inline constexpr const char* kRateReward = "Casual/Rewards/Rate";

// The lucky wheel: how many segments it has (the registry's spin rewards must match), the one
// every spin pays, and the turn's shape.
struct WheelData : eng::Asset {
    int segments = 8;
    int rewardTakeIndex = 0;
    float timeSpin = 4.f;
    eng::AnimationCurve curve;
};
void from_json(const nlohmann::json& j, WheelData& d);

}  // namespace content::casual
