/*
 * Aims the fire jet from the unit to its current enemy on every update and hides it when that
 * enemy is missing or dead. Damage does not depend on the jet: ImpactAttack applies it directly.
 */
#include "battle/FireWarrior.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

void FireWarrior::Start() {
    Warrior::Start();
    if (anim.empty() || !anim[0]) return;
    boneRotate = anim[0]->FindBone(boneRotateName);
    boneFollow = anim[0]->FindBone(boneFollowName);
}

void FireWarrior::Update() {
    Warrior::Update();
    if (!fireFx) return;
    Unit* target = enemyTarget.Get();
    if (target == nullptr || target->isDie) {
        fireFx->gameObject().SetActive(false);
        return;
    }
    fireFx->gameObject().SetActive(true);
    const eng::Vector3 p = point ? point->position() : transform().position();
    const eng::Vector3 t = target->transform().position();
    // Converts radians to degrees, aiming 0.2 above the target's position: a target 1 to the right
    // and 0.8 higher gives atan2(1, 1), that is 45.
    angle = std::atan2(t.y + 0.2f - p.y, t.x - p.x) * 57.29578f;
    // For Red, a target straight to the left gives 180 + 180 = 360, so the jet stays unrotated.
    if (faction == Faction::Red) angle += 180.f;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, angle).ptr;  // shortest round-trip form
    eng::Debug::Log(std::string(text, end));
    if (boneFollow != nullptr) fireFx->transform().SetPosition(boneFollow->WorldPosition());
    fireFx->transform().SetRotation(eng::Quaternion::Euler({0.f, 0.f, angle}));
}

void FireWarrior::ImpactAttack(Unit* target) {
    if (target != nullptr) target->TakenDamage(attackDmg);
}
