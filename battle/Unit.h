#pragma once
#include "battle/Faction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics2d/LayerMask.h"

class HealthBar;

// What fights: the warriors and the two bases. Every collider on a battle layer sits on (or
// under) an object that carries one.
class Unit : public eng::Behaviour {
public:
    Faction faction = Faction::Blue;
    eng::LayerMask enemyLayer;  // where this unit looks for enemies
    float currentHealth = 0;
    float maxHealth = 0;
    bool isDie = false;  // set once, at death
    eng::Ref<HealthBar> healthBar;

    virtual void TakenDamage(float damage) = 0;
    virtual void Die() = 0;

    // The enemy-layer mask of the unit's faction: Red 1792, Blue 2240. Templates set the mask
    // themselves; nothing in the game calls this.
    void ChangeTeam();
};
