// The kit's foundations: the component singleton, the routine host, the state machine and the
// kit's own game event.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "runner/core/AbstractSingleton.h"
#include "runner/core/GameEvent.h"
#include "runner/core/RoutineHost.h"
#include "runner/core/StateMachine.h"
#include "tests/support/World.h"

namespace {

using Lanekit::Core::AbstractSingleton;
using Lanekit::Core::Link;
using Lanekit::Core::PauseState;
using Lanekit::Core::State;
using Lanekit::Core::StateMachine;
using eng::test::World;

// The class passes itself as the template argument, so Widget::Instance() hands back a Widget
// pointer without a cast. An empty body is enough: finding, making and keeping the object all come
// from the base.
class Widget : public AbstractSingleton<Widget> {};

using KitSingleton = World;

TEST_F(KitSingleton, InstanceMakesOneObjectNamedAfterTheClassAndKeepsIt) {
    Widget* first = Widget::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "Widget");
    EXPECT_EQ(Widget::Instance(), first);
    // A count of 1 after two Instance() calls shows that the second call handed back the first
    // component instead of making another object.
    EXPECT_EQ(eng::FindObjectsOfType<Widget>().size(), 1u);
}

TEST_F(KitSingleton, ASecondObjectDestroysItselfAndTheFirstStays) {
    eng::GameObject* a = eng::GameObject::Create("A");
    Widget* first = a->AddComponent<Widget>();
    eng::GameObject* b = eng::GameObject::Create("B");
    b->AddComponent<Widget>();
    // The second object is looked for one frame later, as after each eng::Destroy in these tests.
    // The checks then expect A alive, B gone and Instance() still on A's component.
    RunFrames(1);
    EXPECT_TRUE(static_cast<bool>(eng::Ref<eng::GameObject>(a)));
    EXPECT_EQ(engine().Find("B"), nullptr);
    EXPECT_EQ(Widget::Instance(), first);
}

TEST_F(KitSingleton, AfterTheStoredObjectIsGoneInstanceFindsTheNextOne) {
    eng::GameObject* a = eng::GameObject::Create("A");
    a->AddComponent<Widget>();
    // Asserted before the destruction: unless A's component is the stored one, the rest would not
    // show that a lost instance is replaced.
    ASSERT_EQ(&Widget::Instance()->gameObject(), a);
    eng::Destroy(a);
    RunFrames(1);
    // C is made after A has gone. Made earlier, it would be a second object beside a living first
    // one and would destroy itself, as in the test above.
    eng::GameObject* c = eng::GameObject::Create("C");
    Widget* next = c->AddComponent<Widget>();
    EXPECT_EQ(Widget::Instance(), next);
}

// A state that writes what happens to it.
class Traced : public Lanekit::Core::AbstractState {
public:
    // The name is taken over by value, but the trace is kept by reference, so the vector has to
    // outlive the state. The tests declare the trace first, and locals are destroyed in reverse
    // order.
    Traced(std::string name, std::vector<std::string>& trace) : name_(std::move(name)), trace_(trace) {}
    void Enter() override { trace_.push_back(name_ + " enter"); }
    void Execute() override { trace_.push_back(name_ + " execute"); }
    void Exit() override { trace_.push_back(name_ + " exit"); }

private:
    std::string name_;
    std::vector<std::string>& trace_;
};

using Machine = World;

TEST_F(Machine, RunEntersAndExecutesOnceBeforeTheFirstFrame) {
    std::vector<std::string> trace;
    Traced a("a", trace);
    StateMachine m;
    // Run calls Enter and Execute itself, before it returns, so the trace holds both entries
    // although no frame has passed.
    m.Run(&a);
    EXPECT_EQ(trace, (std::vector<std::string>{"a enter", "a execute"}));
    EXPECT_TRUE(m.IsRunning());
    RunFrames(5);
    EXPECT_EQ(trace.size(), 2u) << "a state without links stays current and is not entered again";
    EXPECT_NE(engine().Find(Lanekit::Core::RoutineHost::kObjectName), nullptr);
}

TEST_F(Machine, MovesOnePerFrameInTheOrderExitDisableEnterEnable) {
    std::vector<std::string> trace;
    Traced a("a", trace), b("b", trace), c("c", trace), d("d", trace);
    // toD exists to compete with toB: both hang on a, and the machine must take the one added
    // first, so d never shows up in the trace.
    Link toB(&b), toC(&c), toD(&d);
    a.AddLink(&toB);
    a.AddLink(&toD);  // both validate: the first added wins
    a.AddLink(&toB);  // listed once
    b.AddLink(&toC);
    StateMachine m;
    m.Run(&a);
    m.Run();  // no second loop
    // The loop's first step runs inside Run: a's links are asked at once, b's from the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"a enter", "a execute", "a exit", "b enter", "b execute"}));
    EXPECT_EQ(m.CurrentState(), &b);
    // This frame asks b's link and moves on to c. c has no links, so the three frames after it
    // change nothing and "c execute" stays the last entry.
    RunFrames(1);
    EXPECT_EQ(m.CurrentState(), &c);
    RunFrames(3);
    EXPECT_EQ(m.CurrentState(), &c);
    EXPECT_EQ(trace.back(), "c execute");
}

