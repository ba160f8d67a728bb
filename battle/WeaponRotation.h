#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// The projectile of a ranged unit: a child of the unit, inactive at rest.
class WeaponRotation : public eng::Behaviour {
public:
    // Turns the object about z so that its right-hand axis points along `dir`.
    void Set(eng::Vector2 dir);
};
