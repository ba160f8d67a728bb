/*
 * Checks 2D circle queries, body movement and layer names against independent expectations. For
 * the queries, a brute-force oracle works out from transforms and shape parameters which colliders
 * a circle should reach, and seeded random scenes compare the engine's answer with it after
 * building, removing, moving and stepping. Smaller tests fix single rules with hand-placed shapes,
 * where the order of results matters as much as the set. The body tests tick the engine by known
 * times and compare positions and velocities with simple arithmetic.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// The documented contract, computed from the public API alone: the world shape from the
// transform, found when it overlaps or touches the circle, in creation order, live colliders only.
bool OracleTouches(const Collider2D& c, Vector2 q, float r) {
    const Transform& t = c.transform();
    const Vector2 o = c.offset();
    // Sending the offset through the transform makes it turn, scale and mirror with the object,
    // just as the shape must.
    const Vector3 centre = t.TransformPoint({o.x, o.y, 0.f});
    const float dx = q.x - centre.x, dy = q.y - centre.y;
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        const Vector3 s = t.lossyScale();
        // A circle stays a circle under uneven scale, using the larger axis: radius 0.25 under
        // scale (-1, 3) becomes 0.75. The absolute values keep mirroring from shrinking it.
        const float rr = std::fabs(circle->radius()) * std::max(std::fabs(s.x), std::fabs(s.y)) + r;
        // Equality counts as touching. A NaN centre or radius makes the comparison false, so such
        // a shape is not found.
        return dx * dx + dy * dy <= rr * rr;
    }
    // The reference cast throws std::bad_cast for a collider that is neither circle nor box, so a
    // new shape type needs its own branch above.
    const auto& box = dynamic_cast<const BoxCollider2D&>(c);
    // The images of the local unit axes, taken relative to the centre, carry both rotation and
    // scale. Their lengths are the box's scale along each side, and the x length must not be zero
    // because it is divided by below.
    const Vector3 ax = t.TransformPoint({o.x + 1.f, o.y, 0.f}) - centre;
    const Vector3 ay = t.TransformPoint({o.x, o.y + 1.f, 0.f}) - centre;
    const float lx = std::sqrt(ax.x * ax.x + ax.y * ax.y), ly = std::sqrt(ay.x * ay.x + ay.y * ay.y);
    // Only the x direction is normalised; the other side is taken at right angles to it. A box
    // sheared by its parents is therefore tested as a rectangle lined up with its x axis.
    const float ux = ax.x / lx, uy = ax.y / lx;
    const float hx = std::fabs(box.size().x) * 0.5f * lx, hy = std::fabs(box.size().y) * 0.5f * ly;
    // These are the distances beyond each pair of sides, zero when within them. For a 2 by 1 box
    // at (10, 0) turned 90 degrees and a query at (10, -1.4), the distance along its length is 1.4
    // - 1 = 0.4 and across it 0, so a radius of 0.5 reaches it.
    const float ex = std::max(std::fabs(dx * ux + dy * uy) - hx, 0.f);
    const float ey = std::max(std::fabs(dy * ux - dx * uy) - hy, 0.f);
    return ex * ex + ey * ey <= r * r;
}

std::vector<Collider2D*> Oracle(Vector2 q, float r, int mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : FindObjectsOfType<Collider2D>(true)) {
        // Liveness is asked separately because a destroyed object stays around until the end of
        // the frame, yet must count as gone at once.
        if (!c->isActiveAndEnabled() || !c->IsAlive()) continue;
        const int layer = c->gameObject().layer;
        // The shift is done unsigned so that -1, the mask with all bits set, behaves as plain
        // bits. With mask 1792 and layer 9 the shift gives 3, whose low bit is set, so the
        // collider passes. The layer must lie in 0 to 31 for the shift to be defined.
        if (((static_cast<unsigned>(mask) >> layer) & 1u) == 0) continue;
        // A negative radius becomes 0. A NaN radius passes through std::max in this argument order
        // and then fails each comparison, so it finds nothing.
        if (OracleTouches(*c, q, std::max(r, 0.f))) out.push_back(c);
    }
    return out;
}

// Comparing names instead of pointers makes a failed check readable, but it tells colliders apart
// only while their objects have distinct names.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (Collider2D* c : cs) out.push_back(c->gameObject().name);
    return out;
}

class Physics2DTest : public World {
protected:
    // The position is set in world space after parenting, so a parent's transform does not shift
    // the place asked for.
    CircleCollider2D* Circle(const std::string& name, Vector2 at, float radius, int layer = 0, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->layer = layer;
        go->transform().SetPosition({at.x, at.y, 0.f});
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
};

// ---- the query against the oracle ---------------------------------------------------------

struct SceneCase {
    // Seeds the one generator behind both the scene and the query points, so adding or removing a
    // draw changes everything drawn after it.
    unsigned seed;
    int colliders;
    // Half-widths of the area: coordinates are drawn from -spread to +spread.
    float spreadX, spreadY;
};

class OverlapOracle : public Physics2DTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    std::mt19937 rng{GetParam().seed};
    // The standard fixes the output of mt19937 but not that of the distributions, so a seed
    // repeats its scene only with the same standard library.
    float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    int I(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // A battle-like mess: circles and boxes, some under moved, rotated, scaled or mirrored
    // parents, on twelve layers, with offsets; a few far away.
    void Build() {
        const SceneCase& sc = GetParam();
        std::vector<Transform*> parents;
        for (int i = 0; i < 8; ++i) {
            GameObject* p = GameObject::Create("parent" + std::to_string(i));
            // Draws inside a braced list are evaluated left to right. As ordinary function
            // arguments they could be drawn in any order, and the scene would depend on the
            // compiler.
            p->transform().SetPosition({U(-sc.spreadX, sc.spreadX), U(-sc.spreadY, sc.spreadY), U(-1, 1)});
            // Odd parents are turned, and those divisible by three are mirrored in x, so parent 3
            // is both.
            p->transform().SetLocalEulerAngles({0.f, 0.f, i % 2 == 0 ? 0.f : U(0, 360)});
            p->transform().SetLocalScale({i % 3 == 0 ? -1.f : U(0.5f, 2.f), U(0.5f, 2.f), 1.f});
            parents.push_back(&p->transform());
        }
        for (int i = 0; i < sc.colliders; ++i) {
            // Bounds are inclusive, so about one collider in four gets a parent. The second draw
            // happens only for those.
            Transform* parent = I(0, 3) == 0 ? parents[static_cast<size_t>(I(0, 7))] : nullptr;
            GameObject* go = GameObject::Create("c" + std::to_string(i), parent);
            go->layer = I(0, 11);
            // About one in 41 lands far from the rest, which stretches the extent of the scene
            // without adding to the crowd.
            const float far = I(0, 40) == 0 ? 500.f : 0.f;
            go->transform().SetLocalPosition({U(-sc.spreadX, sc.spreadX) + far, U(-sc.spreadY, sc.spreadY), 0.f});
            if (I(0, 4) == 0) go->transform().SetLocalEulerAngles({0.f, 0.f, U(0, 360)});
            if (I(0, 4) == 0) go->transform().SetLocalScale({I(0, 1) ? -1.f : 1.f, U(0.5f, 1.5f), 1.f});
            Collider2D* c;
            if (I(0, 3) == 0) {
                auto* b = go->AddComponent<BoxCollider2D>();
                b->SetSize({U(0.05f, 2.f), U(0.05f, 1.f)});
                c = b;
            } else {
                auto* ci = go->AddComponent<CircleCollider2D>();
                // Mostly small circles, with about one in 31 many times larger, so that sizes
                // within one scene differ widely.
                ci->SetRadius(I(0, 30) == 0 ? U(2.f, 6.f) : U(0.05f, 0.3f));
                c = ci;
            }
            if (I(0, 3) == 0) c->SetOffset({U(-0.3f, 0.3f), U(-0.3f, 0.3f)});
            // The oracle ignores this flag, so queries must find triggers and solid colliders
            // alike.
            c->isTrigger = I(0, 1) == 0;
            colliders.push_back(c);
        }
    }

    void ExpectSameAsOracle(const char* when) {
        const SceneCase& sc = GetParam();
        // From a point query at 0 up to a circle that takes in nearly the whole scene.
        const float radii[] = {0.f, 0.1f, 0.3f, 1.5f, 4.f, 100.f};
        const int masks[] = {Physics2D::kAllLayers, 1792, 2240, 1 << 3, 0};
        // One vector serves all queries, so a call that appended to the old contents instead of
        // replacing them would fail.
        std::vector<Collider2D*> got;
        for (int q = 0; q < 60; ++q) {
            // Points reach 20% past the spread, so the border and the empty space beyond it are
            // queried too.
            const Vector2 p{U(-sc.spreadX * 1.2f, sc.spreadX * 1.2f), U(-sc.spreadY * 1.2f, sc.spreadY * 1.2f)};
            for (float r : radii) {
                for (int mask : masks) {
                    const std::vector<Collider2D*> want = Oracle(p, r, mask);
                    Physics2D::OverlapCircleNonAlloc(p, r, got, mask);
                    // The comparison includes order. A failed ASSERT leaves this function but not
                    // the calling test, so the later phases still run; the text in when tells them
                    // apart.
                    ASSERT_EQ(Names(got), Names(want)) << when << ": query (" << p.x << ", " << p.y << ") r " << r << " mask " << mask;
                    // The single-result query must return the oldest match, not the nearest one.
                    ASSERT_EQ(Physics2D::OverlapCircle(p, r, mask), want.empty() ? nullptr : want.front()) << when;
                }
            }
        }
    }

    // Filled in creation order. The pointers are not owned, so those to destroyed objects must be
    // dropped before the frame that removes them.
    std::vector<Collider2D*> colliders;
};

TEST_P(OverlapOracle, FindsExactlyTheOracleSetInCreationOrder) {
    Build();
    ExpectSameAsOracle("fresh scene");

    // Deactivate, disable and destroy some; the queries must never find them.
    for (size_t i = 0; i < colliders.size(); i += 7) colliders[i]->gameObject().SetActive(false);
    // The strides overlap on purpose of coverage: index 14 is both deactivated (2 * 7) and
    // disabled (3 + 11), and must stay hidden for either reason.
    for (size_t i = 3; i < colliders.size(); i += 11) colliders[i]->SetEnabled(false);
    for (size_t i = 5; i < colliders.size(); i += 13) Destroy(&colliders[i]->gameObject());
    ExpectSameAsOracle("after deactivating, disabling and destroying");
    // This must come before RunFrames, while the destroyed colliders can still be asked. Erasing
    // closes the gaps, so the index steps below pick different colliders from those above.
    std::erase_if(colliders, [](Collider2D* c) { return !c->IsAlive(); });
    RunFrames(1);

    // Older colliders come back among newer ones, in their creation place.
    for (size_t i = 0; i < colliders.size(); i += 14) colliders[i]->gameObject().SetActive(true);
    // Moves between steps: positions, teleports, parents, scales, shape parameters.
    const SceneCase& sc = GetParam();
    for (size_t i = 1; i < colliders.size(); i += 5) {
        Transform& t = colliders[i]->transform();
        t.SetPosition({U(-sc.spreadX, sc.spreadX), U(-sc.spreadY, sc.spreadY), 0.f});
    }
    for (size_t i = 2; i < colliders.size(); i += 17) colliders[i]->transform().SetParent(nullptr);
    // Parents 0, 3 and 6 are the ones Build mirrored in x; now they are mirrored in y instead.
    // Their children move without a call on their own transforms, and the queries must notice
    // that.
    for (int p = 0; p < 8; p += 3) {
        Transform* parent = &Engine::Current().Find("parent" + std::to_string(p))->transform();
        parent->Translate({U(-3, 3), U(-1, 1), 0.f});
        parent->SetLocalScale({U(0.5f, 2.f), -1.f, 1.f});
    }
    for (size_t i = 4; i < colliders.size(); i += 9) {
        if (auto* c = dynamic_cast<CircleCollider2D*>(colliders[i])) c->SetRadius(U(0.05f, 1.f));
        if (auto* b = dynamic_cast<BoxCollider2D*>(colliders[i])) b->SetSize({U(0.1f, 3.f), U(0.1f, 3.f)});
        colliders[i]->SetOffset({U(-1, 1), 0.f});
    }
    // The layer is a plain field with no setter to announce the change, so queries have to pick up
    // its current value.
    for (size_t i = 6; i < colliders.size(); i += 10) colliders[i]->gameObject().layer = I(0, 11);
    // No frame has run since the moves, so results based on the positions of the last step would
    // differ here.
    ExpectSameAsOracle("after moves, before any physics step");

    // Bodies move everything under them at the steps.
    for (size_t i = 0; i < colliders.size(); i += 3) {
        auto* body = colliders[i]->gameObject().AddComponent<Rigidbody2D>();
        body->velocity = {U(-2, 2), U(-0.5f, 0.5f)};
    }
    // The oracle reads the same moved transforms, so no expected positions are needed; what is
    // tested is that the queries kept up with them.
    RunFrames(20);
    ExpectSameAsOracle("after bodies moved for 20 frames");
}

// The scenes vary density and form: a long thin strip, sparse and crowded, a broad field, and a
// small handful of colliders.
INSTANTIATE_TEST_SUITE_P(Scenes, OverlapOracle,
                         ::testing::Values(SceneCase{1, 40, 10.f, 0.5f}, SceneCase{2, 400, 10.f, 0.5f},
                                           SceneCase{3, 300, 6.f, 5.f}, SceneCase{4, 12, 3.f, 3.f}),
                         [](const auto& info) {
                             const SceneCase& c = info.param;
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so values such as 0.5 go through NumberName.
                             return test::NumberName(c.colliders) + "Colliders_Over" + test::NumberName(c.spreadX) +
                                    "By" + test::NumberName(c.spreadY) + "_Seed" + test::NumberName(c.seed);
                         });

// ---- shapes at the edges ------------------------------------------------------------------

TEST_F(Physics2DTest, ShapesThatTouchAreFound) {
    CircleCollider2D* a = Circle("a", {1.f, 0.f}, 0.5f);
    auto* box = GameObject::Create("box")->AddComponent<BoxCollider2D>();
    box->SetSize({2.f, 1.f});
    box->transform().SetPosition({10.f, 0.f, 0.f});
    box->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});  // now 1 wide, 2 tall

    // The circle spans x from 0.5 to 1.5 and the query reaches exactly 0.5. These values are exact
    // in binary, so equality can be tested without a tolerance.
    EXPECT_EQ(Physics2D::OverlapCircle({0.f, 0.f}, 0.5f), a) << "edges touching";
    EXPECT_EQ(Physics2D::OverlapCircle({0.f, 0.f}, 0.49f), nullptr);
    // Unturned, the box would reach only 0.5 up but 1 sideways, so this point and the next both
    // give the opposite answer if rotation is ignored.
    EXPECT_EQ(Physics2D::OverlapCircle({10.f, 0.9f}, 0.f), box) << "inside the turned box";
    EXPECT_EQ(Physics2D::OverlapCircle({10.9f, 0.f}, 0.3f), nullptr) << "beside the turned box";
    EXPECT_EQ(Physics2D::OverlapCircle({10.f, -1.4f}, 0.5f), box) << "reaching its end";
    EXPECT_EQ(Physics2D::OverlapCircle({10.f, -1.6f}, 0.5f), nullptr) << "short of its end";
}

TEST_F(Physics2DTest, OffsetAndRadiusFollowTheLossyScaleAndMirroring) {
    GameObject* unit = GameObject::Create("unit");
    unit->transform().SetPosition({5.f, 0.f, 0.f});
    GameObject* body = GameObject::Create("body", &unit->transform());
    auto* c = body->AddComponent<CircleCollider2D>();
    c->SetRadius(0.25f);
    c->SetOffset({1.f, 0.f});
    // The parent at 5 plus the offset of 1 puts the centre at x = 6. Mirroring below turns that
    // into 5 - 1 = 4.
    EXPECT_EQ(Physics2D::OverlapCircle({6.f, 0.f}, 0.f), c);

    unit->transform().SetLocalScale({-1.f, 1.f, 1.f});  // the fighter turns round
    EXPECT_EQ(Physics2D::OverlapCircle({6.f, 0.f}, 0.f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({4.f, 0.f}, 0.f), c);

    // The radius grows to 0.25 * 3 = 0.75, between the two heights queried, while the centre stays
    // at x = 4 because the x scale is unchanged.
    unit->transform().SetLocalScale({-1.f, 3.f, 1.f});  // radius times max(|sx|, |sy|)
    EXPECT_EQ(Physics2D::OverlapCircle({4.f, 0.7f}, 0.f), c);
    EXPECT_EQ(Physics2D::OverlapCircle({4.f, 0.8f}, 0.f), nullptr);
}

// ---- who is found -------------------------------------------------------------------------

TEST_F(Physics2DTest, AColliderFollowsWhicheverParentHoldsIt) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({50.f, 0.f, 0.f});
    CircleCollider2D* c = Circle("c", {0.f, 0.f}, 0.1f, 0, &a->transform());
    // The row runs from -5 to 4.75, and crowd20 also sits at x = 0. The query there still returns
    // c, which is older.
    for (int i = 0; i < 40; ++i) Circle("crowd" + std::to_string(i), {-5.f + 0.25f * static_cast<float>(i), 0.f}, 0.1f);
    EXPECT_EQ(Physics2D::OverlapCircle({0.f, 0.f}, 0.f), c);

    // Keeping the local position of (0, 0) makes the collider jump to its new parent.
    c->transform().SetParent(&b->transform(), /*worldPositionStays=*/false);  // now at (50, 0)
    EXPECT_EQ(Physics2D::OverlapCircle({50.f, 0.f}, 0.f), c);
    a->transform().SetPosition({-3.f, 0.f, 0.f});  // the old parent no longer carries it
    EXPECT_EQ(Physics2D::OverlapCircle({50.f, 0.f}, 0.f), c);
    // The crowd ends short of 7, so c is the sole match there, and nothing may remain at 50.
    b->transform().SetPosition({7.f, 0.f, 0.f});
    EXPECT_EQ(Physics2D::OverlapCircle({50.f, 0.f}, 0.f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({7.f, 0.f}, 0.f), std::vector<Collider2D*>{c});
}

