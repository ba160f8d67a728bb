/*
 * Builds complete fighters in code for the unit tests, without loading their assets. The
 * constructor parses two small skeletons, one for bodies and one for effects, which the fighters
 * then share. Build creates the object, adds the requested unit component through a callback,
 * fills in its stats and references, and finally attaches the extra parts its concrete type needs.
 * The animation, event and bone names assigned there must match those in the parsed skeletons.
 */
#include "tests/battle/UnitScene.h"

#include <nlohmann/json.hpp>

#include "battle/Layers.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace battle_test {

// The walk clip fires "step" and only the attack clip fires "hit", so a unit that reacts to the
// wrong event can be told apart.
UnitWorld::UnitWorld() {
    skeleton = eng::CreateAsset<eng::SkeletonData>();
    from_json(nlohmann::json::parse(R"({
        "bones": [{"name": "root"}, {"name": "mouth", "parent": "root", "x": 0.1, "y": 0.2}, {"name": "head", "parent": "root"}],
        "events": [{"name": "hit"}, {"name": "step"}],
        "animations": [
            {"name": "walk", "duration": 0.5, "events": [{"name": "step", "time": 0.1}]},
            {"name": "attack", "duration": 0.5, "events": [{"name": "hit", "time": 0.25}]},
            {"name": "hurt", "duration": 0.2},
            {"name": "propeller", "duration": 0.2}]})"),
              *skeleton);
    fx = eng::CreateAsset<eng::SkeletonData>();
    from_json(nlohmann::json::parse(R"({"animations": [{"name": "fx_shoot_1", "duration": 0.5}, {"name": "burn", "duration": 0.3}]})"),
              *fx);
}

// Everything is created and wired between BeginBatch and EndBatch, so an early return added in
// between would leave the batch open. The callback keeps this function free of templates: Spawn
// passes one that adds the wanted type.
Warrior* UnitWorld::Build(const FighterDef& def, Warrior* (*add)(eng::GameObject&)) {
    eng::Engine& engine = eng::Engine::Current();
    engine.BeginBatch();
    const bool red = def.faction == Faction::Red;
    eng::GameObject* root = eng::GameObject::Create(red ? "Red" : "Blue");
    // A negative layer picks the side's own; zero or more overrides it, so a test can place a
    // fighter on another layer.
    root->layer = def.layer >= 0 ? def.layer : (red ? Layers::kEnemy : Layers::kAlly);
    root->transform().SetPosition(def.at);
    auto* body = root->AddComponent<eng::Rigidbody2D>();
    root->AddComponent<eng::CircleCollider2D>()->SetRadius(def.radius);
    Warrior* w = add(*root);
    w->faction = def.faction;
    w->enemyLayer = red ? Layers::kRedEnemyMask : Layers::kBlueEnemyMask;
    w->rb = body;
    // Each fighter gets a stat asset of its own, so changing one does not affect another.
    auto* stat = eng::CreateAsset<UnitData>();
    stat->health = def.health;
    stat->atk = def.atk;
    stat->range = def.range;
    stat->moveSpeed = def.moveSpeed;
    stat->atkSpeed = def.atkSpeed;
    stat->gold = def.gold;
    w->baseStat = stat;
    w->atkAnim = "attack";
    w->takenDmgAnim = "hurt";
    w->idleAnim = "walk";
    w->eventName = "hit";

    eng::GameObject* view = eng::GameObject::Create("Skeleton", &root->transform());
    auto* own = view->AddComponent<eng::SkeletonAnimation>();
    own->skeletonData = skeleton;
    view->AddComponent<eng::SpriteRenderer>();
    w->point = &eng::GameObject::Create("Point", &root->transform())->transform();
    eng::GameObject* corpse = eng::GameObject::Create("Death", &root->transform());
    auto* death = corpse->AddComponent<eng::SkeletonAnimation>();
    corpse->SetActive(false);
    // The body's skeleton comes first and the death skeleton second; the death object starts
    // inactive.
    w->anim = {own, death, nullptr};
    // A fighter is still built if the health bar template yields no object; the bar is then simply
    // not assigned.
    if (eng::GameObject* bar = eng::Instantiate(kHealthBar, &root->transform())) {
        w->healthBar = bar->GetComponent<HealthBar>();
        bar->SetActive(false);
    }

    // Makes an inactive projectile slightly off the fighter's origin. Each call creates a new
    // child object, so no two units share one.
    auto weapon = [&] {
        eng::GameObject* weap = eng::GameObject::Create("Weapon", &root->transform());
        weap->transform().SetLocalPosition({0.1f, 0.1f, 0.f});
        auto* rotation = weap->AddComponent<WeaponRotation>();
        weap->SetActive(false);
        return rotation;
    };
    // The concrete type is known only at run time here, so each kind is tested with a cast. The
    // checks are independent rather than chained.
    if (auto* a = dynamic_cast<Acher*>(w)) a->weap = weapon();
    if (auto* h = dynamic_cast<Helicopter*>(w)) {
        h->weap = weapon();
        h->propeller = "propeller";
    }
    if (auto* c = dynamic_cast<Canon*>(w)) {
        c->weap = weapon();
        eng::GameObject* boom = eng::GameObject::Create("Explosion", &root->transform());
        c->gunShootFx = boom->AddComponent<eng::SkeletonAnimation>();
        c->gunShootFx->skeletonData = fx;
        boom->SetActive(false);
    }
    if (auto* f = dynamic_cast<FireWarrior*>(w)) {
        // Both bones exist in the skeleton parsed by the constructor, with "mouth" offset by (0.1,
        // 0.2) from the root.
        f->boneFollowName = "mouth";
        f->boneRotateName = "head";
        eng::GameObject* jet = eng::GameObject::Create("FireJet", &root->transform());
        f->fireFx = jet->AddComponent<eng::SkeletonAnimation>();
        f->fireFx->skeletonData = fx;
        jet->SetActive(false);
    }
    engine.EndBatch();
    return w;
}

int UnitWorld::CoinObjects() const {
    int n = 0;
    // The comparison adds 1 for a coin and 0 for anything else.
    for (eng::GameObject* go : eng::Engine::Current().AllGameObjects()) n += go->templateName() == kCoin;
    return n;
}

}  // namespace battle_test
