/*
 * Deals the damage within the call itself, ignoring a null target.
 */
#include "battle/Melee.h"

void Melee::ImpactAttack(Unit* target) {
    if (target != nullptr) target->TakenDamage(attackDmg);
}
