#pragma once
#include "engine/math/Vector3.h"

namespace eng {

// A half-line from `origin` along `direction` (normalised at construction).
struct Ray {
    Vector3 origin{};
    Vector3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
