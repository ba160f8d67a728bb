/*
 * Replaces the hit with an empty body, so the target is left untouched.
 */
#include "battle/Elite.h"

void Elite::ImpactAttack(Unit* /*target*/) {}