TEST_F(Physics2DTest, DeadFightersLeaveTheQueriesAndComeBackInTheirPlace) {
    CircleCollider2D* a = Circle("a", {0.f, 0.f}, 0.2f);
    CircleCollider2D* b = Circle("b", {0.1f, 0.f}, 0.2f);
    CircleCollider2D* c = Circle("c", {0.2f, 0.f}, 0.2f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f)), (std::vector<std::string>{"a", "b", "c"}));

    b->gameObject().SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f)), (std::vector<std::string>{"a", "c"}));
    a->SetEnabled(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f)), (std::vector<std::string>{"c"}));
    Destroy(&c->gameObject());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f).empty()) << "destroyed counts as gone at once";

    // They return in reverse order, b before a, yet a is listed first: the place comes from
    // creation, not from the latest activation.
    b->gameObject().SetActive(true);
    a->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f)), (std::vector<std::string>{"a", "b"}));
    // By now the destroyed collider has really been removed, and the answer must not change.
    RunFrames(1);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Physics2DTest, TheFightersMasksSelectTheirEnemiesLayers) {
    // Red units look at layers 8, 9, 10 (1792); blue ones at 6, 7, 11 (2240).
    for (int layer = 0; layer < 12; ++layer) Circle("on" + std::to_string(layer), {0.f, 0.f}, 0.1f, layer);
    // The circles share one point, so the mask alone decides which are found.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 100.f, 1792)), (std::vector<std::string>{"on8", "on9", "on10"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 100.f, 2240)), (std::vector<std::string>{"on6", "on7", "on11"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.f, 0.f}, 100.f).size(), 12u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.f, 0.f}, 100.f, 0).empty());

    // on3 comes first in the new result because order follows creation, not layer number.
    Engine::Current().Find("on3")->layer = 9;  // a layer change counts at once
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 100.f, 1792)), (std::vector<std::string>{"on3", "on8", "on9", "on10"}));
}

