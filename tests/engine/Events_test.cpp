/*
 * Checks how a Callback keeps, orders and drops its listeners, and how GameEvent assets offer the
 * same subscription behaviour, also when loaded from JSON. The tests subscribe lambdas that write
 * to local variables, invoke the list and compare what was recorded. The recurring rules are that
 * one invocation works on the listeners present when it starts, and that an owned listener falls
 * silent once its owner is destroyed. Destruction takes full effect at the end of a frame, so the
 * tests step frames where that difference matters.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/events/Callback.h"
#include "engine/events/GameEvent.h"
#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// Has no behaviour of its own; it serves as an owner whose destruction ends the listeners tied to
// it.
class Listener : public Behaviour {};

using EventsTest = World;

TEST_F(EventsTest, ListenersRunInSubscriptionOrderWithTheArguments) {
    Callback<int, std::string> cb;
    std::vector<std::string> calls;
    // The letter marks the listener and the rest its arguments, so comparing one vector checks
    // order and values together: Invoke(1, "x") gives "a1x", then "b1x".
    cb.AddListener([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    cb.AddListener([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    cb.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
    EXPECT_EQ(cb.GetListenerCount(), 2u);
}

TEST_F(EventsTest, ListenerAddedDuringInvokeRunsFromTheNextOne) {
    Callback<> cb;
    std::vector<std::string> calls;
    bool added = false;
    cb.AddListener([&] {
        calls.push_back("first");
        // Keeps the second Invoke from subscribing yet another listener.
        if (!added) {
            added = true;
            // Grows the list while Invoke is still going through it, so the new entry must neither
            // run in this pass nor disturb it.
            cb.AddListener([&] { calls.push_back("late"); });
        }
    });
    cb.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    cb.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(EventsTest, RemoveListenerAndRemoveAll) {
    Callback<int> cb;
    std::vector<int> calls;
    ListenerId a = cb.AddListener([&](int n) { calls.push_back(n); });
    ListenerId b = cb.AddListener([&](int n) { calls.push_back(10 * n); });
    EXPECT_TRUE(a);
    EXPECT_NE(a, b);
    cb.RemoveListener(a);
    // Removing an id a second time, or a default id, must do nothing; in particular it must not
    // take b out.
    cb.RemoveListener(a);
    cb.RemoveListener(ListenerId{});
    cb.Invoke(2);
    // Only the second listener is left, so 2 arrives as 10 * 2 = 20.
    EXPECT_EQ(calls, std::vector<int>{20});
    cb.RemoveAllListeners();
    cb.Invoke(3);
    EXPECT_EQ(calls, std::vector<int>{20});
    EXPECT_EQ(cb.GetListenerCount(), 0u);
}

TEST_F(EventsTest, ListenerOfADestroyedOwnerIsNeverCalled) {
    Callback<> cb;
    auto* owner = GameObject::Create("owner")->AddComponent<Listener>();
    int calls = 0;
    cb.AddListener(owner, [&] { ++calls; });
    cb.Invoke();
    Destroy(owner);  // not freed before the end of the frame, but already gone for listeners
    // No frame has ended yet, so this covers an owner that is marked as destroyed but still in
    // memory.
    cb.Invoke();
    RunFrames(1);
    // The owner has been freed by now, so the list must be able to tell that without relying on
    // the object.
    cb.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cb.GetListenerCount(), 0u) << "dropped from the list";
}

TEST_F(EventsTest, OwnerDestroyedByAnEarlierListenerOfTheSameInvokeIsSkipped) {
    Callback<> cb;
    GameObject* go = GameObject::Create("victim");
    auto* owner = go->AddComponent<Listener>();
    int calls = 0;
    // Has to be subscribed before the owned listener: the owner is alive when Invoke starts and
    // gone when its turn comes, so a check made once at the start would not be enough.
    cb.AddListener([&] { Destroy(go); });  // its object, so its components too
    cb.AddListener(owner, [&] { ++calls; });
    cb.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST_F(EventsTest, RemoveListenersOfAnOwner) {
    Callback<> cb;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    std::vector<std::string> calls;
    cb.AddListener(a, [&] { calls.push_back("a1"); });
    cb.AddListener(b, [&] { calls.push_back("b"); });
    // The two listeners of a surround the one of b, so removal has to find both and leave the one
    // between them.
    cb.AddListener(a, [&] { calls.push_back("a2"); });
    cb.RemoveListeners(a);
    cb.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(EventsTest, ExceptionInAListenerIsLoggedAndTheOthersStillRun) {
    Callback<> cb;
    auto* owner = GameObject::Create("thrower")->AddComponent<Listener>();
    std::vector<std::string> calls;
    cb.AddListener([&] { calls.push_back("before"); });
    // The two throwing listeners stand between the recording ones, so "after" is reached only if
    // each exception is caught separately.
    cb.AddListener(owner, [] { throw std::runtime_error("listener broke"); });
    cb.AddListener([] { throw std::logic_error("plain broke"); });
    cb.AddListener([&] { calls.push_back("after"); });
    cb.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    // With an owner the message names its game object; without one that part is left out.
    EXPECT_EQ(Lines(LogLevel::Error), (std::vector<std::string>{"Exception in listener of 'thrower': listener broke",
                                                                 "Exception in listener: plain broke"}));
}

TEST_F(EventsTest, AListenerAddedFirstRunsBeforeEveryEarlierOneAndANamedListSaysItsName) {
    Callback<> cb("alarm");
    auto* owner = GameObject::Create("bell")->AddComponent<Listener>();
    std::vector<std::string> calls;
    cb.AddListener([&] { calls.push_back("plain"); });
    const ListenerId first = cb.AddListenerFirst(owner, [&] { calls.push_back("first"); });
    // Takes the front place from the previous AddListenerFirst, giving newest, first, plain. A
    // null owner means the listener belongs to nobody, and it records itself before throwing, so
    // both the call and the log line can be checked.
    cb.AddListenerFirst(nullptr, [&] { calls.push_back("newest"); throw std::runtime_error("rang"); });
    cb.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"newest", "first", "plain"}));
    // The name given to the constructor stands where an unnamed list says "listener".
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Exception in alarm: rang"});

    EXPECT_TRUE(cb.Contains(first));
    // Contains is asked right after this, with no Invoke or frame between, so the answer cannot
    // depend on a later cleanup.
    Destroy(owner);
    EXPECT_FALSE(cb.Contains(first)) << "a listener of a destroyed owner is no longer held";
    cb.RemoveAllListeners();
    EXPECT_FALSE(cb.Contains(ListenerId{1}));
}

TEST_F(EventsTest, RaiseDuringRaiseUsesItsOwnSnapshot) {
    Callback<int> cb;
    std::vector<int> calls;
    cb.AddListener([&](int n) {
        calls.push_back(n);
        // The test on n ends the recursion. Invoke(1) records 1, the nested Invoke(2) runs both
        // listeners for 2 and 20, and then the outer pass goes on with 10 * 1 = 10.
        if (n == 1) cb.Invoke(2);
    });
    cb.AddListener([&](int n) { calls.push_back(10 * n); });
    cb.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 20, 10}));
}

TEST_F(EventsTest, GameEventWithoutAValue) {
    auto* ev = CreateAsset<GameEvent<>>();
    auto* owner = GameObject::Create("hud")->AddComponent<Listener>();
    std::vector<std::string> calls;
    ev->AddListener(owner, [&] { calls.push_back("hud"); });
    ListenerId plain = ev->AddListener([&] { calls.push_back("plain"); });
    ev->Raise();
    ev->RemoveListener(plain);
    // Destroys the whole object rather than the component; the component's subscription must end
    // with it.
    Destroy(&owner->gameObject());
    ev->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"hud", "plain"}));
    EXPECT_EQ(ev->ListenerCount(), 0u);
}

TEST_F(EventsTest, GameEventWithAValue) {
    auto* ev = CreateAsset<GameEvent<int>>();
    std::vector<int> got;
    ev->AddListener([&](int v) { got.push_back(v); });
    ev->AddListener([&](int v) {
        got.push_back(-v);
        // Each Raise adds one more listener for later ones. Raise(3) therefore gives 3 and -3,
        // while Raise(4) also reaches the listener added before it, giving 100 + 4 = 104, but not
        // the one it adds itself.
        ev->AddListener([&](int w) { got.push_back(100 + w); });
    });
    ev->Raise(3);
    EXPECT_EQ(got, (std::vector<int>{3, -3}));
    got.clear();
    ev->Raise(4);
    EXPECT_EQ(got, (std::vector<int>{4, -4, 104}));
}

// Two loaders of one path share one event: what one side raises, the other hears.
TEST_F(EventsTest, AnEventAssetLoadedByPathIsSharedAndAMalformedOneIsRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("gorran-events-" + std::to_string(::getpid()));
    fs::create_directories(root / "Events");
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // anything loads the file.
    std::ofstream(root / "Events/Play.json") << R"({"description": "a run starts"})";
    std::ofstream(root / "Events/Tint.json") << "{}";
    std::ofstream(root / "Events/Bad.json") << R"({"listeners": 3})";
    // Must come before the loads: "Events/Play" is looked up under this root, without the .json
    // ending.
    engine().assets().SetRoot(root);

    Ref<GameEvent<>> a = Resources::Load<GameEvent<>>("Events/Play");
    Ref<GameEvent<>> b = Resources::Load<GameEvent<>>("Events/Play");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.Get(), b.Get());
    int heard = 0;
    // Subscribes through one reference and raises through the other, which works only if both lead
    // to the same event.
    b->AddListener([&] { ++heard; });
    a->Raise();
    EXPECT_EQ(heard, 1);
    Ref<GameEvent<Color>> tint = Resources::Load<GameEvent<Color>>("Events/Tint");
    EXPECT_TRUE(tint);

    EXPECT_FALSE(Resources::Load<GameEvent<>>("Events/Bad"));
    const auto errors = Lines(LogLevel::Error);
    // Exactly one error also shows that the valid files, even the one holding an empty object,
    // loaded without complaint.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("listeners"), std::string::npos) << errors[0];
    // With an error code, a failed removal does not throw and so cannot fail the test.
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
