#pragma once
#include <string>

#include "battle/Warrior.h"
#include "battle/WeaponRotation.h"

// Shoots like an Acher; its propeller turns from the first frame.
class Helicopter : public Warrior {
public:
    eng::Ref<WeaponRotation> weap;
    std::string propeller;  // the looping animation of anim[0] played on track 2

    void ImpactAttack(Unit* target) override;

protected:
    void Start() override;
};
