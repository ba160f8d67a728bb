#pragma once
#include "battle/Warrior.h"
#include "battle/WeaponRotation.h"

// Shoots: the damage lands when the projectile arrives, 0.2 s after the hit event.
class Acher : public Warrior {
public:
    eng::Ref<WeaponRotation> weap;

    void ImpactAttack(Unit* target) override;
};