TEST_F(Physics2DTest, BadQueryArgumentsFindNothingOrAPoint) {
    Circle("a", {0.f, 0.f}, 0.5f);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.f, 0.f}, std::nanf("")).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({std::nanf(""), 0.f}, 1.f).empty());
    // The point at 0.4 lies inside the circle of radius 0.5, so reading -3 as 0 still gives one
    // match.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.4f, 0.f}, -3.f).size(), 1u) << "a negative radius reads as 0";
    // Unlike NaN, an infinite radius is a valid question and reaches the finite circle.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.f, 0.f}, std::numeric_limits<float>::infinity()).size(), 1u);
}

TEST_F(Physics2DTest, ShapesAtNoFinitePlaceAreNeverFoundAndHarmNoOne) {
    for (int i = 0; i < 40; ++i) Circle("lost" + std::to_string(i), {std::nanf(""), 0.f}, 0.1f);
    Circle("far", {std::numeric_limits<float>::infinity(), 0.f}, 0.1f);
    for (int i = 0; i < 100; ++i) Circle("u" + std::to_string(i), {-10.f + 0.2f * static_cast<float>(i), 0.f}, 0.15f);
    for (float x : {-8.f, 0.f, 3.3f}) {
        // The oracle drops the lost circles because comparisons with NaN are false, and the far
        // one because its squared distance is infinite.
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({x, 0.f}, 0.3f)), Names(Oracle({x, 0.f}, 0.3f, -1)));
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({x, 0.f}, 100.f)), Names(Oracle({x, 0.f}, 100.f, -1)));
    }
    // The row spans -10 to 9.8, so the whole of it lies within 100 and the count shows that no
    // stray shape slipped in.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.f, 0.f}, 100.f).size(), 100u);
}

