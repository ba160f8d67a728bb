/*
 * Converts a 2D direction to a z rotation through atan2: (0, 2) gives 90 degrees, whatever its
 * length.
 */
#include "battle/WeaponRotation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void WeaponRotation::Set(eng::Vector2 dir) {
    constexpr float kRad2Deg = 57.29578f;
    const float degrees = std::atan2(dir.y, dir.x) * kRad2Deg;
    transform().SetRotation(eng::Quaternion::Euler({0.f, 0.f, degrees}));
}
