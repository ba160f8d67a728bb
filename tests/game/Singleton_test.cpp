/*
 * Checks how a singleton component is found, kept and replaced. Instance() searches for an active
 * object when it holds none, logs a line when the search fails, and otherwise keeps what it found
 * until that is destroyed. The tests also cover the two ways around this lookup: a one-time action
 * that runs when the next instance is created, and setting the instance by hand.
 */
#include "game/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/World.h"

using eng::LogLevel;
using eng::test::World;

// Global, as the game's singletons are: the log line shows the plain class name.
class Lantern : public Singleton<Lantern> {};

namespace probe {
// Lives in a namespace so that the logged name can be checked with its qualifier.
class Beacon : public Singleton<Beacon> {};
}  // namespace probe

namespace {

Lantern* MakeLantern(const char* name) { return eng::GameObject::Create(name)->AddComponent<Lantern>(); }

// Counts Info lines whose whole text matches; each comparison adds 0 or 1.
int CountLines(const World& w, const std::string& text) {
    int n = 0;
    for (const auto& line : w.log()) n += line.level == LogLevel::Info && line.text == text;
    return n;
}

using SingletonTest = World;

TEST_F(SingletonTest, MissingObjectLogsAtEveryAccessAndIsFoundOnceAdded) {
    EXPECT_EQ(Lantern::Instance(), nullptr);
    // A failed lookup is not remembered: the second access searches and logs again, hence two
    // lines.
    EXPECT_EQ(Lantern::Instance(), nullptr);
    EXPECT_EQ(CountLines(*this, "Turn on the Lantern!"), 2);

    Lantern* added = MakeLantern("lantern");
    EXPECT_EQ(Lantern::Instance(), added);
    EXPECT_EQ(CountLines(*this, "Turn on the Lantern!"), 2) << "a successful lookup logs nothing";
}

TEST_F(SingletonTest, KeepsTheFirstFoundUntilItIsDestroyed) {
    Lantern* first = MakeLantern("first");
    Lantern* second = MakeLantern("second");
    EXPECT_EQ(Lantern::Instance(), first);
    RunFrames(1);
    EXPECT_EQ(Lantern::Instance(), first);

    eng::Destroy(&first->gameObject());
    // No frame has run since the Destroy, so the lookup must already pass over the dying object
    // and move on to the second.
    EXPECT_EQ(Lantern::Instance(), second) << "a destroyed instance reads null at once";
    RunFrames(1);
    EXPECT_EQ(Lantern::Instance(), second);
}

TEST_F(SingletonTest, InactiveObjectsAreNotFound) {
    Lantern* hidden = MakeLantern("hidden");
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(Lantern::Instance(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Info, "Turn on the Lantern!"));
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(Lantern::Instance(), hidden);
}

TEST_F(SingletonTest, AfterASceneReloadTheNewSceneObjectIsFound) {
    eng::SceneManager::Register("SingletonTest.Main", [] { MakeLantern("scene lantern"); });
    eng::SceneManager::LoadScene("SingletonTest.Main");
    RunFrames(1);
    // A Ref rather than a plain pointer, because it reads as null once its object is gone, which
    // is checked after the reload.
    eng::Ref<Lantern> before = Lantern::Instance();
    ASSERT_TRUE(before);

    eng::SceneManager::LoadScene("SingletonTest.Main");
    RunFrames(1);
    EXPECT_FALSE(before);
    Lantern* after = Lantern::Instance();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->IsAlive());
}

TEST_F(SingletonTest, TheFullNameIncludesTheNamespace) {
    EXPECT_EQ(probe::Beacon::Instance(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Info, "Turn on the probe::Beacon!"));
}

TEST_F(SingletonTest, PromiseActionRunsAtTheNextCreationOnly) {
    int runs = 0;
    Lantern::promiseAction() = [&] { ++runs; };
    // The action runs while the component is being added, so no frame is needed before the check.
    // It is cleared afterwards, and the second lantern finds nothing to run.
    MakeLantern("a");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Lantern::promiseAction());
    MakeLantern("b");
    EXPECT_EQ(runs, 1);
}

TEST_F(SingletonTest, PromiseActionIsClearedEvenWhenItThrows) {
    // The action is static and outlives the test, so one left behind by the exception would run
    // again at the next creation.
    Lantern::promiseAction() = [] { throw std::runtime_error("promise failed"); };
    MakeLantern("a");  // the engine's boundary logs the exception
    EXPECT_FALSE(Lantern::promiseAction());
}

TEST_F(SingletonTest, SetInstanceBrutelySkipsTheLookup) {
    Lantern* found = MakeLantern("found");
    Lantern* forced = MakeLantern("forced");
    // An inactive object cannot be found by the search, so getting it back proves that the set
    // instance was used directly.
    forced->gameObject().SetActive(false);
    Lantern::SetInstanceBrutely(forced);
    EXPECT_EQ(Lantern::Instance(), forced);
    // Null clears the held instance, and the next access searches again and finds the active
    // lantern.
    Lantern::SetInstanceBrutely(nullptr);
    EXPECT_EQ(Lantern::Instance(), found);
}

}  // namespace
