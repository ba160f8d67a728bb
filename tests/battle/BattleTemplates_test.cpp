/*
 * Builds each listed battle template and checks that the object it yields is wired as the battle
 * expects: class, side, layers, skeleton animations, weapons and health bar. The fixture registers
 * the templates first; the list test then instantiates them one after another in one world and
 * picks the base or the unit checker by role. A fatal assertion in a checker returns from that
 * checker only, so the loop still goes on to the next template. Errors are read from the log after
 * each build and again after two frames, when the objects have run together.
 */
#include <algorithm>
#include <string>

#include "battle/Acher.h"
#include "battle/Base.h"
#include "battle/Canon.h"
#include "battle/ContentTemplates.h"
#include "battle/Elite.h"
#include "battle/GameController.h"
#include "battle/FireWarrior.h"
#include "battle/HealthBar.h"
#include "battle/Helicopter.h"
#include "battle/Layers.h"
#include "battle/Melee.h"
#include "content/templates/BattleTemplates.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "tests/support/World.h"

using eng::LogLevel;

namespace {

class BattleTemplates : public eng::test::World {
protected:
    // The World base is constructed before this body and the test runs after it, so each test can
    // instantiate by name at once.
    BattleTemplates() { RegisterBattleTemplates(); }
};

// A cast also accepts a subclass, so this proves the unit is at least of the class its kind names.
// A value outside the listed kinds falls past the switch and gives false.
bool IsKind(const Warrior& w, UnitKind kind) {
    switch (kind) {
        case UnitKind::Melee:
            return dynamic_cast<const Melee*>(&w) != nullptr;
        case UnitKind::FireWarrior:
            return dynamic_cast<const FireWarrior*>(&w) != nullptr;
        case UnitKind::Acher:
            return dynamic_cast<const Acher*>(&w) != nullptr;
        case UnitKind::Helicopter:
            return dynamic_cast<const Helicopter*>(&w) != nullptr;
        case UnitKind::Canon:
            return dynamic_cast<const Canon*>(&w) != nullptr;
        case UnitKind::Elite:
            return dynamic_cast<const Elite*>(&w) != nullptr;
    }
    return false;
}

void CheckUnit(const ContentTemplate& t, eng::GameObject& go) {
    Warrior* w = go.GetComponent<Warrior>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsKind(*w, t.kind));
    // Anything that is not an EnemyUnit is held to the player's side: Blue, on kAlly, scanning
    // with kBlueEnemyMask. Bases never get here, as the caller sends them to CheckBase.
    const bool enemy = t.role == TemplateRole::EnemyUnit;
    EXPECT_EQ(w->faction, enemy ? Faction::Red : Faction::Blue);
    EXPECT_EQ(static_cast<int>(w->enemyLayer), enemy ? Layers::kRedEnemyMask : Layers::kBlueEnemyMask);
    EXPECT_EQ(go.layer, enemy ? Layers::kEnemy : Layers::kAlly);
    ASSERT_TRUE(w->baseStat);
    EXPECT_EQ(w->baseStat->unitObject.name, t.name);
    EXPECT_TRUE(w->rb);
    EXPECT_TRUE(w->point);
    EXPECT_TRUE(w->healthBar);
    EXPECT_FALSE(w->healthBar->gameObject().activeSelf());
    // Every collider of the unit sits on its side's unit layer, under the unit.
    for (eng::Collider2D* c : go.GetComponentsInChildren<eng::Collider2D>(true)) {
        EXPECT_EQ(c->gameObject().layer, go.layer);
        EXPECT_EQ(c->GetComponentInParent<Unit>(), w);
    }
    // The body is the unit's first renderer, the bar's canvas its first canvas.
    ASSERT_GE(w->anim.size(), 2u);
    ASSERT_TRUE(w->anim[0]);
    EXPECT_EQ(go.GetComponentInChildren<eng::Renderer>(true)->gameObject().transform().parent(), &go.transform());
    // The bar was found inactive above, so the search has to be told to include inactive children
    // to reach its canvas.
    EXPECT_EQ(&go.GetComponentInChildren<eng::Canvas>(true)->gameObject(), &w->healthBar->gameObject());

    const eng::SkeletonData* data = w->anim[0]->data();
    ASSERT_NE(data, nullptr);
    const eng::Animation* attack = data->FindAnimation(w->atkAnim);
    ASSERT_NE(attack, nullptr);
    EXPECT_NE(data->FindAnimation(w->idleAnim), nullptr);
    EXPECT_NE(data->FindAnimation(w->takenDmgAnim), nullptr);
    const eng::EventData* hit = data->FindEvent(w->eventName);
    ASSERT_NE(hit, nullptr);
    int hits = 0;
    for (const eng::SkeletonEvent& e : attack->events) {
        // Events are matched by the address of their EventData, taken from the same skeleton, so
        // no names are compared here.
        if (e.data != hit) continue;
        ++hits;
        // Inside the swing: after it starts, before it ends.
        EXPECT_GT(e.time, 0.f);
        EXPECT_LT(e.time, attack->duration);
    }
    // One swing lands one blow. An attack with two hit events counts 2 and fails, one without
    // counts 0 and fails; its other events are skipped.
    EXPECT_EQ(hits, 1);

