#pragma once
#include <functional>

#include "battle/Unit.h"
#include "battle/WeaponRotation.h"
#include "engine/math/Vector3.h"

// The flight shared by the ranged kinds: `weap` is turned toward the target's position at
// launch raised by kAimHeight, shown, and tweened there in kFlightSeconds. The aim is fixed at
// launch; the damage goes to the target wherever it is then. Each launch keeps its own start,
// aim and target, so a second launch during a flight does not disturb the first's landing.
//
// On arrival `onArrival(target, aim)` runs (target null when it has been destroyed meanwhile),
// then `weap` is hidden and put back at its start. The flight is a tween on `weap`: it ends
// quietly, without arrival, if `weap` is destroyed (with its unit).
namespace Projectile {
inline constexpr float kFlightSeconds = 0.2f;
inline constexpr float kAimHeight = 0.2f;

void Launch(WeaponRotation& weap, Unit& target, std::function<void(Unit* target, const eng::Vector3& aim)> onArrival);
}  // namespace Projectile
