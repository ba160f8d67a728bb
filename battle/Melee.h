#pragma once
#include "battle/Warrior.h"

// Strikes at once.
class Melee : public Warrior {
public:
    void ImpactAttack(Unit* target) override;
};
