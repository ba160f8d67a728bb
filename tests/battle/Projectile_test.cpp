/*
 * Fires projectiles in a battle scene and checks when damage lands, on whom, and where the
 * projectile ends up. Most tests call ImpactAttack directly and then step past a flight that lasts
 * between 0.1 s and 0.22 s. A ranged shooter reuses its one weapon object: it is switched on at
 * launch, flies to an aim fixed at launch, then is switched off and put back where that launch
 * began. The archer's own attack, the cannon's splash, the fire jet and the helicopter's propeller
 * have tests of their own.
 */
#include <cmath>
#include <string>

#include "battle/Projectile.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "tests/battle/UnitScene.h"

using battle_test::UnitWorld;
using eng::Vector3;

namespace {

using ProjectileTest = UnitWorld;

// Shooters and targets stand far above the lane, out of each other's range, so that only the
// hits the tests trigger land.
constexpr float kY = 40.f;

// Runs each test once per shooter type. The base class depends on the type parameter inside a
// TYPED_TEST, so inherited members need this-> and Spawn with an explicit type needs the template
// keyword.
template <class Shooter>
class Ranged : public UnitWorld {};

using RangedKinds = ::testing::Types<Acher, Helicopter>;
TYPED_TEST_SUITE(Ranged, RangedKinds);

TYPED_TEST(Ranged, DamageLandsOnArrivalAndTheProjectileComesBack) {
    this->LoadMain();
    auto* shooter = this->template Spawn<TypeParam>({.at = {0.f, kY, 0.f}, .atk = 5.f, .range = 0.1f});
    Warrior* target = this->Spawn({.faction = Faction::Red, .at = {3.f, kY, 0.f}});
    this->RunFrames(1);
    WeaponRotation& weap = *shooter->weap;
    const Vector3 start = weap.transform().position();

    shooter->ImpactAttack(target);
    EXPECT_TRUE(weap.gameObject().activeSelf());
    // Pointed from the weapon, at (0.1, 40.1), to the target's position raised by 0.2, (3, 40.2):
    // 1.975 degrees above the lane; the unraised position would read 358.0.
    EXPECT_NEAR(weap.transform().eulerAngles().z, 1.974934f, 1e-3f);

    this->RunFor(0.1f);
    EXPECT_FLOAT_EQ(target->currentHealth, 100.f);
    shooter->attackDmg = 7.f;  // read on arrival
    target->transform().SetPosition({2.f, kY + 1.f, 0.f});  // the aim stays where it was
    this->RunFor(0.12f);
    // 100 - 7: the hit uses the damage at landing and reaches the target although it has moved
    // away from the aim point.
    EXPECT_FLOAT_EQ(target->currentHealth, 93.f);
    EXPECT_FALSE(weap.gameObject().activeSelf());
    EXPECT_EQ(weap.transform().position(), start);
}

TYPED_TEST(Ranged, ATargetKilledInFlightIsHitAgainButDiesOnce) {
    this->LoadMain();
    auto* shooter = this->template Spawn<TypeParam>({.at = {0.f, kY, 0.f}, .atk = 5.f, .range = 0.1f});
    Warrior* target = this->Spawn({.faction = Faction::Red, .at = {3.f, kY, 0.f}, .health = 4.f, .gold = 9});
    this->RunFrames(1);
    shooter->ImpactAttack(target);
    target->TakenDamage(10.f);
    ASSERT_TRUE(target->isDie);
    this->RunFor(0.25f);
    // 4 - 10 leaves -6, and the arriving 5 makes it -11. The health keeps falling after death, but
    // the coin drop must not repeat.
    EXPECT_FLOAT_EQ(target->currentHealth, -11.f);
    EXPECT_EQ(this->CoinObjects(), 1);
    EXPECT_FALSE(shooter->weap->gameObject().activeSelf());
}

TYPED_TEST(Ranged, ATargetDestroyedInFlightTakesNothingAndTheProjectileComesBack) {
    this->LoadMain();
    auto* shooter = this->template Spawn<TypeParam>({.at = {0.f, kY, 0.f}, .range = 0.1f});
    Warrior* target = this->Spawn({.faction = Faction::Red, .at = {3.f, kY, 0.f}});
    this->RunFrames(1);
    const Vector3 start = shooter->weap->transform().position();
    shooter->ImpactAttack(target);
    // The flight outlives its target: it must finish without touching the destroyed object, and
    // still bring the weapon back.
    eng::Destroy(&target->gameObject());
    this->RunFor(0.25f);
    EXPECT_FALSE(shooter->weap->gameObject().activeSelf());
    EXPECT_EQ(shooter->weap->transform().position(), start);
    EXPECT_TRUE(this->Lines(eng::LogLevel::Error).empty());
}

TYPED_TEST(Ranged, AShooterDestroyedInFlightTakesItsProjectileAlong) {
    this->LoadMain();
    auto* shooter = this->template Spawn<TypeParam>({.at = {0.f, kY, 0.f}, .range = 0.1f});
    Warrior* target = this->Spawn({.faction = Faction::Red, .at = {3.f, kY, 0.f}});
    this->RunFrames(1);
    shooter->ImpactAttack(target);
    eng::Destroy(&shooter->gameObject());
    this->RunFor(0.25f);
    EXPECT_FLOAT_EQ(target->currentHealth, 100.f);
    EXPECT_TRUE(this->Lines(eng::LogLevel::Error).empty());
}

TYPED_TEST(Ranged, TwoFlightsAtOnceEachLandAndComeBackToTheirOwnStarts) {
    this->LoadMain();
    auto* shooter = this->template Spawn<TypeParam>({.at = {0.f, kY, 0.f}, .atk = 2.f, .range = 0.1f});
    Warrior* first = this->Spawn({.faction = Faction::Red, .at = {3.f, kY, 0.f}});
    Warrior* second = this->Spawn({.faction = Faction::Red, .at = {-3.f, kY, 0.f}});
    this->RunFrames(1);
    const Vector3 start = shooter->weap->transform().position();
    shooter->ImpactAttack(first);
    this->RunFor(0.1f);
    // The second launch starts where the first projectile is now, and comes back there.
    const Vector3 midway = shooter->weap->transform().position();
    // Guards the last check: if the weapon had not moved yet, both starts would be the same point
    // and the test would prove nothing.
    ASSERT_NE(midway, start);
    shooter->ImpactAttack(second);
    // 0.22 s after the first launch but only 0.12 s after the second, so just the first target is
    // hit.
    this->RunFor(0.12f);
    EXPECT_FLOAT_EQ(first->currentHealth, 98.f);
    EXPECT_FLOAT_EQ(second->currentHealth, 100.f);
    this->RunFor(0.1f);
    EXPECT_FLOAT_EQ(second->currentHealth, 98.f);
    EXPECT_FALSE(shooter->weap->gameObject().activeSelf());
    EXPECT_EQ(shooter->weap->transform().position(), midway);
}

TEST_F(ProjectileTest, AnArcherShootsWhenItsAttackReachesTheHitEvent) {
    LoadMain();
    // With range 2 and the target 1.5 away the archer attacks by itself; nothing here calls
    // ImpactAttack. At the hit event the arrow only sets off, and the damage follows one flight
    // later.
    auto* archer = Spawn<Acher>({.at = {0.f, kY, 0.f}, .atk = 3.f, .range = 2.f});
    Warrior* target = Spawn({.faction = Faction::Red, .at = {1.5f, kY, 0.f}});
    RunFrames(1);
    RunFor(kHitAt);
    EXPECT_TRUE(archer->weap->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(target->currentHealth, 100.f);
    RunFor(0.22f);
    EXPECT_FLOAT_EQ(target->currentHealth, 97.f);
}

TEST_F(ProjectileTest, ACannonShellHitsItsTargetFullyAndEveryoneAtTheLandingPointByAThird) {
    LoadMain();
    auto* canon = Spawn<Canon>({.at = {0.f, kY, 0.f}, .atk = 30.f, .range = 0.1f});
    Warrior* target = Spawn({.faction = Faction::Red, .at = {2.f, kY, 0.f}});
    // The shell lands at (2, kY + 0.2): these two touch the 0.1 circle there, the third does not.
    Warrior* near1 = Spawn({.faction = Faction::Red, .at = {2.1f, kY + 0.1f, 0.f}});
    Warrior* near2 = Spawn({.faction = Faction::Red, .at = {1.9f, kY, 0.f}});
    Warrior* far = Spawn({.faction = Faction::Red, .at = {2.6f, kY, 0.f}});
    RunFrames(1);
    canon->ImpactAttack(target);
    RunFor(0.22f);
    // The target takes 30 once, without a further 10 from the splash; the two beside it take 30 /
    // 3 = 10 each.
    EXPECT_FLOAT_EQ(target->currentHealth, 70.f);
    EXPECT_FLOAT_EQ(near1->currentHealth, 90.f);
    EXPECT_FLOAT_EQ(near2->currentHealth, 90.f);
    EXPECT_FLOAT_EQ(far->currentHealth, 100.f);

    eng::GameObject& boom = canon->gunShootFx->gameObject();
    EXPECT_TRUE(boom.activeSelf());
    EXPECT_EQ(boom.transform().position(), (Vector3{2.f - 0.1f, kY + 0.2f, 0.f}));
    EXPECT_FALSE(canon->weap->gameObject().activeSelf());
    // The explosion must have switched itself off by 0.77 s after the shot.
    RunFor(0.55f);
    EXPECT_FALSE(boom.activeSelf());
}

TEST_F(ProjectileTest, AFireJetFollowsALiveTarget) {
    LoadMain();
    auto* fire = Spawn<FireWarrior>({.faction = Faction::Red, .at = {0.f, kY, 0.f}, .atk = 2.f, .range = 1.f});
    Warrior* target = Spawn({.at = {-0.5f, kY, 0.f}});
    // The jet needs a target found by the warrior itself, so the scene runs two frames before
    // anything is checked.
    RunFrames(2);
    ASSERT_EQ(fire->enemyTarget.Get(), target);
    ASSERT_NE(fire->boneFollow, nullptr);
    EXPECT_TRUE(fire->fireFx->gameObject().activeSelf());
    // From its point, (0, 40), to the target raised by 0.2, (-0.5, 40.2): 158.2 degrees, turned
    // by a half turn for the side that faces left.
    EXPECT_NEAR(fire->angle, 338.19859f, 1e-3f);
    EXPECT_EQ(fire->fireFx->transform().position(), fire->boneFollow->WorldPosition());

    // Out of range it still burns; dead, it goes out.
    target->transform().SetPosition({-3.f, kY, 0.f});
    RunFrames(1);
    EXPECT_TRUE(fire->fireFx->gameObject().activeSelf());
    target->TakenDamage(1000.f);
    RunFrames(1);
    EXPECT_FALSE(fire->fireFx->gameObject().activeSelf());
}

TEST_F(ProjectileTest, AHelicoptersPropellerTurnsFromTheFirstFrame) {
    LoadMain();
    auto* heli = Spawn<Helicopter>({.at = {0.f, kY, 0.f}});
    RunFrames(1);
    // The propeller has track 2 to itself and must loop. The null check comes first because the
    // lines below read the entry.
    eng::TrackEntry* rotor = heli->anim[0]->state().GetCurrent(2);
    ASSERT_NE(rotor, nullptr);
    EXPECT_EQ(rotor->Animation().name, "propeller");
    EXPECT_TRUE(rotor->Loop());
}

}  // namespace
