/*
 * Drives scene loading, unloading and object survival through real frames, then checks the loaded
 * scene names, the objects found and the log. The fixture registers two builders, SceneA and
 * SceneB, and points a file-level trace pointer at its own vector, so components created inside a
 * builder can report their hooks without knowing the fixture. Most tests request a load and run a
 * frame, because requests are applied only at the end of a frame. Ref handles, which read null
 * once their target is destroyed, show which objects are gone.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// Points at the running fixture's vector, and is null when no SceneTest exists. The fixture owns
// the vector.
std::vector<std::string>* gTrace = nullptr;
// Drops the message when no fixture is listening, so a hook that runs after the fixture's
// destructor body writes nothing.
void Say(const std::string& s) {
    if (gTrace != nullptr) gTrace->push_back(s);
}

// Scene content: each looks for the other at creation.
class Thing : public Behaviour {
public:
    int value = 0;
};

// Its Awake can find the Thing only if the whole builder has run first, because SceneA creates the
// seeker before the object that carries the Thing.
class Seeker : public Behaviour {
public:
    Ref<Thing> foundInAwake;

protected:
    void Awake() override {
        foundInAwake = FindObjectOfType<Thing>();
        Say(gameObject().name + ".Awake");
    }
    void OnEnable() override { Say(gameObject().name + ".OnEnable"); }
};

// Reports all four lifecycle hooks with the object's name, so both creation and teardown order can
// be read from one list.
class Traced : public Behaviour {
protected:
    void Awake() override { Say(gameObject().name + ".Awake"); }
    void OnEnable() override { Say(gameObject().name + ".OnEnable"); }
    void OnDisable() override { Say(gameObject().name + ".OnDisable"); }
    void OnDestroy() override { Say(gameObject().name + ".OnDestroy"); }
};

// Survives loads and keeps a reference into the scene, the way a run-wide manager does.
class Keeper : public Behaviour {
public:
    int loads = 0;
    // A Ref and not a raw pointer, so it can be read after the scene it points into has been
    // destroyed.
    Ref<Thing> thing;
};

class SceneTest : public World {
protected:
    SceneTest() {
        gTrace = &trace;
        // Builders are registered once per process; re-registering replaces them.
        SceneManager::Register("SceneA", [] {
            // Must stay ahead of thingA: creating the seeker last would let its search succeed
            // even if Awake ran at once.
            GameObject::Create("seeker")->AddComponent<Seeker>();
            GameObject* t = GameObject::Create("thingA");
            t->AddComponent<Thing>()->value = 1;
            // Parented to thingA, so SceneA holds three objects but only two roots.
            GameObject::Create("child", &t->transform())->AddComponent<Traced>();
        });
        SceneManager::Register("SceneB", [] { GameObject::Create("thingB")->AddComponent<Thing>()->value = 2; });
    }
    // The vector is destroyed before the base class is torn down. Clearing the pointer here keeps
    // later hooks from writing into it.
    ~SceneTest() override { gTrace = nullptr; }

    // Lists names in index order, so one comparison checks the count, the names and their order.
    std::vector<std::string> SceneNames() {
        std::vector<std::string> out;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i).name());
        return out;
    }
    // Runs one frame, which is enough for a plain load to be applied. Raw pointers into the old
    // scenes are dead after a Single load returns.
    void Load(const char* name, LoadSceneMode mode = LoadSceneMode::Single) {
        SceneManager::LoadScene(name, mode);
        RunFrames(1);
    }

    std::vector<std::string> trace;
};

TEST_F(SceneTest, LoadSceneIsAppliedAtTheEndOfTheFrame) {
    // Asks for the load in Update and looks for the result in LateUpdate of the same frame, so an
    // immediate load would set the flag.
    struct Watcher : Behaviour {
        bool sawThingDuringFrame = false;
        void Update() override { SceneManager::LoadScene("SceneB"); }
        void LateUpdate() override { sawThingDuringFrame |= Engine::Current().Find("thingB") != nullptr; }
    };
    GameObject* w = GameObject::Create("watcher");
    // The Single load would otherwise destroy the watcher, and the test reads its flag afterwards.
    DontDestroyOnLoad(w);
    auto* watcher = w->AddComponent<Watcher>();
    RunFrames(1);
    EXPECT_FALSE(watcher->sawThingDuringFrame);
    EXPECT_NE(engine().Find("thingB"), nullptr) << "in place once the frame is over";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneB");
}

TEST_F(SceneTest, SceneBuildsEveryObjectBeforeAnyCreationHookAndRaisesSceneLoadedAfterThem) {
    // Writes into the same trace as the hooks, which makes its position relative to them
    // checkable.
    SceneManager::sceneLoaded().AddListener([&](Scene s, LoadSceneMode m) {
        Say("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
    });
    Load("SceneA");
    // Each object gets Awake and OnEnable as a pair, in creation order. thingA leaves no line
    // because Thing reports nothing.
    EXPECT_EQ(trace, (std::vector<std::string>{"seeker.Awake", "seeker.OnEnable", "child.Awake", "child.OnEnable",
                                               "loaded SceneA single"}));
    auto* seeker = FindObjectOfType<Seeker>();
    ASSERT_NE(seeker, nullptr);
    EXPECT_TRUE(seeker->foundInAwake) << "an Awake finds an object created later in the same builder";
    EXPECT_EQ(seeker->foundInAwake->value, 1);
    EXPECT_EQ(seeker->gameObject().scene(), SceneManager::GetActiveScene());
    // The roots are seeker and thingA; child is excluded because it has a parent.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 2u);
}

TEST_F(SceneTest, SingleReplacesTheLoadedScenesAndDestroysTheirObjects) {
    // Belongs to no registered scene, yet the first Single load must remove it too.
    GameObject* loose = GameObject::Create("made before any load");
    Ref<GameObject> looseRef(loose);
    Load("SceneA");
    EXPECT_FALSE(looseRef);
    Ref<Thing> a = FindObjectOfType<Thing>();
    // Discards the creation lines so that the next comparison holds only what the second load
    // causes.
    trace.clear();
    Load("SceneB");
    EXPECT_FALSE(a);
    EXPECT_EQ(trace, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneB"});
    EXPECT_EQ(FindObjectsOfType<Thing>(true).size(), 1u);
    EXPECT_EQ(FindObjectOfType<Thing>()->value, 2);
}

TEST_F(SceneTest, SingleKeepsObjectsMarkedToSurviveWithTheirState) {
    Load("SceneA");
    GameObject* k = GameObject::Create("keeper");
    GameObject* kChild = GameObject::Create("keeper child", &k->transform());
    // Reports its own destruction, so the trace can prove that the child survived along with its
    // root.
    kChild->AddComponent<Traced>();
    auto* keeper = k->AddComponent<Keeper>();
    keeper->loads = 5;
    keeper->thing = FindObjectOfType<Thing>();
    DontDestroyOnLoad(keeper);  // a component marks its object
    trace.clear();
    // Loads the same scene again, so the old Thing is replaced by a new one with an equal value.
    // The stored Ref must read null and not attach itself to the replacement.
    Load("SceneA");
    ASSERT_TRUE(Ref<Keeper>(keeper));
    EXPECT_EQ(keeper->loads, 5);
    EXPECT_NE(engine().Find("keeper child"), nullptr) << "children go with their root";
    EXPECT_FALSE(keeper->thing) << "its reference into the old scene reads null";
    Thing* again = FindObjectOfType<Thing>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->value, 1) << "the new scene's object is found again";
    // Marked objects report a scene of their own, which the list of loaded scenes leaves out.
    EXPECT_EQ(k->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneA"});
    // Counts one line instead of comparing the whole trace, because SceneA's own child also
    // reports its teardown here.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "keeper child.OnDestroy"), 0);
}

TEST_F(SceneTest, DontDestroyOnLoadOnAChildWarnsAndDoesNothing) {
    Load("SceneA");
    GameObject* child = engine().Find("child");
    ASSERT_NE(child, nullptr);
    // Taken before the load, since the raw child pointer can't be used once SceneB has replaced
    // the scene.
    Ref<GameObject> ref(child);
    DontDestroyOnLoad(child);
    // Comparing the whole list also requires that exactly one warning was logged.
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{
                  "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects."});
    EXPECT_EQ(child->scene().name(), "SceneA");
    Load("SceneB");
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, AdditiveKeepsTheLoadedScenes) {
    Load("SceneA");
    Ref<Thing> a = FindObjectOfType<Thing>();
    Load("SceneB", LoadSceneMode::Additive);
    EXPECT_TRUE(a);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"SceneA", "SceneB"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneA") << "an additive load leaves the active scene";
    // One Thing comes from each scene.
    EXPECT_EQ(FindObjectsOfType<Thing>().size(), 2u);
    EXPECT_EQ(SceneManager::GetSceneByName("SceneB").GetRootGameObjects().size(), 1u);
    // A later single load replaces both.
    Load("SceneB");
    // SceneB was already loaded, so the single load must drop that copy as well and leave one
    // entry, not two.
    EXPECT_FALSE(a);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneB"});
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndLeavesTheLoadedScenes) {
    Load("SceneA");
    Ref<Thing> a = FindObjectOfType<Thing>();
    // The helper still runs a frame, so this also shows that the failed request has no delayed
    // effect.
    Load("NoSuchScene");
    EXPECT_TRUE(a);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneA"});
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"Scene 'NoSuchScene' couldn't be loaded because it has not been registered"});
}

TEST_F(SceneTest, LoadAsyncOfAnUnknownSceneIsNullWithAnError) {
    // The null comes back from the call itself, before any frame, so a caller must check the
    // result before touching the operation.
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"Scene 'NoSuchScene' couldn't be loaded because it has not been registered"});
}

TEST_F(SceneTest, LoadAsyncProgressRisesOverFramesThenIsDone) {
    Load("SceneA");
    auto op = SceneManager::LoadSceneAsync("SceneB");
    int completed = 0;
    // isDone must already be true when listeners run, so a handler may rely on the new scene being
    // in place.
    op->completed.AddListener([&](AsyncOperation& o) {
        ++completed;
        EXPECT_TRUE(o.isDone);
    });
    EXPECT_EQ(op->progress, 0.f);
    EXPECT_FALSE(op->isDone);
    std::vector<float> seen;
    // The limit of ten frames keeps a load that never finishes from hanging the test; the
    // assertion after the loop then reports it.
    for (int i = 0; i < 10 && !op->isDone; ++i) {
        RunFrames(1);
        // Samples are kept only while the load is unfinished, so the final 1 never enters the list
        // and the 0.9 ceiling below can hold.
        if (!op->isDone) {
            seen.push_back(op->progress);
            EXPECT_EQ(engine().Find("thingB"), nullptr) << "not in place before it is done";
        }
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_NE(engine().Find("thingB"), nullptr);
    EXPECT_EQ(completed, 1);
    // Also guards front() and back() against an empty list and gives the rising check at least one
    // pair to compare.
    ASSERT_GE(seen.size(), 2u) << "the load takes more than one frame";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_GT(seen.front(), 0.f);
    EXPECT_LE(seen.back(), 0.9f);
}

TEST_F(SceneTest, LoadAsyncHeldByAllowSceneActivationStopsAtNinetyPercent) {
    Load("SceneA");
    auto op = SceneManager::LoadSceneAsync("SceneB");
    // Set before the first frame runs, so the load can't activate before the hold is in effect.
    op->allowSceneActivation = false;
    // Twice the frames the previous test allows a free load, so it is the flag and not a lack of
    // time that keeps it waiting.
    RunFrames(20);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine().Find("thingB"), nullptr);
    // The old scene stays whole while the new one is held back.
    EXPECT_NE(engine().Find("thingA"), nullptr);
    op->allowSceneActivation = true;
    // One frame after the release is enough to finish, since only activation was left.
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_NE(engine().Find("thingB"), nullptr);
    EXPECT_EQ(engine().Find("thingA"), nullptr);
}

TEST_F(SceneTest, LoadRequestedDuringALoadWaitsForTheNextFrame) {
    SceneManager::Register("Chained", [] {
        // Its Awake runs while Chained is being put in place, so the request arrives in the middle
        // of a load.
        struct Chainer : Behaviour {
            void Awake() override { SceneManager::LoadScene("SceneB"); }
        };
        GameObject::Create("chainer")->AddComponent<Chainer>();
    });
    Load("Chained");
    // Chained must be seen as the loaded scene for one frame; applying the nested request at once
    // would already show SceneB.
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Chained"});
    RunFrames(1);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneB"});
}

TEST_F(SceneTest, StartOfALoadedSceneRunsOnTheNextFrame) {
    struct Starter : Behaviour {
        // Stays -1 until Start runs, which no real frame number equals.
        int startedAt = -1;
        void Start() override { startedAt = Time::frameCount(); }
    };
    SceneManager::Register("WithStart", [] { GameObject::Create("starter")->AddComponent<Starter>(); });
    Load("WithStart");
    auto* s = FindObjectOfType<Starter>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->startedAt, -1);
    RunFrames(1);
    // The load used frame 1 and was applied at its end, so the first Start falls in frame 2.
    EXPECT_EQ(s->startedAt, 2);
}

TEST_F(SceneTest, UnloadSceneAsyncRemovesOneScene) {
    Load("SceneA");
    Load("SceneB", LoadSceneMode::Additive);
    int unloaded = 0;
    SceneManager::sceneUnloaded().AddListener([&](Scene) { ++unloaded; });
    auto op = SceneManager::UnloadSceneAsync("SceneB");
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneA"});
    EXPECT_EQ(engine().Find("thingB"), nullptr);
    // SceneB is already gone, so this second request must log an error. The comparison below
    // expects one error in total, so the first unload logged none.
    SceneManager::UnloadSceneAsync("SceneB");
    RunFrames(1);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Scene 'SceneB' cannot be unloaded: it is not loaded"});
}

}  // namespace

namespace {

// A destroy hook that reaches for a singleton recreates it while its scene goes away.
TEST_F(SceneTest, ObjectsCreatedWhileASceneUnloadsGoWithIt) {
    // The value 99 differs from SceneB's 2, so a leftover ghost would be recognised by its value.
    struct Recreator : Behaviour {
        void OnDestroy() override { GameObject::Create("ghost")->AddComponent<Thing>()->value = 99; }
    };
    SceneManager::Register("Haunted", [] { GameObject::Create("recreator")->AddComponent<Recreator>(); });
    // Covers a second moment of creation: the unload notification, as opposed to a destroy hook.
    SceneManager::sceneUnloaded().AddListener([&](Scene s) {
        if (s.name() == "Haunted") GameObject::Create("listener ghost");
    });
    Load("Haunted");
    Load("SceneB");
    EXPECT_EQ(engine().Find("ghost"), nullptr);
    EXPECT_EQ(engine().Find("listener ghost"), nullptr);
    // Checked first because the next line dereferences the search result.
    ASSERT_EQ(FindObjectsOfType<Thing>(true).size(), 1u);
    EXPECT_EQ(FindObjectOfType<Thing>()->value, 2) << "the new scene's object, not a leftover";
    // Two objects were created during the unload, but the warning is given once for the scene.
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"Objects created while scene 'Haunted' was being unloaded were destroyed with it"});
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneB"});

    // The same from a scene that is not the active one.
    Load("Haunted", LoadSceneMode::Additive);
    ASSERT_NE(SceneManager::GetActiveScene().name(), "Haunted");
    // Removes the first pass's warning, so the count of one below belongs to the second unload
    // alone.
    ClearLog();
    Load("SceneA");
    EXPECT_EQ(engine().Find("ghost"), nullptr);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"SceneA"});
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 1u);
}

}  // namespace
