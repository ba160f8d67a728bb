#pragma once
#include <string>

#include "battle/Acher.h"
#include "battle/Canon.h"
#include "battle/Elite.h"
#include "battle/FireWarrior.h"
#include "battle/Helicopter.h"
#include "battle/Melee.h"
#include "battle/Warrior.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/battle/BattleScene.h"

namespace battle_test {

// One fighter as a test lays it out: where it stands, its side and its stats.
struct FighterDef {
    Faction faction = Faction::Blue;
    eng::Vector3 at{};
    float health = 100.f;
    float atk = 1.f;
    float range = 0.5f;
    float moveSpeed = 0.f;
    float atkSpeed = 0.5f;
    int gold = 0;
    float radius = 0.15f;
    int layer = -1;  // -1: the side's unit layer
};

// Scene "Main" with fighters built in code: each has a body, a collider on its side's layer, a
// skeleton whose "attack" (0.5 s) fires "hit" at 0.25 s, a scan point at its origin and a bar.
// Ranged kinds get a projectile, the cannon its explosion, the fire warrior its jet and bones.
class UnitWorld : public BattleWorld {
public:
    static constexpr float kAttackClip = 0.5f;
    static constexpr float kHitAt = 0.25f;

    UnitWorld();

    template <class W = Melee>
    W* Spawn(const FighterDef& def) {
        return static_cast<W*>(Build(def, [](eng::GameObject& go) -> Warrior* { return go.AddComponent<W>(); }));
    }

    // The coins the counter has dropped so far (objects of its coin template).
    [[nodiscard]] int CoinObjects() const;

    eng::SkeletonData* skeleton = nullptr;
    eng::SkeletonData* fx = nullptr;

private:
    Warrior* Build(const FighterDef& def, Warrior* (*add)(eng::GameObject&));
};

}  // namespace battle_test
