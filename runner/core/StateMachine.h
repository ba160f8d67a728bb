#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

// A link-driven state machine: each frame the current state's links are asked, in the order
// they were added, whether to move on; the first that says yes names the next state. The
// machine owns neither its states nor their links: whoever builds them keeps them alive while
// the machine may name them.
namespace Lanekit::Core {

class IState;

class ILink {
public:
    virtual ~ILink() = default;
    // True when the machine should move on, with the state to move to.
    virtual bool Validate(IState*& nextState) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    virtual void AddLink(ILink* link) = 0;
    virtual void RemoveLink(ILink* link) = 0;
    virtual void RemoveAllLinks() = 0;
    // The first link (in order of addition) that validates gives the next state; false with an
    // empty state when none does.
    virtual bool ValidateLinks(IState*& nextState) = 0;
    virtual void EnableLinks() = 0;
    virtual void DisableLinks() = 0;
};

class AbstractState : public IState {
public:
    [[nodiscard]] virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    void Enter() override {}
    void Execute() override = 0;
    void Exit() override {}
    // Once: a link already listed is not added again.
    void AddLink(ILink* link) override;
    void RemoveLink(ILink* link) override;
    void RemoveAllLinks() override;
    bool ValidateLinks(IState*& nextState) override;
    void EnableLinks() final;
    void DisableLinks() final;

protected:
    std::vector<ILink*> m_Links;

private:
    std::string name_;
};

// A state that runs an action each time it is entered.
class State : public AbstractState {
public:
    explicit State(std::function<void()> onExecute = {}) : m_OnExecute(std::move(onExecute)) {}
    void Execute() override {
        if (m_OnExecute) m_OnExecute();
    }

private:
    std::function<void()> m_OnExecute;
};

// A state that stops game time while it is current: entering sets the time scale to 0 (then
// runs the pause action), leaving sets it back to 1. Its name is always "PauseState".
class PauseState : public AbstractState {
public:
    explicit PauseState(std::function<void()> onPause = {}) : m_OnPause(std::move(onPause)) {}
    [[nodiscard]] const std::string& Name() const override;
    void Enter() override;
    void Execute() override {}
    void Exit() override;

private:
    std::function<void()> m_OnPause;
};

// A link that always lets the machine move on, to its one next state.
class Link : public ILink {
public:
    explicit Link(IState* nextState) : m_NextState(nextState) {}
    bool Validate(IState*& nextState) override {
        nextState = m_NextState;
        return true;
    }
    void Enable() override {}
    void Disable() override {}

private:
    IState* m_NextState;
};

// Runs one state at a time. A state is entered (Enter, then Execute, once per entry) when it
// becomes current; the loop, a routine on the kit's routine host, then looks at its links once
// per frame and makes at most one move per frame: exit, disable the old links, enter the next
// state, enable its links (first asked in the following frame). A link back to the same state
// re-enters it.
class StateMachine {
public:
    StateMachine() = default;
    // Stops the loop: it must not outlive the machine it steps.
    virtual ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    [[nodiscard]] IState* CurrentState() const { return currentState_; }
    [[nodiscard]] bool IsRunning() const { return static_cast<bool>(loop_); }

    // Makes the state current (the one before is not exited here) and plays it. Throws
    // std::invalid_argument naming "state" for an empty state.
    virtual void SetCurrentState(IState* state);
    // SetCurrentState, then Run().
    virtual void Run(IState* state);
    // Starts the loop unless it runs already.
    virtual void Run();
    [[nodiscard]] virtual eng::Routine Loop();

    // Enters the current state unless one has been entered and not yet exited.
    void Play();
    // Throws std::logic_error("CurrentState is null!") without a current state; else nothing.
    void Skip();
    // Ends the loop; the current state, when entered, is exited first, so that a later Run
    // enters its state again (and a PauseState gives time back).
    void Stop();

private:
    IState* currentState_ = nullptr;
    bool m_PlayLock = false;
    eng::RoutineHandle loop_;
};

}  // namespace Lanekit::Core
