/*
 * Derives the enemy mask from the faction; anything but Red gets the blue mask.
 */
#include "battle/Unit.h"

#include "battle/Layers.h"

void Unit::ChangeTeam() {
    enemyLayer = faction == Faction::Red ? Layers::kRedEnemyMask : Layers::kBlueEnemyMask;
}