TEST_F(Machine, ALinkBackToItselfReentersTheStateEachFrame) {
    std::vector<std::string> trace;
    Traced a("a", trace);
    Link self(&a);
    a.AddLink(&self);
    StateMachine m;
    m.Run(&a);
    // The size is read after Run because the loop's first step already follows the self link
    // there. From then on each frame adds exit, enter and execute, so two frames add 2 x 3 = 6
    // entries.
    const size_t afterRun = trace.size();
    RunFrames(2);
    EXPECT_EQ(trace.size(), afterRun + 6) << "one exit and entry per frame";
    EXPECT_EQ((std::vector<std::string>(trace.end() - 3, trace.end())), (std::vector<std::string>{"a exit", "a enter", "a execute"}));
}

TEST_F(Machine, RemovingLinksAndTheErrorsOfAnEmptyMachine) {
    std::vector<std::string> trace;
    Traced a("a", trace), b("b", trace);
    // Both links lead to b but are separate objects. Removing other leaves toB listed, so a link
    // is matched by its own identity and not by its target.
    Link toB(&b), other(&b);
    a.AddLink(&toB);
    a.RemoveLink(&other);  // not listed: nothing changes
    Lanekit::Core::IState* next = nullptr;
    EXPECT_TRUE(a.ValidateLinks(next));
    EXPECT_EQ(next, &b);
    a.RemoveAllLinks();
    // next still holds b from the call before. A failed validation has to set it back to null, or
    // a caller could follow a stale target.
    EXPECT_FALSE(a.ValidateLinks(next));
    EXPECT_EQ(next, nullptr);

    StateMachine m;
    EXPECT_THROW(m.SetCurrentState(nullptr), std::invalid_argument);
    // A try block is used instead of EXPECT_THROW because the message is checked as well as the
    // type. FAIL() covers the path on which Skip returns normally.
    try {
        m.Skip();
        FAIL() << "Skip without a state must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CurrentState is null!");
    }
}

