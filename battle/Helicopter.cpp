/*
 * Fires a projectile at the target and leaves the damage to the callback given to Launch.
 */
#include "battle/Helicopter.h"

#include "battle/Projectile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void Helicopter::Start() {
    Warrior::Start();
    if (!anim.empty() && anim[0] && !propeller.empty()) anim[0]->SetAnimation(2, propeller, true);
}

void Helicopter::ImpactAttack(Unit* target) {
    if (target == nullptr) return;
    if (!weap) {
        eng::Debug::LogError("Helicopter '" + gameObject().name + "' has no projectile");
        return;
    }
    // Holds a Ref because the helicopter may be gone when the callback runs; then no damage is
    // dealt. attackDmg is read at that moment, not at launch.
    Projectile::Launch(*weap, *target, [self = eng::Ref<Helicopter>(this)](Unit* t, const eng::Vector3&) {
        if (self && t != nullptr) t->TakenDamage(self->attackDmg);
    });
}