    if (auto* a = dynamic_cast<Acher*>(w)) {
        EXPECT_TRUE(a->weap);
    }
    if (auto* h = dynamic_cast<Helicopter*>(w)) {
        EXPECT_TRUE(h->weap);
        EXPECT_NE(data->FindAnimation(h->propeller), nullptr);
    }
    if (auto* c = dynamic_cast<Canon*>(w)) {
        EXPECT_TRUE(c->weap);
        // The shot effect has a skeleton of its own, so its animation is looked up there and not
        // in the unit's data.
        ASSERT_TRUE(c->gunShootFx);
        ASSERT_NE(c->gunShootFx->data(), nullptr);
        EXPECT_NE(c->gunShootFx->data()->FindAnimation("fx_shoot_1"), nullptr);
    }
    if (auto* f = dynamic_cast<FireWarrior*>(w)) {
        EXPECT_TRUE(f->fireFx);
        EXPECT_NE(data->FindBone(f->boneFollowName), nullptr);
        EXPECT_NE(data->FindBone(f->boneRotateName), nullptr);
    }
    for (const WeaponRotation* weap : go.GetComponentsInChildren<WeaponRotation>(true)) {
        EXPECT_EQ(weap->gameObject().layer, enemy ? Layers::kEnemyProjectile : Layers::kAllyProjectile);
        EXPECT_FALSE(weap->gameObject().activeSelf());
    }
}

void CheckBase(const ContentTemplate& t, eng::GameObject& go) {
    Base* base = go.GetComponent<Base>();
    ASSERT_NE(base, nullptr);
    EXPECT_NE(go.GetComponent<eng::Collider2D>(), nullptr);
    ASSERT_TRUE(base->anim);
    ASSERT_NE(base->anim->data(), nullptr);
    EXPECT_NE(base->anim->data()->FindAnimation(base->atkAnim), nullptr);
    EXPECT_NE(base->anim->data()->FindAnimation(base->dieAnim), nullptr);
    // The skin follows the template's numbers: timeline 2, battle 3 needs "Timeline_2_Battle_3".
    EXPECT_TRUE(base->anim->data()->HasSkin("Timeline_" + std::to_string(t.timeline) + "_Battle_" +
                                            std::to_string(t.battle)));
    EXPECT_TRUE(base->smokeAnim);
    EXPECT_TRUE(base->sprite);
    EXPECT_TRUE(base->damageFx);
    EXPECT_FALSE(base->damageFx->activeSelf());

    // The bar is examined only after this call. It must then hang directly under the base, with
    // its parts assigned, and still be inactive.
    base->SetHealthBar();
    ASSERT_TRUE(base->healthBar);
    EXPECT_TRUE(base->healthBar->currentHealthBar);
    EXPECT_TRUE(base->healthBar->lostHealthBar);
    EXPECT_TRUE(base->healthBar->redHealthBar);
    EXPECT_TRUE(base->healthBar->blueHealthBar);
    EXPECT_TRUE(base->healthBar->healthPoint);
    EXPECT_EQ(base->healthBar->transform().parent(), &go.transform());
    EXPECT_FALSE(base->healthBar->gameObject().activeSelf());
}

TEST_F(BattleTemplates, EveryListedNameIsRegisteredAndBuildsWithoutAnError) {
    ASSERT_FALSE(ContentTemplates().empty());
    for (const ContentTemplate& t : ContentTemplates()) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(eng::Templates::Has(t.name));
        eng::GameObject* go = eng::Instantiate(t.name);
        ASSERT_NE(go, nullptr);
        if (t.role == TemplateRole::Base) {
            CheckBase(t, *go);
        } else {
            CheckUnit(t, *go);
        }
        EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
    }
    // Their first frames too.
    RunFrames(2);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(BattleTemplates, TheCoinAndTheBaseBarAreRegisteredToo) {
    for (std::string_view name : {kCoinTemplate, kBaseHealthBarTemplate}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NE(eng::Instantiate(name), nullptr);
    }
    EXPECT_NE(eng::Instantiate(kBaseHealthBarTemplate)->GetComponent<HealthBar>(), nullptr);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace

namespace {

// The real templates fight: two melee units of battle 1 walk together, strike on their hit
// events and one of them falls, without an error line.
TEST_F(BattleTemplates, TwoRealUnitsMeetAndFightToADeath) {
    // The scene holds a controller, but a disabled one: the two units below are placed by the test
    // itself.
    eng::GameObject::Create("GameController")->AddComponent<GameController>()->SetEnabled(false);
    eng::GameObject* blueObject = eng::Instantiate(UnitTemplateName(1, 1, false, UnitKind::Melee), eng::Vector3{-1.f, -0.47f, 0.f},
                                                   eng::Quaternion::identity());
    eng::GameObject* redObject = eng::Instantiate(UnitTemplateName(1, 1, true, UnitKind::Melee), eng::Vector3{1.f, -0.47f, 0.f},
                                                  eng::Quaternion::identity());
    ASSERT_NE(blueObject, nullptr);
    ASSERT_NE(redObject, nullptr);
    Warrior* blue = blueObject->GetComponent<Warrior>();
    Warrior* red = redObject->GetComponent<Warrior>();
    RunFrames(1);
    EXPECT_GT(blue->rb->velocity.x, 0.f);
    EXPECT_LT(red->rb->velocity.x, 0.f);
    // At most 7200 frames, so a fight that never ends fails the next check and does not hang the
    // run.
    for (int i = 0; i < 60 * 120 && !blue->isDie && !red->isDie; ++i) RunFrames(1);
    EXPECT_TRUE(blue->isDie || red->isDie);
    // Either side may win, so the lower of the two healths is tested: 35 and -5 give -5, which
    // passes.
    EXPECT_LE(std::min(blue->currentHealth, red->currentHealth), 0.f);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
