/*
 * Turns a weapon toward a point above the target, shows it and tweens it there. The tween's
 * completion runs the caller's arrival code first, then hides the weapon and puts it back.
 */
#include "battle/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Projectile {

void Launch(WeaponRotation& weap, Unit& target, std::function<void(Unit*, const eng::Vector3&)> onArrival) {
    eng::Transform& t = weap.transform();
    // Read before the tween moves the weapon, because the landing restores this position.
    const eng::Vector3 start = t.position();
    const eng::Vector3 aim = target.transform().position() + eng::Vector3{0.f, kAimHeight, 0.f};
    weap.Set({aim.x - start.x, aim.y - start.y});
    weap.gameObject().SetActive(true);
    eng::DOMove(t, aim, kFlightSeconds)
        .OnComplete([weapRef = eng::Ref<WeaponRotation>(&weap), targetRef = eng::Ref<Unit>(&target), start, aim,
                     onArrival = std::move(onArrival)] {
            onArrival(targetRef.Get(), aim);
            // Looked up after onArrival has run, since that callback could destroy the weapon.
            if (WeaponRotation* w = weapRef.Get()) {
                w->gameObject().SetActive(false);
                w->transform().SetPosition(start);
            }
        });
}

}  // namespace Projectile
