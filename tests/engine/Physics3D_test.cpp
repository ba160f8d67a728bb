/*
 * Checks 3D trigger contacts, shape overlap and body movement. Listeners on the test objects write
 * the enter and exit events they hear into one shared trace, in call order, and most tests move or
 * switch objects, run a physics step and compare that trace. Entering is found by a step, while
 * removing a collider ends its contacts at once. The overlap cases skip stepping and ask the
 * geometry directly.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// Components are made by AddComponent without arguments, so listeners reach the current test's
// trace through this pointer. It is not owned and is null when no fixture is alive.
std::vector<std::string>* gTrace = nullptr;

// Records the contacts its object hears: "<object> enter <other object>".
class Listener : public Behaviour {
protected:
    void OnTriggerEnter(Collider& other) override { Say("enter", other); }
    void OnTriggerExit(Collider& other) override { Say("exit", other); }

private:
    void Say(const char* what, Collider& other) {
        if (gTrace != nullptr) gTrace->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
};

// The runner's pick-up: touched by the player, it switches its own object off.
class PickUp : public Behaviour {
protected:
    void OnTriggerEnter(Collider& other) override {
        // This switches the object off from inside its own contact hook, so the contact ends while
        // the enter is still being delivered.
        if (other.CompareTag("Player")) gameObject().SetActive(false);
    }
};

class Physics3DTest : public World {
protected:
    Physics3DTest() { gTrace = &trace; }
    // Runs before trace is destroyed and before the World base is torn down, so a hook called
    // during that teardown finds null instead of a dead vector.
    ~Physics3DTest() override { gTrace = nullptr; }

    GameObject* Player(Vector3 at) {
        GameObject* go = GameObject::Create("player");
        go->tag = "Player";
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        // A kinematic body leaves all movement to the test. The sphere is solid, so a contact
        // needs the other collider to be a trigger.
        go->AddComponent<Rigidbody>()->isKinematic = true;
        go->AddComponent<Listener>();
        return go;
    }
    // Makes a trigger without a body. The default is thin in z, the direction of the run.
    GameObject* Gate(const std::string& name, Vector3 at, Vector3 size = {2.f, 2.f, 0.2f}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        go->AddComponent<Listener>();
        return go;
    }
    // Advances by exactly one physics step of 0.02 s, whereas RunFrames counts frames.
    void Step() { engine().Tick(0.02f); }

    std::vector<std::string> trace;
};

TEST_F(Physics3DTest, ARunThroughAGateEntersOnceAndExitsOnce) {
    GameObject* player = Player({0.f, 0.5f, -3.f});
    Gate("gate", {0.f, 1.f, 0.f});
    // With radius 0.5 and half the gate's depth at 0.1, the two touch while z is within 0.6 of the
    // gate. That lasts many steps, yet must give a single enter and exit for each side.
    for (int i = 0; i < 60; ++i) {
        player->transform().Translate({0.f, 0.f, 0.1f});  // through the gate and out, 6 units
        Step();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"player enter gate", "gate enter player", "player exit gate", "gate exit player"}));
}

TEST_F(Physics3DTest, AMoveIsSeenByTheNextStepNotBefore) {
    GameObject* player = Player({0.f, 0.f, -5.f});
    Gate("gate", {0.f, 0.f, 0.f});
    RunFrames(2);
    // Setting a position raises no event by itself; the contact appears in the next step, once for
    // each side.
    player->transform().SetPosition({0.f, 0.f, 0.f});
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Physics3DTest, OnlyPairsWithATriggerMakeContacts) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<BoxCollider>();
    a->AddComponent<Listener>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<SphereCollider>();
    b->AddComponent<Listener>();
    GameObject* c = GameObject::Create("c");  // two colliders on one object never meet
    c->AddComponent<SphereCollider>()->isTrigger = true;
    c->AddComponent<BoxCollider>();
    c->transform().SetPosition({10.f, 0.f, 0.f});
    c->AddComponent<Listener>();
    Step();
    EXPECT_TRUE(trace.empty());

    // The two already overlap at the origin, so changing the flag alone must bring the enter at
    // the next step. One trigger in the pair is enough.
    b->GetComponent<SphereCollider>()->isTrigger = true;  // no body needed
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a enter b", "b enter a"}));
}

TEST_F(Physics3DTest, DisablingOrDestroyingEndsTheContactAtOnce) {
    Player({0.f, 0.f, 0.f});
    // The gates cover x from -0.8 to -0.4, -0.2 to 0.2 and 0.4 to 0.8. The player's sphere reaches
    // all three, but the gaps keep them from touching each other, hence three contacts and six
    // events.
    GameObject* g1 = Gate("g1", {-0.6f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    GameObject* g2 = Gate("g2", {0.f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    GameObject* g3 = Gate("g3", {0.6f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    Step();
    ASSERT_EQ(trace.size(), 6u);
    trace.clear();

    g1->SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"player exit g1"})) << "g1's own behaviours are off by then";
    trace.clear();
    // Only the collider goes off here and the listener stays on, so both sides hear the exit, the
    // disabled one first.
    g2->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"g2 exit player", "player exit g2"}));
    trace.clear();
    Destroy(g3);
    EXPECT_TRUE(trace.empty()) << "a destroyed object goes at the end of the frame";
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"player exit g3"}));
    trace.clear();

    g1->SetActive(true);  // back in: a new contact
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"player enter g1", "g1 enter player"}));
}

// A collider removed while it touches others, made before and after it: each of them hears the
// end in the order of the pairs, the rest keep their contacts, and a contact removed with its
// collider is gone from the count at once and never ends twice.
TEST_F(Physics3DTest, RemovingAColliderEndsEachOfItsContactsOnceInPairOrder) {
    // The middle gate overlaps both neighbours by 0.1 while these stay 0.2 apart. Triggers also
    // meet each other, so no player is needed.
    GameObject* g1 = Gate("g1", {-0.3f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    GameObject* mid = Gate("mid", {0.f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    GameObject* g3 = Gate("g3", {0.3f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    GameObject* far = Gate("far", {5.f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    GameObject* far2 = Gate("far2", {5.2f, 0.f, 0.f}, {0.4f, 2.f, 0.2f});
    Step();
    Physics3DWorld& world = engine().Get<Physics3DWorld>();
    ASSERT_EQ(world.contactCount(), 3);  // g1-mid, mid-g3, far-far2
    trace.clear();

    // Both of its contacts end inside this call, without a step, and its own listener is already
    // off, so just the neighbours report.
    mid->SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"g1 exit mid", "g3 exit mid"}));
    EXPECT_EQ(world.contactCount(), 1);
    trace.clear();
    far2->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"far2 exit far", "far exit far2"}));
    EXPECT_EQ(world.contactCount(), 0);
    trace.clear();
    // Their contacts ended earlier, so destroying these must not raise the exits again.
    Destroy(g1);
    Destroy(g3);
    Destroy(far);
    RunFrames(2);
    EXPECT_TRUE(trace.empty());

    // Switched back on after their former partners are gone, these would show up any pair kept
    // from before.
    mid->SetActive(true);
    far2->GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_TRUE(trace.empty()) << "nothing left to touch";
    EXPECT_EQ(world.contactCount(), 0);
}

TEST_F(Physics3DTest, APickUpThatSwitchesItselfOffInsideItsHookIsTouchedOnce) {
    GameObject* player = Player({0.f, 0.f, -1.f});
    GameObject* coin = Gate("coin", {0.f, 0.f, 0.f}, {0.2f, 0.2f, 0.2f});
    coin->AddComponent<PickUp>();
    GameObject* coin2 = Gate("coin2", {0.f, 0.f, 0.3f}, {0.2f, 0.2f, 0.2f});
    coin2->AddComponent<PickUp>();
    player->transform().SetPosition({0.f, 0.f, 0.f});
    // Both coins are met in this one step. The first removes its contact during delivery, and the
    // second must still be handled.
    Step();
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(coin2->activeSelf());
    // Each coin: the player hears enter, the coin hears enter (and switches off), then the
    // player hears the exit at once.
    EXPECT_EQ(trace, (std::vector<std::string>{"player enter coin", "coin enter player", "player exit coin", "player enter coin2",
                                               "coin2 enter player", "player exit coin2"}));
    trace.clear();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(trace.empty());
}

TEST_F(Physics3DTest, BoxesAreOrientedNotTheirBounds) {
    // Along the turned box's own axis the player is 2.4 / 1.414 = 1.70 from the centre. Half the
    // box and the radius cover only 1.2, although the point lies inside the bounds of 1.414.
    GameObject* player = Player({1.2f, 0.f, 1.2f});
    player->GetComponent<SphereCollider>()->radius = 0.2f;
    GameObject* gate = Gate("gate", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    gate->transform().SetLocalEulerAngles({0.f, 45.f, 0.f});  // bounds reach x, z = ±1.414
    Step();
    EXPECT_TRUE(trace.empty()) << "inside the bounds, outside the turned box";
    player->transform().SetPosition({1.3f, 0.f, 0.f});  // the corner now points here
    Step();
    EXPECT_EQ(trace.size(), 2u);
}

struct ShapeCase {
    // Also becomes the test's name through WordsName, so it must differ between cases.
    const char* name;
    bool aSphere;
    Vector3 aAt, aSize;  // sphere: radius in x
    bool bSphere;
    Vector3 bAt, bSize;
    // Degrees about y, applied to b alone; a stays unturned.
    float bTurnY;
    bool overlap;
};

class ShapeOverlap : public World, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeOverlap, MatchesTheGeometry) {
    const ShapeCase& c = GetParam();
    // The return type is spelled out because the branches return different pointer types, which a
    // lambda cannot deduce to a common base.
    auto make = [](bool sphere, Vector3 at, Vector3 size, float turn) -> Collider* {
        GameObject* go = GameObject::Create("s");
        go->transform().SetPosition(at);
        go->transform().SetLocalEulerAngles({0.f, turn, 0.f});
        if (sphere) {
            auto* s = go->AddComponent<SphereCollider>();
            s->radius = size.x;
            return s;
        }
        auto* b = go->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    };
    Collider* a = make(c.aSphere, c.aAt, c.aSize, 0.f);
    Collider* b = make(c.bSphere, c.bAt, c.bSize, c.bTurnY);
    EXPECT_EQ(Physics3DWorld::Overlap(Physics3DWorld::ShapeOf(*a), Physics3DWorld::ShapeOf(*b)), c.overlap) << c.name;
    // Swapping the arguments must not change the answer, so a sphere against a box is tried both
    // ways round.
    EXPECT_EQ(Physics3DWorld::Overlap(Physics3DWorld::ShapeOf(*b), Physics3DWorld::ShapeOf(*a)), c.overlap) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeOverlap,
    ::testing::Values(ShapeCase{"spheres touching", true, {0, 0, 0}, {1, 0, 0}, true, {2, 0, 0}, {1, 0, 0}, 0, true},
                      ShapeCase{"spheres apart", true, {0, 0, 0}, {1, 0, 0}, true, {2.01f, 0, 0}, {1, 0, 0}, 0, false},
                      ShapeCase{"sphere at a box face", true, {0, 0, 0}, {0.5f, 0, 0}, false, {1.5f, 0, 0}, {2, 2, 2}, 0, true},
                      ShapeCase{"sphere off a box corner", true, {0, 0, 0}, {0.5f, 0, 0}, false, {1.4f, 1.4f, 0}, {2, 2, 2}, 0, false},
                      ShapeCase{"boxes overlapping", false, {0, 0, 0}, {1, 1, 1}, false, {0.9f, 0.5f, 0}, {1, 1, 1}, 0, true},
                      ShapeCase{"boxes apart", false, {0, 0, 0}, {1, 1, 1}, false, {1.1f, 0, 0}, {1, 1, 1}, 0, false},
                      ShapeCase{"turned box edge between", false, {0, 0, 0}, {1, 1, 1}, false, {1.2f, 0, 1.2f}, {1, 1, 1}, 45, false},
                      ShapeCase{"turned box corner in", false, {0, 0, 0}, {1, 1, 1}, false, {1.2f, 0, 0}, {1, 1, 1}, 45, true}),
    [](const auto& info) { return test::WordsName(info.param.name); });

TEST_F(Physics3DTest, BodiesMoveByVelocityUnlessKinematic) {
    auto* free = GameObject::Create("free")->AddComponent<Rigidbody>();
    free->velocity = {0.f, 0.f, 5.f};
    auto* held = GameObject::Create("held")->AddComponent<Rigidbody>();
    held->velocity = {0.f, 0.f, 5.f};
    // Held has the same velocity as free but must not move. A kinematic 3D body ignores its
    // velocity, unlike a kinematic Rigidbody2D, which follows it.
    held->isKinematic = true;
    auto* faller = GameObject::Create("faller")->AddComponent<Rigidbody>();
    faller->useGravity = true;
    engine().Tick(1.f);
    EXPECT_NEAR(free->transform().position().z, 5.f, 1e-4f);
    EXPECT_EQ(held->transform().position().z, 0.f);
    // Gravity is summed over 50 steps, so rounding gets a wider tolerance than in a single step.
    EXPECT_NEAR(faller->velocity.y, -9.81f, 1e-3f);
    EXPECT_EQ(free->transform().position().y, 0.f) << "gravity is off by default";
}

TEST_F(Physics3DTest, AColliderUnderTheSameBodyNeverTouchesItsSibling) {
    GameObject* player = Player({0.f, 0.f, 0.f});
    // The hand has no body of its own and belongs to the player's. It is a trigger overlapping the
    // player's sphere, so without that shared body the pair would make a contact.
    GameObject* hand = GameObject::Create("hand", &player->transform());
    hand->AddComponent<SphereCollider>()->isTrigger = true;
    hand->AddComponent<Listener>();
    Step();
    EXPECT_TRUE(trace.empty());
}

}  // namespace
