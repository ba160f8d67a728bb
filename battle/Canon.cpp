/*
 * Launches a shell and deals all damage when it arrives. ImpactAttack only checks and launches;
 * its callback runs Land if the shooter still exists. Land strikes the target, then the units
 * around the landing point, then shows the explosion. splash_ and splashUnits_ are working lists
 * that each landing refills.
 */
#include "battle/Canon.h"

#include "battle/Projectile.h"
#include "battle/UnitLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"

void Canon::ImpactAttack(Unit* target) {
    if (target == nullptr) return;
    if (!weap) {
        eng::Debug::LogError("Canon '" + gameObject().name + "' has no projectile");
        return;
    }
    Projectile::Launch(*weap, *target, [self = eng::Ref<Canon>(this)](Unit* t, const eng::Vector3& aim) {
        if (self) self->Land(t, aim);
    });
}

void Canon::Land(Unit* target, const eng::Vector3& aim) {
    // The target may be gone by now; the splash still happens, since it depends only on the aim
    // point.
    if (target != nullptr) target->TakenDamage(attackDmg);
    // No side or death test, and a unit with two colliders in the circle is hit twice.
    eng::Physics2D::OverlapCircleNonAlloc({aim.x, aim.y}, kSplashRadius, splash_, enemyLayer);
    UnitLookup& lookup = eng::Registry::Plain<UnitLookup>();
    // Hits may kill and deactivate units: resolve them all first, then strike.
    splashUnits_.clear();
    for (eng::Collider2D* c : splash_) splashUnits_.push_back(lookup.Find(*c));
    for (const eng::Ref<Unit>& u : splashUnits_) {
        // The target has already taken the full damage, so it is left out. With attackDmg 30 the
        // others take 10 per entry. Get is asked at each strike because an earlier one may have
        // removed the unit.
        if (Unit* unit = u.Get(); unit != nullptr && unit != target) unit->TakenDamage(attackDmg / 3.f);
    }
    if (eng::SkeletonAnimation* fx = gunShootFx.Get()) {
        fx->gameObject().SetActive(true);
        fx->transform().SetPosition({aim.x - 0.1f, aim.y, aim.z});
        if (eng::TrackEntry* e = fx->SetAnimation(0, "fx_shoot_1", false)) {
            // Puts the effect back to its inactive rest state when the animation completes.
            e->Complete.AddListener(fx, [fxRef = eng::Ref<eng::SkeletonAnimation>(fx)](eng::TrackEntry&) {
                if (fxRef) fxRef->gameObject().SetActive(false);
            });
        }
    }
}