TEST_F(Physics2DTest, GridCellSizeIsASetting) {
    for (int i = 0; i < 100; ++i) Circle("u" + std::to_string(i), {-10.f + 0.2f * static_cast<float>(i), 0.f}, 0.15f);
    Physics2DSettings s = Physics2D::settings();
    s.cellSize = 2.f;
    // Colliders already exist when the cell size changes. It may affect how the search runs but
    // not what it finds, so the new value is also read back from the world below.
    Physics2D::SetSettings(s);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.f, 0.f}, 0.3f).size(), Oracle({0.f, 0.f}, 0.3f, -1).size());
    EXPECT_FLOAT_EQ(Engine::Current().Get<Physics2DWorld>().gridCellSize(), 2.f);
}

// ---- bodies ---------------------------------------------------------------------------------

TEST_F(Physics2DTest, BodiesMoveByTheirVelocityAtEachPhysicsStep) {
    struct Case {
        RigidbodyType2D type;
        float gravityScale;
        Vector2 expected;  // after 1 s of steps
    };
    // The kinematic case asks for gravity and still expects y = 0: it follows its velocity but
    // does not fall. The static one ignores its velocity as well.
    const Case cases[] = {
        {RigidbodyType2D::Dynamic, 0.f, {2.f, 0.f}},
        {RigidbodyType2D::Kinematic, 1.f, {2.f, 0.f}},
        {RigidbodyType2D::Static, 0.f, {0.f, 0.f}},
    };
    std::vector<Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        auto* b = GameObject::Create("body")->AddComponent<Rigidbody2D>();
        b->bodyType = c.type;
        b->gravityScale = c.gravityScale;
        b->velocity = {2.f, 0.f};
        bodies.push_back(b);
    }
    // Fifty steps of 0.02 s at speed 2 add up to 2 units; the tolerance below covers the rounding
    // of repeated additions.
    engine().Tick(1.f);  // 50 steps of 0.02 s
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->position().x, cases[i].expected.x, 1e-4f) << i;
        EXPECT_NEAR(bodies[i]->position().y, cases[i].expected.y, 1e-4f) << i;
    }
}

