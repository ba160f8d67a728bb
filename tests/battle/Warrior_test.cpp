/*
 * Plays small staged battles and checks how units seek, strike, take boosts, sort for drawing,
 * lose health and die, then checks the unit lookup's quick answers against physics queries. A test
 * loads the main scene, spawns its units or shapes, runs frames so that their steps take effect,
 * and reads the results from the units' own fields. The later tests share one lookup taken from
 * the registry and must invalidate it after the crowd has changed, before asking it anything.
 * Their random crowds come from fixed seeds, so a failure repeats with the same positions.
 * Counters at the end of those tests make sure that enough cases were really compared.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

#include "battle/Layers.h"
#include "battle/UnitLookup.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/util/Random.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "screens/DailyQuest.h"
#include "tests/battle/UnitScene.h"
#include "tests/support/CaseName.h"

using battle_test::FighterDef;
using battle_test::UnitWorld;
using eng::Vector3;

namespace {

using WarriorTest = UnitWorld;

// --- seek ---------------------------------------------------------------------------------

struct SeekCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // Two candidates in creation order: where they stand and what they are.
    float firstX;
    Faction firstSide;
    bool firstDead;
    // -1 asks for no special layer. A real layer here puts a unit where the other side's members
    // stand, so that its own side's scan finds it.
    int firstLayer;
    float secondX;
    float expectedDirection;  // sign of the walking velocity's x
};

class Seek : public UnitWorld, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(Seek, WalksTowardTheNearestLiveEnemy) {
    const SeekCase& c = GetParam();
    LoadMain();
    // The range of 0.2 is shorter than the nearest candidate's distance of 1, so the unit has to
    // walk and cannot start an attack instead.
    Warrior* self = Spawn({.faction = Faction::Blue, .at = {0.f, 0.f, 0.f}, .range = 0.2f, .moveSpeed = 1.f});
    Warrior* first = Spawn({.faction = c.firstSide, .at = {c.firstX, 0.f, 0.f}, .layer = c.firstLayer});
    // The second candidate is a live enemy in each case, so there is a valid target even when the
    // first one must be passed over.
    Spawn({.faction = Faction::Red, .at = {c.secondX, 0.f, 0.f}});
    first->isDie = c.firstDead;  // a fallen base keeps its collider: a corpse the scan still finds
    RunFrames(1);
    ASSERT_TRUE(self->rb);
    // Both candidates stand at y 0 and the speed is 1, so the normalized direction times the speed
    // is exactly 1 or -1, not merely of that sign.
    EXPECT_FLOAT_EQ(self->rb->velocity.x, c.expectedDirection);
    EXPECT_FLOAT_EQ(self->rb->velocity.y, 0.f);
    EXPECT_FALSE(self->isTargeting);
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, Seek,
    ::testing::Values(
        // Equal distances: the later collider of the query wins.
        SeekCase{"TieGoesToTheLater", 3.f, Faction::Red, false, -1, -3.f, -1.f},
        SeekCase{"NearerEnemyWins", 2.f, Faction::Red, false, -1, -3.f, 1.f},
        // A friend on an enemy layer and a corpse are passed over, however near.
        SeekCase{"NearestFriendIsSkipped", 1.f, Faction::Blue, false, Layers::kEnemy, -3.f, -1.f},
        SeekCase{"NearestCorpseIsSkipped", 1.f, Faction::Red, true, -1, -3.f, -1.f}),
    [](const auto& info) { return std::string(info.param.name); });

// One scan gives two answers: the walk follows the nearest enemy, 2 away on the right, while the
// facing follows the last collider looked at, 4 away on the left. Creation order matters here;
// swapping the two spawns would make both answers agree.
TEST_F(WarriorTest, FacesTheLastUnitTheScanExaminedNotTheNearest) {
    LoadMain();
    Warrior* self = Spawn({.at = {0.f, 0.f, 0.f}, .range = 0.2f, .moveSpeed = 1.f});
    Spawn({.faction = Faction::Red, .at = {2.f, 0.f, 0.f}});
    Spawn({.faction = Faction::Red, .at = {-4.f, 0.f, 0.f}});
    RunFrames(1);
    EXPECT_GT(self->rb->velocity.x, 0.f);  // toward the nearer one on the right
    EXPECT_EQ(self->transform().localScale().x, -1.f);  // facing the later one on the left
}

TEST_F(WarriorTest, WithoutEnemiesKeepsItsVelocity) {
    LoadMain();
    Warrior* self = Spawn({.at = {0.f, 0.f, 0.f}, .moveSpeed = 1.f});
    RunFrames(1);
    EXPECT_EQ(self->rb->velocity, eng::Vector2(0.f, 0.f));
    // The first check alone would also pass if the step reset the velocity to zero. A value set by
    // hand shows that it is left untouched.
    self->rb->velocity = {0.25f, 0.f};
    RunFrames(1);
    EXPECT_EQ(self->rb->velocity, eng::Vector2(0.25f, 0.f));
}

TEST_F(WarriorTest, StepsAsideFromAFriendStandingOnIt) {
    LoadMain();
    // Both find the two of them in creation order: for the first the second collider is its
    // friend (higher, so it steps down); for the later one it is itself, and it walks on.
    Warrior* lower = Spawn({.at = {0.f, 0.f, 0.f}, .range = 0.2f, .moveSpeed = 2.f});
    Warrior* upper = Spawn({.at = {0.f, 0.1f, 0.f}, .range = 0.2f, .moveSpeed = 2.f});
    Spawn({.faction = Faction::Red, .at = {4.f, 0.f, 0.f}});
    RunFrames(1);
    // The step aside shifts the direction's y by -0.3 before normalizing, so the speed stays 2:
    // (4, -0.3) has length 4.011 and gives about (1.994, -0.150).
    const eng::Vector2 down = eng::Vector2{4.f, -0.3f}.normalized() * 2.f;
    EXPECT_FLOAT_EQ(lower->rb->velocity.x, down.x);
    EXPECT_FLOAT_EQ(lower->rb->velocity.y, down.y);
    // The later unit gets no such shift. It heads straight from y 0.1 to the enemy at y 0, which
    // is where the -0.1 comes from.
    const eng::Vector3 on = Vector3{4.f, -0.1f, 0.f}.normalized() * 2.f;
    EXPECT_FLOAT_EQ(upper->rb->velocity.x, on.x);
    EXPECT_FLOAT_EQ(upper->rb->velocity.y, on.y);
}

// --- engage -------------------------------------------------------------------------------

TEST_F(WarriorTest, ACorpseNearestInRangeHoldsTheAttackForThatFrame) {
    LoadMain();
    Warrior* self = Spawn({.at = {0.f, 0.f, 0.f}, .range = 1.f, .moveSpeed = 1.f});
    Warrior* corpse = Spawn({.faction = Faction::Red, .at = {0.5f, 0.f, 0.f}});
    Warrior* enemy = Spawn({.faction = Faction::Red, .at = {0.8f, 0.f, 0.f}});
    // Both reds are inside the range of 1, and the corpse at 0.5 is nearer than the live enemy at
    // 0.8. Unlike the seek, the choice of an attack target does not pass over the dead, so the
    // corpse takes the place of enemyTarget and no attack starts.
    corpse->isDie = true;
    RunFrames(2);
    EXPECT_FALSE(self->isTargeting);
    EXPECT_FALSE(self->isAttacking);
    EXPECT_EQ(self->enemyTarget.Get(), corpse);

    // An inactive object's collider is no longer found, so the next frame picks the enemy at 0.8
    // and the attack begins at once.
    corpse->gameObject().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(self->isTargeting);
    EXPECT_TRUE(self->isAttacking);
    EXPECT_EQ(self->enemyTarget.Get(), enemy);

    // Back in the way: isTargeting keeps its value, the unit keeps standing.
    corpse->gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(self->isTargeting);
    EXPECT_EQ(self->rb->velocity, eng::Vector2(0.f, 0.f));
}

TEST_F(WarriorTest, HitsLandAtTheHitEventOnceEveryPauseAndClip) {
    LoadMain();
    // Attacks start every 0.5 + 0.5 s; each hit lands 0.25 s into its attack.
    Spawn({.at = {0.f, 0.f, 0.f}, .atk = 4.f, .range = 1.f, .atkSpeed = 0.5f});
    Warrior* enemy = Spawn({.faction = Faction::Red, .at = {0.5f, 0.f, 0.f}, .health = 100.f});
    RunFrames(1);  // first frames: the attack starts
    // The hits fall at about 0.25, 1.25 and 2.25 s. The checks come at about 0.2, 0.3, 1.3 and 2.3
    // s, so the health reads 100, 96, 92 and 88, with one hit of 4 between neighbouring checks.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100.f);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 96.f);
    RunFor(1.f);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 92.f);
    RunFor(1.f);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 88.f);
    EXPECT_TRUE(enemy->healthBar->gameObject().activeSelf());
}

TEST_F(WarriorTest, AnEliteAttacksForeverAndNeverHurts) {
    LoadMain();
    auto* elite = Spawn<Elite>({.faction = Faction::Red, .at = {0.f, 0.f, 0.f}, .atk = 50.f, .range = 1.f});
    Warrior* enemy = Spawn({.at = {0.5f, 0.f, 0.f}});
    int attacks = 0;
    bool was = false;
    for (int i = 0; i < 300; ++i) {
        RunFrames(1);
        // Counts the frames where isAttacking turns on: it adds 1 only if the flag is set now and
        // was not set a frame earlier, so an attack that lasts many frames counts once.
        attacks += elite->isAttacking && !was;
        was = elite->isAttacking;
    }
    EXPECT_EQ(attacks, 5);
    // With an attack of 50, a single hit landing would halve this health, so the full 100 after
    // five attacks shows that none did.
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100.f);
}

TEST_F(WarriorTest, StandsStillAndStartsNoAttackOnceTheBattleHasEnded) {
    LoadMain();
    Warrior* self = Spawn({.at = {0.f, 0.f, 0.f}, .range = 1.f, .moveSpeed = 1.f});
    Warrior* enemy = Spawn({.faction = Faction::Red, .at = {3.f, 0.f, 0.f}});
    RunFrames(1);
    // Proves that the unit was walking before the end, so that the zero velocity further down is a
    // stop and not a unit that never moved.
    EXPECT_GT(self->rb->velocity.x, 0.f);
    game().isEndGame = true;
    // Brings the enemy from 3 to 0.5, well inside the range of 1. Without the end flag the two
    // seconds that follow would be enough for an attack to start.
    enemy->transform().SetPosition({0.5f, 0.f, 0.f});
    RunFor(2.f);
    EXPECT_EQ(self->rb->velocity, eng::Vector2(0.f, 0.f));
    EXPECT_FALSE(self->isAttacking);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100.f);
}

// --- stats --------------------------------------------------------------------------------

struct BoostCase {
    Faction faction;
    // The health and damage are the values expected after the boosts, not the ones the unit is
    // spawned with.
    float health;
    float damage;
};

class Boosts : public UnitWorld, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(Boosts, MultiplyThePlayersUnitsOnly) {
    LoadMain();
    // The boosts are set before the unit is spawned, so they are in place when its stats are
    // worked out. Blue gets 10 * 1.5 = 15 health and 4 * 2 = 8 damage; Red keeps 10 and 4.
    boosts().hpBoost = 1.5f;
    boosts().atkBoost = 2.f;
    Warrior* w = Spawn({.faction = GetParam().faction, .at = {0.f, 30.f, 0.f}, .health = 10.f, .atk = 4.f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(w->maxHealth, GetParam().health);
    EXPECT_FLOAT_EQ(w->currentHealth, GetParam().health);
    EXPECT_FLOAT_EQ(w->attackDmg, GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(Sides, Boosts,
                         ::testing::Values(BoostCase{Faction::Blue, 15.f, 8.f}, BoostCase{Faction::Red, 10.f, 4.f}),
                         [](const auto& info) { return std::string(info.param.faction == Faction::Blue ? "Blue" : "Red"); });

// --- draw order ---------------------------------------------------------------------------

struct OrderCase {
    float y;
    int order;
};

class DrawOrder : public UnitWorld, public ::testing::WithParamInterface<OrderCase> {};

// The order is the height times -100 with the fraction dropped toward zero, so lower units are
// drawn in front. The rule is checked twice, first on the static function alone and then on a
// spawned unit after a frame.
TEST_P(DrawOrder, FollowsTheHeightInSinglePrecision) {
    EXPECT_EQ(Warrior::SortingOrderFor(GetParam().y), GetParam().order);
    LoadMain();
    Warrior* w = Spawn({.at = {0.f, GetParam().y, 0.f}});
    RunFrames(1);
    EXPECT_EQ(w->GetComponentInChildren<eng::Renderer>()->sortingOrder, GetParam().order);
    // The canvas lies one step above its own unit. A step is 0.01 of height, so it shares its
    // order with the body of a unit standing 0.01 lower.
    EXPECT_EQ(w->GetComponentInChildren<eng::Canvas>(true)->sortingOrder(), GetParam().order + 1);
}

// 1.239 gives -123 and 0.009 gives 0, where rounding down would give -124 and -1. The float
// nearest 0.29 is slightly below it: times 100 it rounds to 29 in single precision, but in double
// precision it stays under 29 and would be cut to 28. -0.47 is the same kind of case.
INSTANTIATE_TEST_SUITE_P(Heights, DrawOrder,
                         ::testing::Values(OrderCase{-0.47f, 47}, OrderCase{1.239f, -123}, OrderCase{0.f, 0},
                                           OrderCase{0.009f, 0}, OrderCase{-0.009f, 0}, OrderCase{-2.f, 200},
                                           OrderCase{0.29f, -29}),
                         [](const auto& info) { return "At" + eng::test::NumberName(info.param.y); });

// --- damage and death ---------------------------------------------------------------------

TEST_F(WarriorTest, AnEnemyKilledByTwoHitsInOneFrameDropsItsGoldOnce) {
    LoadMain();
    Warrior* enemy = Spawn({.faction = Faction::Red, .at = {0.f, 30.f, 0.f}, .health = 10.f, .gold = 7});
    RunFrames(1);
    enemy->TakenDamage(12.f);
    // The second hit reaches a unit that is already dead. Its damage is still subtracted, 10 - 12
    // - 12 = -14 with no stop at zero, but the coin and the death sound must not come again.
    enemy->TakenDamage(12.f);
    EXPECT_TRUE(enemy->isDie);
    EXPECT_FLOAT_EQ(enemy->currentHealth, -14.f);
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_TRUE(enemy->anim[1]->gameObject().activeSelf());
    // The death animation's object has been taken out of the unit's hierarchy. As a child it would
    // vanish together with the unit, which is deactivated on the same hit.
    EXPECT_EQ(enemy->anim[1]->transform().parent(), nullptr);
    EXPECT_EQ(CoinObjects(), 1);
    EXPECT_EQ(Count("die"), 2);
    EXPECT_EQ(std::count(sound().requests().begin(), sound().requests().end(),
                         SoundManager::Request{SoundName::SFX_UnitDie, false}),
              1);
    // The gold is counted only after the coin has had time to arrive. The total is 7, not 14,
    // although two deadly hits were dealt.
    RunFor(3.1f);
    EXPECT_EQ(coins().coinCollected, 7);
}

TEST_F(WarriorTest, ThePlayersUnitsDropNothing) {
    LoadMain();
    // The ally carries gold as well, so the absence of coins comes from its side and not from
    // having nothing to drop.
    Warrior* ally = Spawn({.at = {0.f, 30.f, 0.f}, .health = 1.f, .gold = 7});
    RunFrames(1);
    ally->TakenDamage(5.f);
    EXPECT_TRUE(ally->isDie);
    EXPECT_EQ(CoinObjects(), 0);
}

TEST_F(WarriorTest, AZombieRushKillCountsTowardTheRunAndDropsNothing) {
    LoadMain();
    game().curMode = GameMode::ZombieRush;
    Warrior* enemy = Spawn({.faction = Faction::Red, .at = {0.f, 30.f, 0.f}, .health = 1.f, .gold = 7});
    RunFrames(1);
    enemy->TakenDamage(2.f);
    // A hit on the dead unit must not count as another kill, so enemyDieCnt stays at 1.
    enemy->TakenDamage(2.f);
    EXPECT_EQ(game().enemyDieCnt, 1);
    EXPECT_EQ(CoinObjects(), 0);
}

TEST_F(WarriorTest, DamageTakenCountsTowardTheDealDamageQuestInABattle) {
    LoadMain();
    eng::GameObject* banner = eng::GameObject::Create("Quest");
    auto* quest = banner->AddComponent<DailyQuest>();
    quest->item = banner->AddComponent<QuestItem>();
    quest->item->typeQuest = QuestType::DealDamage;
    Warrior* w = Spawn({.faction = Faction::Red, .at = {0.f, 30.f, 0.f}});
    RunFrames(1);
    w->TakenDamage(2.9f);
    w->TakenDamage(3.5f);
    // Each hit is cut to a whole number before it is added: 2.9 counts as 2 and 3.5 as 3, which
    // makes 5. Cutting the sum of 6.4 instead would give 6.
    EXPECT_EQ(data().GetQuestProgess(QuestType::DealDamage), 5);
    data().SetDailyQuestReward(6);
    // After the reward call above, further damage leaves the progress at 5.
    w->TakenDamage(3.f);
    EXPECT_EQ(data().GetQuestProgess(QuestType::DealDamage), 5);
}

}  // namespace

namespace {

// The seek step read from the gathered lanes against the plain algorithm over the query
// itself: random crowds with shared positions (ties), corpses and friends on enemy layers.
TEST_F(WarriorTest, TheGatheredSeekAnswersAsTheQueryDoes) {
    LoadMain();
    UnitLookup& lookup = eng::Registry::Plain<UnitLookup>();
    eng::Rng rng(99);
    std::vector<Warrior*> all;
    // The positions fall on a lattice of 41 by 9 points, 369 in all, so among 400 units some must
    // share a point and ties are certain.
    for (int i = 0; i < 400; ++i) {
        const bool red = rng.Range(0, 2) == 1;
        // Coarse positions, so that many stand at the same distance from someone.
        const Vector3 at{static_cast<float>(rng.Range(-20, 21)) * 0.25f, static_cast<float>(rng.Range(-4, 5)) * 0.25f,
                         0.f};
        // About one unit in ten is put on the other side's layer. A red on the ally layer is found
        // by the reds' own mask, which is how a scan comes to meet friends that it has to skip.
        const int layer = rng.Range(0, 10) == 0 ? (red ? Layers::kAlly : Layers::kEnemy) : -1;
        Warrior* w = Spawn({.faction = red ? Faction::Red : Faction::Blue, .at = at, .layer = layer});
        w->isDie = rng.Range(0, 8) == 0;
        all.push_back(w);
    }
    RunFrames(1);
    // Makes the lookup gather again, so that its answers and the queries below describe the same
    // positions and the same corpses.
    lookup.Invalidate();
    int compared = 0;
    for (Warrior* w : all) {
        // Two origins are in use: the query's circle is centred on the unit's point, while
        // directions and distances are measured from its transform. Mixing them up would change
        // which enemy is nearest.
        const Vector3 self = w->transform().position();
        const Vector3 p = w->point->position();
        const UnitLookup::SeekResult got = lookup.Seek({p.x, p.y}, 100.f, self, w->enemyLayer, w->faction);

        const std::vector<eng::Collider2D*> hits = eng::Physics2D::OverlapCircleAll({p.x, p.y}, 100.f, w->enemyLayer);
        ASSERT_EQ(got.found, !hits.empty());
        if (hits.empty()) continue;
        // The first hit is the starting answer even if it is a friend or a corpse. When no hit
        // qualifies, this direction stays, and the lookup must return the same one.
        Vector3 direction = hits[0]->transform().position() - self;
        float best = 100.f;
        Unit* last = nullptr;
        for (eng::Collider2D* c : hits) {
            Unit* u = c->GetComponentInParent<Unit>();
            // Recorded before the skip below, so friends and corpses count too. This is the unit
            // that the facing depends on.
            last = u;
            if (u->faction == w->faction || u->isDie) continue;
            const float d = Vector3::Distance(c->transform().position(), self);
            // Equality lets a later collider replace an earlier one at the same distance, so the
            // result depends on the order of the hits. With a plain less-than the first of them
            // would win.
            if (d <= best) {
                best = d;
                direction = c->transform().position() - self;
            }
        }
        EXPECT_EQ(got.direction, direction);
        EXPECT_EQ(got.last, last);
        ++compared;
    }
    // Warriors whose query finds nothing are skipped, so without this count the test could pass
    // after comparing hardly anything.
    EXPECT_GT(compared, 300);
}

}  // namespace

namespace {

// The attack step skips its query when the gathered lanes say nothing can be in range: that
// answer must never hide a collider the query would find, whatever the shapes' sizes, turns
// and scales.
TEST_F(WarriorTest, NothingInRangeMeansTheQueryFindsNothing) {
    LoadMain();
    UnitLookup& lookup = eng::Registry::Plain<UnitLookup>();
    eng::Rng rng(5);
    for (int i = 0; i < 300; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Shape");
        go->layer = Layers::kEnemy;
        go->transform().SetPosition({rng.Range(-6.f, 6.f), rng.Range(-2.f, 2.f), 0.f});
        // Negative factors mirror the shape and factors near zero flatten it. Together with the
        // turn set next, they test whether the lookup's idea of a shape's reach is wide enough.
        go->transform().SetLocalScale({rng.Range(-2.f, 2.f), rng.Range(-2.f, 2.f), 1.f});
        go->transform().SetLocalEulerAngles({0.f, 0.f, rng.Range(0.f, 360.f)});
        if (i % 2 == 0) {
            go->AddComponent<eng::CircleCollider2D>()->SetRadius(rng.Range(0.f, 0.4f));
        } else {
            go->AddComponent<eng::BoxCollider2D>()->SetSize({rng.Range(0.f, 0.8f), rng.Range(0.f, 0.8f)});
        }
        go->AddComponent<battle_test::Dummy>();
    }
    RunFrames(1);
    lookup.Invalidate();
    int skipped = 0;
    for (int i = 0; i < 3000; ++i) {
        const eng::Vector2 p{rng.Range(-8.f, 8.f), rng.Range(-3.f, 3.f)};
        const float r = rng.Range(0.f, 0.8f);
        // Only a "no" is put to the test. A "yes" may be too cautious, as it merely costs a query,
        // but a wrong "no" would make a unit miss an enemy in its range.
        if (lookup.AnyWithin(p, r, 1 << Layers::kEnemy)) continue;
        ++skipped;
        EXPECT_TRUE(eng::Physics2D::OverlapCircleAll(p, r, 1 << Layers::kEnemy).empty()) << p.x << ", " << p.y << " r " << r;
    }
    // A lookup that always said "yes" would skip every check above, so a fair number of "no"
    // answers is required.
    EXPECT_GT(skipped, 100);
    // The shapes all lie on the enemy layer, so a mask for the ally layer must find nothing even
    // in the middle of them.
    EXPECT_FALSE(lookup.AnyWithin({0.f, 0.f}, 1.f, 1 << Layers::kAlly));
}

}  // namespace

namespace {

// The grid search over random lanes against the plain walk over the whole gathered list and
// against the plain algorithm over the query itself: lanes long and short, crowds thick and
// thin, positions on a coarse lattice (so that many enemies stand at exactly the same distance:
// ties), heights in z, corpses and friends on enemy layers, warriors far outside the crowd.
TEST_F(WarriorTest, TheGridSeekAgreesWithThePlainWalkOnRandomLanes) {
    LoadMain();
    UnitLookup& lookup = eng::Registry::Plain<UnitLookup>();
    struct Lane {
        // The length and height are full extents centred on zero, and step is the lattice spacing,
        // where 0 means free positions. The steps in use are powers of two, so lattice points are
        // exact floats and equal distances come out exactly equal.
        float length, height, step;
        int units;
        bool depth;
        bool apart = false;  // Blue on the left half, Red on the right, as two armies meet
    };
    int compared = 0, ties = 0;
    eng::Rng rng(20260);
    for (const Lane lane : {Lane{20.f, 1.f, 0.25f, 300, false}, Lane{60.f, 6.f, 0.5f, 500, true},
                            Lane{4.f, 0.5f, 0.125f, 200, false}, Lane{90.f, 2.f, 0.f, 400, true},
                            Lane{10.f, 10.f, 1.f, 150, false}, Lane{20.f, 5.f, 0.f, 600, false, true},
                            Lane{30.f, 3.f, 0.25f, 400, true, true}}) {
        std::vector<Warrior*> all;
        for (int i = 0; i < lane.units; ++i) {
            const bool red = rng.Range(0, 2) == 1;
            auto coord = [&](float extent) {
                const float v = rng.Range(-extent / 2.f, extent / 2.f);
                // For example, with a step of 0.25 a drawn 3.3 becomes round(13.2) * 0.25 = 3.25.
                // The test for 0 also avoids dividing by it.
                return lane.step > 0.f ? std::round(v / lane.step) * lane.step : v;
            };
            float x = coord(lane.length);
            // Keeps the two armies at least 1 apart: a drawn -3 becomes 3.5 for a red and -3.5 for
            // a blue.
            if (lane.apart) x = (red ? 1.f : -1.f) * (std::fabs(x) + 0.5f);
            // The z takes part in the 3D distance but not in the query's circle, which is given
            // only x and y. A search that ranks enemies by their flat distance would pick the
            // wrong one here.
            const Vector3 at{x, coord(lane.height), lane.depth ? coord(2.f) : 0.f};
            const int layer = rng.Range(0, 10) == 0 ? (red ? Layers::kAlly : Layers::kEnemy) : -1;
            Warrior* w = Spawn({.faction = red ? Faction::Red : Faction::Blue, .at = at, .layer = layer});
            w->isDie = rng.Range(0, 8) == 0;
            all.push_back(w);
        }
        RunFrames(1);
        lookup.Invalidate();
        for (Warrior* w : all) {
            const Vector3 self = w->transform().position();
            const Vector3 p = w->point->position();
            const UnitLookup::SeekResult grid = lookup.Seek({p.x, p.y}, 100.f, self, w->enemyLayer, w->faction);
            const UnitLookup::SeekResult plain = lookup.SeekPlain({p.x, p.y}, 100.f, self, w->enemyLayer, w->faction);
            ASSERT_EQ(grid.found, plain.found);
            // Bit for bit: the same collider, not merely one as near.
            EXPECT_EQ(std::bit_cast<uint32_t>(grid.direction.x), std::bit_cast<uint32_t>(plain.direction.x));
            // Comparing bits also tells 0 from -0, which ordinary float equality takes as equal.
            EXPECT_EQ(std::bit_cast<uint32_t>(grid.direction.y), std::bit_cast<uint32_t>(plain.direction.y));
            EXPECT_EQ(std::bit_cast<uint32_t>(grid.direction.z), std::bit_cast<uint32_t>(plain.direction.z));
            EXPECT_EQ(grid.last, plain.last);

            // The plain algorithm over the query, with its tie count.
            const std::vector<eng::Collider2D*> hits = eng::Physics2D::OverlapCircleAll({p.x, p.y}, 100.f, w->enemyLayer);
            if (hits.empty()) continue;
            Vector3 direction = hits[0]->transform().position() - self;
            float best = 100.f;
            int atBest = 0;
            for (eng::Collider2D* c : hits) {
                Unit* u = c->GetComponentInParent<Unit>();
                if (u->faction == w->faction || u->isDie) continue;
                const float d = Vector3::Distance(c->transform().position(), self);
                // A strictly nearer enemy starts the count again, and an equal one adds to it.
                // Distances 3, 2, 2 give counts 1, 1, 2, so this warrior has a tie at its best
                // distance.
                if (d < best) atBest = 0;
                if (d <= best) {
                    best = d;
                    direction = c->transform().position() - self;
                    ++atBest;
                }
            }
            ties += atBest > 1 ? 1 : 0;
            EXPECT_EQ(grid.direction, direction);
            ++compared;
        }
        // Warriors far off the crowd, on every side: the rings start at the grid's edge.
        for (int i = 0; i < 40; ++i) {
            // No unit is spawned here; the searches get bare positions. From x 90, enemies centred
            // left of x -10 are beyond the radius of 100, so on the longest lane part of the crowd
            // is out of reach.
            const Vector3 self{rng.Range(-90.f, 90.f), rng.Range(-40.f, 40.f), 0.f};
            const Faction side = i % 2 == 0 ? Faction::Blue : Faction::Red;
            const int mask = side == Faction::Blue ? Layers::kBlueEnemyMask : Layers::kRedEnemyMask;
            const UnitLookup::SeekResult grid = lookup.Seek({self.x, self.y}, 100.f, self, mask, side);
            const UnitLookup::SeekResult plain = lookup.SeekPlain({self.x, self.y}, 100.f, self, mask, side);
            EXPECT_EQ(grid.found, plain.found);
            EXPECT_EQ(grid.direction, plain.direction);
        }
        for (Warrior* w : all) eng::Destroy(&w->gameObject());
        // The frame lets the destruction take effect before the next lane is filled. Leftover
        // units would otherwise turn up in the next lane's searches.
        RunFrames(1);
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(ties, 50) << "the lanes must hold ties for the test to mean anything";
}

// The crowding scan read from the gathered lane against the query it replaces.
TEST_F(WarriorTest, TheGatheredCrowdScanFindsWhatTheQueryFinds) {
    LoadMain();
    UnitLookup& lookup = eng::Registry::Plain<UnitLookup>();
    eng::Rng rng(77);
    for (int i = 0; i < 500; ++i) {
        const bool red = rng.Range(0, 2) == 1;
        // Rounds the positions to eighths, so that units often stand at the same point or the same
        // height: 0.7 becomes round(5.6) / 8 = 0.75.
        const Vector3 at{std::round(rng.Range(-8.f, 8.f) * 8.f) / 8.f, std::round(rng.Range(-1.f, 1.f) * 8.f) / 8.f, 0.f};
        Warrior* w = Spawn({.faction = red ? Faction::Red : Faction::Blue, .at = at});
        if (i % 7 == 0) w->transform().SetLocalScale({rng.Range(-2.f, 2.f), rng.Range(0.5f, 2.f), 1.f});
    }
    RunFrames(1);
    lookup.Invalidate();
    int crowded = 0;
    for (int i = 0; i < 4000; ++i) {
        const eng::Vector2 p{rng.Range(-10.f, 10.f), rng.Range(-2.f, 2.f)};
        const float r = i % 3 == 0 ? 0.3f : rng.Range(0.f, 1.f);
        for (const int layer : {Layers::kAlly, Layers::kEnemy}) {
            const UnitLookup::CrowdResult got = lookup.Crowd(p, r, 1 << layer);
            const std::vector<eng::Collider2D*> hits = eng::Physics2D::OverlapCircleAll(p, r, 1 << layer);
            // The lookup stops counting at two, so a query with five hits still has to match a
            // count of 2.
            ASSERT_EQ(got.count, std::min<int>(static_cast<int>(hits.size()), 2)) << p.x << ", " << p.y << " r " << r;
            if (hits.size() >= 2) {
                // The second collider must be the second in the query's own order, not the second
                // nearest, because its height decides which way a crowded unit steps aside.
                EXPECT_EQ(got.secondY, hits[1]->transform().position().y);
                ++crowded;
            }
        }
    }
    // The heights are compared only where two or more colliders are hit, so the test also demands
    // enough of those cases.
    EXPECT_GT(crowded, 500);
}

}  // namespace
