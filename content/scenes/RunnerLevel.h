#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

#include "engine/math/Color.h"

namespace eng {
class GameObject;
class Material;
}

// The runner's levels: one template, "Runner/Level", built for the profile's level each time it
// is made. A level's pieces follow from its number alone (a random stream seeded by it), so the
// same level is always the same track; each level is longer and denser than the one before,
// up to the design's limits.
namespace content::runner {

inline constexpr const char* kLevelTemplate = "Runner/Level";
inline constexpr const char* kLevelDesign = "Runner/LevelDesign";

// The numbers of the level design (content/resources/Runner/LevelDesign.json).
struct LevelDesign : eng::Asset {
    float startLength = 120.f;     // track from the start to the finish line at level 1
    float lengthPerLevel = 15.f;   // added per level
    float maxLength = 600.f;
    float obstacleChance = 0.25f;  // of a segment being an obstacle, at level 1
    float obstacleChancePerLevel = 0.03f;
    float maxObstacleChance = 0.55f;
    float gateEvery = 45.f;        // units of track between gate pairs, at level 1
    float gateEveryPerLevel = -1.f;
    float minGateEvery = 25.f;
    float gapAfterObstacle = 11.f;  // free track after an obstacle, at level 1
    float gapAfterObstaclePerLevel = -0.25f;
    float minGapAfterObstacle = 7.f;
    int minCoinsInRow = 3;
    int maxCoinsInRow = 6;
    // Levels below this number block one lane per obstacle only.
    int doubleObstacleFromLevel = 3;
};
void from_json(const nlohmann::json& j, LevelDesign& d);

// The track's geometry, shared by the builder, the scene and the bot.
struct Track {
    static constexpr float kHalfWidth = 1.6f;   // the track's surface spans x in [-1.6, 1.6]
    static constexpr float kLaneSpacing = 1.05f;  // obstacle lanes at x = -1.05, 0, 1.05
    static constexpr float kObstacleHalfWidth = 0.45f;
    static constexpr float kGateCentre = 0.85f;  // gates at x = -0.85 and 0.85
    static constexpr float kGateHalfWidth = 0.6f;
    static constexpr float kCoinSpacing = 2.4f;
    static constexpr float kCoinHalfWidth = 0.35f;  // of a coin's trigger
    static constexpr float kFirstPiece = 14.f;      // free track after the start
    static constexpr float kBeforeFinish = 10.f;    // free track before the finish line
    static constexpr float kAfterFinish = 40.f;     // track beyond it, for the celebration
    static constexpr float kBehindStart = 12.f;
    // The player's speed without gates, and the longest time between two poses of the player
    // that a physics step may see (a frame at 20 frames a second, two frames at 60): every
    // trigger is at least as deep as the player runs in it at the level's top speed.
    static constexpr float kBaseSpeed = 10.f;
    static constexpr float kLongestSweep = 0.05f;
    static constexpr float kPlayerHalfWidth = 0.2f;  // the player's trigger
    static constexpr float kPlayerDepth = 0.5f;
};

enum class PieceKind : uint8_t { Coin, Obstacle, SpeedGate, SizeGate, FinishLine };

struct PlannedPiece {
    PieceKind kind = PieceKind::Coin;
    float x = 0.f;      // centre
    float z = 0.f;      // centre along the track
    float value = 0.f;  // a gate's amount
    int lane = 0;       // an obstacle's lane (-1, 0, 1)
};

struct LevelPlan {
    int level = 1;
    float length = 0.f;  // the finish line's z
    float topSpeed = Track::kBaseSpeed;  // with every speed-up gate taken
    float triggerDepth = 1.f;            // of every trigger of the level
    std::vector<PlannedPiece> pieces;    // in order along the track, the finish line last
};

// Level n (1 for the first) of the design.
[[nodiscard]] LevelPlan PlanLevel(int level, const LevelDesign& design);
// The level's objects under one root, made from the plan (the template's builder).
eng::GameObject* BuildLevel(const LevelPlan& plan);
// A shared material of that colour (one per colour and engine).
[[nodiscard]] eng::Material* Paint(eng::Color colour);
// The level the profile is at: its won levels + 1.
[[nodiscard]] int CurrentLevelNumber();

void RegisterLevelTemplates();

}  // namespace content::runner