TEST_F(Physics2DTest, GravityPullsOnlyBodiesThatAskForIt) {
    auto* lane = GameObject::Create("walker")->AddComponent<Rigidbody2D>();
    auto* faller = GameObject::Create("faller")->AddComponent<Rigidbody2D>();
    faller->gravityScale = 1.f;
    engine().Tick(0.02f);
    EXPECT_EQ(lane->position().y, 0.f);
    EXPECT_NEAR(faller->velocity.y, -9.81f * 0.02f, 1e-5f);
    // The body has moved within its first step although it began at rest, so gravity must reach
    // the velocity before the position is advanced.
    EXPECT_LT(faller->position().y, 0.f);
}

TEST_F(Physics2DTest, AStandingFighterTurnsKinematicAndBack) {
    auto* b = GameObject::Create("u")->AddComponent<Rigidbody2D>();
    b->SetIsKinematic(true);
    EXPECT_TRUE(b->isKinematic());
    b->SetIsKinematic(false);
    EXPECT_EQ(b->bodyType, RigidbodyType2D::Dynamic);
}

// ---- layers ---------------------------------------------------------------------------------

TEST_F(Physics2DTest, LayerNamesAreProjectDataOverTheBuiltIns) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // An unknown name gives -1, which must not be taken for a layer number. This same name gets a
    // layer further down.
    EXPECT_EQ(LayerMask::NameToLayer("Base Ally"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    // The entry for 40 is reported and does not stop the others from taking effect; a mask has
    // bits for 0 to 31 only.
    Layers::SetNames({{6, "Blue"}, {8, "Red"}, {11, "Base Ally"}, {40, "Nowhere"}});
    EXPECT_TRUE(Logged(LogLevel::Error, "Layers: layer 40 (\"Nowhere\") is outside 0 to 31"));
    EXPECT_EQ(LayerMask::NameToLayer("Base Ally"), 11);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5) << "built-ins stay";
    EXPECT_EQ(LayerMask::GetMask("Blue", "Base Ally"), (1 << 6) | (1 << 11));
    // An unknown name adds no bit and logs a warning, so the rest of the mask stays usable.
    EXPECT_EQ(LayerMask::GetMask("Red", "Purple"), 1 << 8);
    EXPECT_TRUE(Logged(LogLevel::Warning, "LayerMask.GetMask: no layer is named \"Purple\""));

    LayerMask m = LayerMask::GetMask("Red");
    EXPECT_TRUE(m.Contains(8));
    EXPECT_FALSE(m.Contains(6));
    // The value is the bit mask, 1 << 8 = 256, not the layer number 8.
    EXPECT_EQ(static_cast<int>(m), 256);
}

}  // namespace
