/*
 * Hands the hit over to a projectile: the damage is dealt by its arrival callback, and only if
 * shooter and target both still exist by then.
 */
#include "battle/Acher.h"

#include "battle/Projectile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void Acher::ImpactAttack(Unit* target) {
    if (target == nullptr) return;
    if (!weap) {
        eng::Debug::LogError("Acher '" + gameObject().name + "' has no projectile");
        return;
    }
    // attackDmg is read on arrival, not at launch.
    Projectile::Launch(*weap, *target, [self = eng::Ref<Acher>(this)](Unit* t, const eng::Vector3&) {
        if (self && t != nullptr) t->TakenDamage(self->attackDmg);
    });
}
