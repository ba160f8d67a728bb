#pragma once
#include "battle/Warrior.h"

// Plays its attack and deals no damage: a shield that walks in front of its side's shooters.
class Elite : public Warrior {
public:
    void ImpactAttack(Unit* target) override;
};