TEST_F(Machine, APauseStateStopsTimeBeforeItsActionAndGivesItBackWhenLeft) {
    // Starts at -1, which is neither the stopped scale 0 nor the normal scale 1. Reading 0
    // afterwards proves that the action ran, and that time had already stopped when it did.
    float scaleInAction = -1.f;
    PauseState pause([&] { scaleInAction = eng::Time::timeScale(); });
    pause.SetName("ignored");
    EXPECT_EQ(pause.Name(), "PauseState");
    State after;
    Link leave(&after);
    StateMachine m;
    m.Run(&pause);
    EXPECT_EQ(scaleInAction, 0.f);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    // The link is added after Run on purpose. Run asks the links of its first state at once, so a
    // link set earlier would leave the pause before the stopped time could be checked.
    pause.AddLink(&leave);
    // The machine moves on in this frame although the time scale is 0, so its loop must not wait
    // on scaled time; otherwise a pause could never be left.
    RunFrames(1);
    EXPECT_EQ(m.CurrentState(), &after);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

// Stopping exits the entered state and clears the lock: a stopped pause gives time back, and a
// later Run enters its state.
TEST_F(Machine, StopExitsTheEnteredStateSoThatALaterRunEntersTheNext) {
    PauseState pause;
    StateMachine m;
    m.Run(&pause);
    ASSERT_EQ(eng::Time::timeScale(), 0.f);
    // Stop has to run the pause's Exit, since that is what gives time back. It also clears the
    // current state, so the next Run starts from the state it is given.
    m.Stop();
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(m.IsRunning());
    EXPECT_EQ(m.CurrentState(), nullptr);

    std::vector<std::string> trace;
    Traced other("other", trace);
    m.Run(&other);
    EXPECT_EQ(trace, (std::vector<std::string>{"other enter", "other execute"}));
    EXPECT_TRUE(m.IsRunning());
    m.Stop();
    m.Stop();  // a stopped machine: nothing
    EXPECT_EQ(trace.back(), "other exit");
    // Enter, execute and exit make three entries. A fourth would mean that the second Stop had
    // called Exit again.
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(Machine, AMachineDestroyedWhileRunningLeavesNoLoopBehind) {
    std::vector<std::string> trace;
    Traced a("a", trace), b("b", trace);
    Link toB(&b);
    {
        StateMachine m;
        m.Run(&a);
    }
    // The link is added once the machine is gone. A loop that survived it would now find a valid
    // link and write "a exit" and "b enter" during the next frames.
    a.AddLink(&toB);
    RunFrames(3);
    // There is no "a exit" here: destroying a running machine ends its loop without calling Exit
    // on the current state, unlike Stop.
    EXPECT_EQ(trace, (std::vector<std::string>{"a enter", "a execute"}));
}

// The kit's event calls its listeners from the last added to the first, then resets.
class CountedEvent : public Lanekit::Core::AbstractGameEvent {
public:
    // A pointer rather than a reference, because CreateAsset builds the event without arguments.
    // It must be set before the first Raise, as Reset writes through it unchecked.
    std::vector<std::string>* trace = nullptr;

protected:
    void Reset() override { trace->push_back("reset"); }
};

class Named : public Lanekit::Core::IGameEventListener {
public:
    Named(std::string name, std::vector<std::string>& trace) : name_(std::move(name)), trace_(trace) {}
    void OnEventRaised() override { trace_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& trace_;
};

// Both a component and a listener, so that a listener's life can end with its game object while
// the event still has it listed.
class HeardBy : public eng::Behaviour, public Lanekit::Core::IGameEventListener {
public:
    int heard = 0;
    void OnEventRaised() override { ++heard; }
};

using KitEvent = World;

TEST_F(KitEvent, ListenersAreCalledLastFirstThenTheEventResets) {
    std::vector<std::string> trace;
    auto* event = eng::CreateAsset<CountedEvent>();
    event->trace = &trace;
    Named a("a", trace), b("b", trace), c("c", trace);
    event->AddListener(&a);
    event->AddListener(&b);
    event->AddListener(&a);  // listed once
    event->AddListener(&c);
    event->RemoveListener(&c);
    event->Raise();
    // The list is a, b when the event is raised: the second add of a is ignored and c has been
    // removed. Calling from the back gives b, a. Had the repeated add moved a to the end, the
    // order would be a, b.
    EXPECT_EQ(trace, (std::vector<std::string>{"b", "a", "reset"}));
}

TEST_F(KitEvent, ADestroyedComponentIsNotCalledAgain) {
    std::vector<std::string> trace;
    auto* event = eng::CreateAsset<CountedEvent>();
    event->trace = &trace;
    eng::GameObject* go = eng::GameObject::Create("listener");
    auto* heard = go->AddComponent<HeardBy>();
    event->AddListener(heard);
    event->Raise();
    EXPECT_EQ(heard->heard, 1);
    eng::Destroy(go);
    RunFrames(1);
    event->Raise();
    // The destroyed component was never removed by hand, so the event itself has to drop it. The
    // second "reset" shows that a raise without listeners still ends in Reset.
    EXPECT_EQ(event->ListenerCount(), 0u);
    EXPECT_EQ(trace, (std::vector<std::string>{"reset", "reset"}));
}

TEST_F(KitEvent, AListenerAddedAgainAfterRemovalIsCalledFirstAndAThrowingOneSparesTheRest) {
    struct Thrower : Lanekit::Core::IGameEventListener {
        void OnEventRaised() override { throw std::runtime_error("kit listener broke"); }
    };
    std::vector<std::string> trace;
    auto* event = eng::CreateAsset<CountedEvent>();
    event->trace = &trace;
    Named a("a", trace), b("b", trace);
    Thrower thrower;
    event->AddListener(&a);
    event->AddListener(&thrower);
    event->AddListener(&b);
    // The list goes from a, thrower, b to thrower, b and then to thrower, b, a. Raise therefore
    // calls a, b and the thrower in that order, and Reset still follows the exception.
    event->RemoveListener(&a);
    event->AddListener(&a);
    EXPECT_EQ(event->ListenerCount(), 3u);
    event->Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "reset"}));
    EXPECT_EQ(Lines(eng::LogLevel::Error), std::vector<std::string>{"Exception in game event listener: kit listener broke"});
}

TEST_F(KitEvent, AComponentIsListedOnceAndCanBeRemovedAndAddedAgain) {
    std::vector<std::string> trace;
    auto* event = eng::CreateAsset<CountedEvent>();
    event->trace = &trace;
    auto* heard = eng::GameObject::Create("listener")->AddComponent<HeardBy>();
    event->AddListener(heard);
    event->AddListener(heard);  // listed once
    EXPECT_EQ(event->ListenerCount(), 1u);
    // One removal undoes both adds, because the second add was not listed. The raise that follows
    // must leave heard at 0.
    event->RemoveListener(heard);
    event->Raise();
    EXPECT_EQ(heard->heard, 0);
    event->AddListener(heard);
    event->Raise();
    EXPECT_EQ(heard->heard, 1);
}

TEST_F(KitEvent, AGenericListenerRunsItsHandlerWhenSet) {
    Lanekit::Core::GenericGameEventListener listener;
    listener.OnEventRaised();  // no handler: nothing
    int calls = 0;
    // The handler can be set at any time after construction. The earlier raise came without one
    // and is not made up for, so the count ends at 1.
    listener.EventHandler = [&] { ++calls; };
    listener.OnEventRaised();
    EXPECT_EQ(calls, 1);
}

}  // namespace
