/*
 * Drives the engine's object lifecycle through small scripted scenes and checks which hooks run,
 * in which order and in which frame. Small behaviours append strings to a shared trace through a
 * global pointer, which the fixture aims at its own vector for the length of one test; others
 * count their updates or throw. A test builds objects, often clears the trace to drop the creation
 * hooks, steps some frames and compares the whole trace, so an extra hook fails it as surely as a
 * missing one. Whether an object is gone is read through Ref, name and type lookups, and refusals
 * through the captured error log.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// AddComponent<T>() is called without arguments, so a global is how a behaviour reaches the
// fixture's vector. It is null whenever no LifecycleTest is alive.
std::vector<std::string>* gTrace = nullptr;

// Records every hook it gets, tagged with its object's name.
class Probe : public Behaviour {
public:
    // The null check matters for hooks that fire while the World base is torn down: by then the
    // derived destructor has already cleared the pointer.
    void Say(const char* hook) {
        if (gTrace != nullptr) gTrace->push_back(gameObject().name + "." + hook);
    }

protected:
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

// Paired with Early to show sorting by kExecutionOrder, where the lower number runs first. It
// pushes without a null check, so it may only run frames inside a LifecycleTest.
class Late : public Behaviour {
public:
    static constexpr int kExecutionOrder = 100;

protected:
    void Start() override { gTrace->push_back("Late.Start"); }
    void Update() override { gTrace->push_back("Late.Update"); }
};

class Early : public Behaviour {
public:
    static constexpr int kExecutionOrder = -100;

protected:
    void Start() override { gTrace->push_back("Early.Start"); }
    void Update() override { gTrace->push_back("Early.Update"); }
};

// Throws on each Update, so one instance yields one error line per frame it lives through.
class Thrower : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

// Shows how many frames reached it without writing to the trace, so it can sit beside a Probe and
// leave the expected hook list unchanged.
class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class LifecycleTest : public World {
protected:
    LifecycleTest() { gTrace = &trace; }
    // The destructor body runs before the members and the World base are destroyed, so a hook
    // fired later finds null and not a dead vector.
    ~LifecycleTest() override { gTrace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(LifecycleTest, HooksRunInOrderForASmallTree) {
    engine().BeginBatch();
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Probe>();
    GameObject* child = GameObject::Create("child", &root->transform());
    child->AddComponent<Probe>();
    EXPECT_TRUE(trace.empty()) << "no creation hook before the batch ends";
    engine().EndBatch();
    // Awake and OnEnable run as a pair for each object, parent before child. It is not one pass of
    // Awake followed by one pass of OnEnable.
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

    trace.clear();
    RunFrames(1);
    // From here on each phase sweeps the whole tree before the next begins: both Starts, then both
    // Updates, then both LateUpdates.
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                               "root.LateUpdate", "child.LateUpdate"}));

    trace.clear();
    Destroy(root);
    // The object is only marked so far. Its memory lasts until the end of the frame, which is why
    // a Ref can still be made from the raw pointer and tested.
    EXPECT_FALSE(Ref<GameObject>(root)) << "reads null at once";
    EXPECT_TRUE(trace.empty()) << "hooks wait for the end of the frame";
    RunFrames(1);
    // The teardown order is the reverse of creation: the child gets both its hooks before the root
    // gets its first. No Update appears, so a destroyed object is already left out of the frame
    // that frees it.
    EXPECT_EQ(trace, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "root.OnDisable", "root.OnDestroy"}));
}

TEST_F(LifecycleTest, AddComponentOutsideABatchRunsCreationHooksAtOnceAndStartNextFrame) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    trace.clear();
    RunFrames(1);
    // Only the first entry is compared, because Update and LateUpdate follow it in the same frame.
    EXPECT_EQ(trace.front(), "a.Start");
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    // Two frames pass to show that time alone does not wake the component; it takes the
    // SetActive(true) below, which runs the hooks inside the call.
    RunFrames(2);
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    trace.clear();
    go->SetActive(false);
    // No Start shows up between waking and disabling, since no frame ran in between.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    child->AddComponent<Probe>();
    trace.clear();
    root->SetActive(false);
    // activeSelf is the object's own switch and stays on; activeInHierarchy also depends on the
    // ancestors. The child's hook runs because the second one changed.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(trace, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(LifecycleTest, ExecutionOrderSortsStartAndUpdate) {
    GameObject* go = GameObject::Create("a");
    // Late is added first on purpose: sorting by creation order would give the opposite trace.
    go->AddComponent<Late>();
    go->AddComponent<Early>();
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"Early.Start", "Late.Start", "Early.Update", "Late.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsStartWhenFirstEnabled) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    // Disabled before any frame has run, so Start is still owed. The two frames that follow must
    // not pay it.
    p->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    trace.clear();
    p->SetEnabled(true);
    RunFrames(1);
    // Awake is not repeated. OnEnable comes from SetEnabled itself, and the owed Start arrives at
    // the next frame, ahead of that frame's Update.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("bad")->AddComponent<Thrower>();
    // Created after the thrower, so its turn comes later in the same sweep. An exception that
    // escaped the sweep would leave its count below 2.
    auto* after = GameObject::Create("good")->AddComponent<Counter>();
    RunFrames(2);
    EXPECT_EQ(after->updates, 2);
    // Two frames give two lines: a behaviour that throws is not switched off and is called again
    // in the next frame.
    EXPECT_EQ(Lines(LogLevel::Error),
              (std::vector<std::string>{"Exception in Update of 'bad': boom", "Exception in Update of 'bad': boom"}));
}

TEST_F(LifecycleTest, ExceptionLineNamesTheObjectByItsCurrentName) {
    GameObject* go = GameObject::Create("GameObject");
    go->AddComponent<Thrower>();
    // Renamed after the component was added, so a name stored at that moment would show up in the
    // log as 'GameObject'.
    go->name = "Hero";
    RunFrames(1);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Exception in Update of 'Hero': boom"});
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateRunsFromTheNextFrame) {
    struct Spawner : Behaviour {
        Counter* spawned = nullptr;
        void Update() override {
            // The null check makes it spawn once. The new Counter is added while the Update sweep
            // is under way, which must neither visit it nor be upset by the growth.
            if (spawned == nullptr) spawned = GameObject::Create("spawned")->AddComponent<Counter>();
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Spawner>();
    RunFrames(1);
    ASSERT_NE(s->spawned, nullptr);
    EXPECT_EQ(s->spawned->updates, 0);
    RunFrames(1);
    EXPECT_EQ(s->spawned->updates, 1);
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNowAndDestroyedObjectsStopUpdating) {
    GameObject* go = GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    RunFrames(1);
    // Taken while the component is alive. Destroying the component alone leaves its object in
    // place, so go can still be used below.
    Ref<Counter> ref(c);
    Destroy(c);
    EXPECT_FALSE(ref);
    RunFrames(1);
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);

    go->AddComponent<Probe>();
    trace.clear();
    // Unlike Destroy, the hooks run inside this call and the object is gone on return, so go must
    // not be touched after it.
    DestroyImmediate(go);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(engine().Find("a"), nullptr);
    // Nothing is checked after this frame; it shows that the loop does not trip over an object
    // freed between frames.
    RunFrames(1);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // The deadline of 0.5 lies between the two checks, at 0.45 and 0.45 + 0.1 = 0.55, with 0.05 to
    // spare on each side for the frame step.
    RunFor(0.45f);
    EXPECT_TRUE(ref);
    RunFor(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InfiniteDestroyDelayMeansNever) {
    Ref<GameObject> ref(GameObject::Create("a"));
    // No finite game time reaches an infinite deadline, so the object must neither go now nor
    // later.
    Destroy(ref, std::numeric_limits<float>::infinity());
    RunFrames(3);
    EXPECT_TRUE(ref);
}

TEST_F(LifecycleTest, LookupsFollowCreationOrderAndSkipInactive) {
    GameObject* a = GameObject::Create("a");
    auto* ca = a->AddComponent<Counter>();
    GameObject* b = GameObject::Create("b");
    auto* cb = b->AddComponent<Counter>();
    EXPECT_EQ(FindObjectOfType<Counter>(), ca);
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Counter>(), cb);
    EXPECT_EQ(FindObjectsOfType<Counter>().size(), 1u);
    // The argument true takes in inactive objects as well, which brings back the Counter on a.
    EXPECT_EQ(FindObjectsOfType<Counter>(true).size(), 2u);

    GameObject* child = GameObject::Create("child", &b->transform());
    auto* cc = child->AddComponent<Probe>();
    EXPECT_EQ(b->GetComponentInChildren<Probe>(), cc);
    // The child holds no Counter itself, so the search has to climb to b.
    EXPECT_EQ(child->GetComponentInParent<Counter>(), cb);
    child->SetActive(false);
    EXPECT_EQ(b->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Probe>(true), cc);
}

TEST_F(LifecycleTest, TransformKeepsWorldPlacementWhenReparented) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    parent->transform().SetLocalScale({2.f, 2.f, 1.f});
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({1.f, 1.f, 0.f});
    // The parent's scale applies before its position: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    EXPECT_EQ(child->transform().position(), (Vector3{12.f, 2.f, 0.f}));
    // By default the world placement is kept, so the local values are recomputed: without a parent
    // the local scale takes over the 2, 2, 1 it had inherited.
    child->transform().SetParent(nullptr);
    EXPECT_EQ(child->transform().position(), (Vector3{12.f, 2.f, 0.f}));
    EXPECT_EQ(child->transform().localScale(), (Vector3{2.f, 2.f, 1.f}));
    // With false the local values are kept instead, and the object moves in the world: x becomes
    // 10 + 2 * 12 = 34.
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_EQ(child->transform().localPosition(), (Vector3{12.f, 2.f, 0.f}));
}

}  // namespace

namespace {

// A template or scene builder may switch objects that already exist; the switch must hold once
// the batch is over, as it does outside one.
TEST_F(LifecycleTest, ActivityChangedInsideABatchHoldsAfterIt) {
    // Four cases are set up before the batch: a disabled component, an inactive object that has
    // run before, one never woken, and an active one about to be hidden. Counters leave no trace,
    // so the first two are judged by their updates.
    auto* reenabled = GameObject::Create("reenabled")->AddComponent<Counter>();
    reenabled->SetEnabled(false);
    GameObject* shown = GameObject::Create("shown");
    auto* shownCounter = shown->AddComponent<Counter>();
    shown->SetActive(false);
    GameObject* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>();  // never awoken yet
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Probe>();
    auto* hiddenCounter = hidden->AddComponent<Counter>();
    trace.clear();

    engine().BeginBatch();
    reenabled->SetEnabled(true);
    shown->SetActive(true);
    sleeper->SetActive(true);
    hidden->SetActive(false);
    EXPECT_EQ(trace, std::vector<std::string>{"hidden.OnDisable"}) << "the way out is not deferred";
    engine().EndBatch();
    // hidden comes first although it was switched last: disabling acts at once, while Awake and
    // OnEnable wait for EndBatch.
    EXPECT_EQ(trace, (std::vector<std::string>{"hidden.OnDisable", "sleeper.Awake", "sleeper.OnEnable"}));

    RunFrames(2);
    EXPECT_TRUE(reenabled->isActiveAndEnabled());
    // Two updates in two frames mean that neither switch cost the object a frame.
    EXPECT_EQ(reenabled->updates, 2);
    EXPECT_TRUE(shownCounter->isActiveAndEnabled());
    EXPECT_EQ(shownCounter->updates, 2);
    EXPECT_FALSE(hiddenCounter->isActiveAndEnabled());
    EXPECT_EQ(hiddenCounter->updates, 0) << "an inactive object gets no Update";
}

}  // namespace

namespace {

TEST_F(LifecycleTest, ComponentAddedToADestroyedObjectIsDestroyedWithIt) {
    struct Reviver : Behaviour {
        void OnDestroy() override { gameObject().AddComponent<Counter>(); }
    };
    GameObject* go = GameObject::Create("doomed");
    Destroy(go);
    // go is destroyed but not yet freed, so the call is still allowed. It returns a usable pointer
    // whose Ref already reads null.
    Counter* late = go->AddComponent<Counter>();
    EXPECT_FALSE(Ref<Counter>(late));
    EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
    GameObject::Create("reviver")->AddComponent<Reviver>();
    RunFrames(1);
    // The second way in: Reviver adds its Counter from OnDestroy, while the end of the frame is
    // already taking its object apart.
    Destroy(&FindObjectOfType<Reviver>()->gameObject());
    RunFrames(2);  // the freed objects must not be walked or found
    EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Counter>(true).size(), 0u);
    EXPECT_EQ(Lines(LogLevel::Error),
              (std::vector<std::string>{"AddComponent on the destroyed object 'doomed': the component is destroyed with it",
                                        "AddComponent on the destroyed object 'reviver': the component is destroyed with it"}));
}

}  // namespace

namespace {

// A destroyed object is freed with its subtree at the end of the frame, so the hierarchy around
// it is frozen: nothing live may be moved under it, nothing dead out of it.
TEST_F(LifecycleTest, ReparentingToOrFromADestroyedObjectIsRefused) {
    GameObject* dying = GameObject::Create("dying");
    GameObject* lone = GameObject::Create("lone");
    auto* counter = lone->AddComponent<Counter>();
    GameObject* branch = GameObject::Create("branch", &dying->transform());
    GameObject* leaf = GameObject::Create("leaf", &branch->transform());
    // branch is destroyed by its own call and also lies under dying, so the end of the frame meets
    // a doomed object inside another one. leaf is dead only through its ancestors.
    Destroy(branch);
    Destroy(dying);

    lone->transform().SetParent(&dying->transform());
    EXPECT_EQ(lone->transform().parent(), nullptr);
    leaf->transform().SetParent(nullptr);
    // A refused SetParent changes nothing: leaf stays under branch and goes with it, and lone
    // stays a root.
    EXPECT_EQ(leaf->transform().parent(), &branch->transform());
    EXPECT_EQ(Lines(LogLevel::Error), (std::vector<std::string>{"SetParent of 'lone': the new parent 'dying' is destroyed",
                                                                 "SetParent of 'leaf': the object is destroyed"}));
    RunFrames(2);
    EXPECT_EQ(counter->updates, 2) << "the refused object lives on";
    EXPECT_EQ(engine().Find("leaf"), nullptr);
}

}  // namespace

namespace {

// ---- many objects leaving at once -------------------------------------------------------------

std::vector<std::string> ChildNames(const Transform& t) {
    // Lists the children in sibling order, including those that are destroyed but still waiting
    // for the end of the frame.
    std::vector<std::string> names;
    for (const Transform* c : t.children()) names.push_back(c->gameObject().name);
    return names;
}

// Siblings destroyed in one frame, in any order and by either call, leave their list together;
// the others keep their order, and a later sibling destroyed alone leaves too.
TEST_F(LifecycleTest, SiblingsDestroyedInOneFrameLeaveTheOthersInOrder) {
    GameObject* parent = GameObject::Create("parent");
    std::vector<GameObject*> kids;
    for (const char* name : {"k0", "k1", "k2", "k3", "k4", "k5", "k6"}) {
        kids.push_back(GameObject::Create(name, &parent->transform()));
        kids.back()->AddComponent<Probe>();
    }
    // Gets Start out of the way, so that the trace below holds only updates and teardown.
    RunFrames(1);
    trace.clear();
    Destroy(kids[5]);
    Destroy(kids[0]);
    DestroyImmediate(kids[3]);
    Destroy(kids[2]);
    // Only k3 has left, through DestroyImmediate. The other three keep their places until the
    // frame ends.
    EXPECT_EQ(ChildNames(parent->transform()), (std::vector<std::string>{"k0", "k1", "k2", "k4", "k5", "k6"}));
    RunFrames(1);
    EXPECT_EQ(ChildNames(parent->transform()), (std::vector<std::string>{"k1", "k4", "k6"}));
    // k3 is torn down inside its call, then the survivors run their phases, then the waiting ones
    // go in the order of the Destroy calls, 5, 0, 2, and not in sibling order.
    EXPECT_EQ(trace, (std::vector<std::string>{"k3.OnDisable", "k3.OnDestroy", "k1.Update", "k4.Update", "k6.Update",
                                               "k1.LateUpdate", "k4.LateUpdate", "k6.LateUpdate", "k5.OnDisable",
                                               "k5.OnDestroy", "k0.OnDisable", "k0.OnDestroy", "k2.OnDisable",
                                               "k2.OnDestroy"}));
    // kids still holds all seven pointers, so index 4 is k4. Those of k0, k2, k3 and k5 now dangle
    // and must not be used.
    Destroy(kids[4]);
    RunFrames(1);
    EXPECT_EQ(ChildNames(parent->transform()), (std::vector<std::string>{"k1", "k6"}));
}

// Destroys its own object from its creation hook.
class SelfDestroyer : public Behaviour {
public:
    // Static because Awake can run inside AddComponent, before a caller has an instance to set up.
    // It keeps its value from test to test, so it must be set before each use.
    static inline bool immediate = false;

protected:
    void Awake() override {
        // The name is read before the object destroys itself; after DestroyImmediate it must not
        // be touched.
        gTrace->push_back(gameObject().name + ".Awake");
        if (immediate) DestroyImmediate(&gameObject());
        else Destroy(&gameObject());
    }
    void OnEnable() override { gTrace->push_back(gameObject().name + ".OnEnable"); }
    void Update() override { gTrace->push_back(gameObject().name + ".Update"); }
    void OnDestroy() override { gTrace->push_back(gameObject().name + ".OnDestroy"); }
};

struct SelfDestroyCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool immediate;
    bool inBatch;  // made inside a scene-building batch, whose end runs the creation hooks
};

// LifecycleTest already is a test fixture, so only the parameter interface is mixed in;
// TestWithParam would bring a second Test base.
class DestroyedByItsOwnAwake : public LifecycleTest, public ::testing::WithParamInterface<SelfDestroyCase> {};

TEST_P(DestroyedByItsOwnAwake, NeverUpdatesAndLeavesNoTrace) {
    SelfDestroyer::immediate = GetParam().immediate;
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("before", &parent->transform());
    if (GetParam().inBatch) engine().BeginBatch();
    // Sits between two siblings, so leaving the list must close a gap in the middle.
    GameObject* doomed = GameObject::Create("doomed", &parent->transform());
    GameObject::Create("after", &parent->transform());
    // Made before AddComponent, since outside a batch the object destroys itself inside that call
    // and the raw pointer can no longer be relied on.
    Ref<GameObject> ref(doomed);
    doomed->AddComponent<SelfDestroyer>();
    if (GetParam().inBatch) engine().EndBatch();
    EXPECT_FALSE(ref);
    RunFrames(2);
    EXPECT_EQ(ChildNames(parent->transform()), (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(engine().Find("doomed"), nullptr);
    // Neither OnEnable nor Update follows the Awake that destroyed the object, in all four cases.
    EXPECT_EQ(trace, (std::vector<std::string>{"doomed.Awake", "doomed.OnDestroy"}));
    EXPECT_TRUE(log().empty());
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, DestroyedByItsOwnAwake,
                         ::testing::Values(SelfDestroyCase{"Destroy", false, false},
                                           SelfDestroyCase{"DestroyImmediate", true, false},
                                           SelfDestroyCase{"DestroyInABatch", false, true},
                                           SelfDestroyCase{"DestroyImmediateInABatch", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
