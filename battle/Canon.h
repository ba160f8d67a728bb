#pragma once
#include <vector>

#include "battle/Warrior.h"
#include "battle/WeaponRotation.h"

// Shoots a shell: full damage to the target, a third to every other unit at the landing
// point (within 0.1, on the enemy layers, without a side or death test: a unit with two
// colliders there is hit twice), and an explosion.
class Canon : public Warrior {
public:
    static constexpr float kSplashRadius = 0.1f;

    eng::Ref<WeaponRotation> weap;
    eng::Ref<eng::SkeletonAnimation> gunShootFx;  // the explosion, inactive at rest; plays "fx_shoot_1"

    void ImpactAttack(Unit* target) override;

private:
    void Land(Unit* target, const eng::Vector3& aim);
    std::vector<eng::Collider2D*> splash_;
    std::vector<eng::Ref<Unit>> splashUnits_;
};
