/*
 * Moves a machine from state to state: Run starts Loop on the routine host, and Loop switches when
 * a link of the current state names a next one. m_PlayLock is set just before a state's Enter and
 * cleared after its Exit, which keeps Play from entering a state twice. Loop has to clear it
 * before SetCurrentState, or Play would return without entering the new state.
 */
#include "runner/core/StateMachine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/Time.h"
#include "runner/core/RoutineHost.h"

namespace Lanekit::Core {

void AbstractState::AddLink(ILink* link) {
    if (std::find(m_Links.begin(), m_Links.end(), link) == m_Links.end()) m_Links.push_back(link);
}

void AbstractState::RemoveLink(ILink* link) {
    if (auto it = std::find(m_Links.begin(), m_Links.end(), link); it != m_Links.end()) m_Links.erase(it);
}

void AbstractState::RemoveAllLinks() { m_Links.clear(); }

bool AbstractState::ValidateLinks(IState*& nextState) {
    for (ILink* link : m_Links) {
        if (link != nullptr && link->Validate(nextState)) return true;
    }
    // Clears whatever a link that refused may have written, so false comes with an empty state.
    nextState = nullptr;
    return false;
}

void AbstractState::EnableLinks() {
    for (ILink* link : m_Links)
        if (link != nullptr) link->Enable();
}

void AbstractState::DisableLinks() {
    for (ILink* link : m_Links)
        if (link != nullptr) link->Disable();
}

const std::string& PauseState::Name() const {
    static const std::string name = "PauseState";
    return name;
}

void PauseState::Enter() {
    // Time stops before the pause action runs, so the action already sees a time scale of 0.
    eng::Time::SetTimeScale(0.f);
    if (m_OnPause) m_OnPause();
}

void PauseState::Exit() { eng::Time::SetTimeScale(1.f); }

StateMachine::~StateMachine() {
    // The loop's frame points at this machine. The states are their builders' and may be gone
    // already, so none is exited here.
    RoutineHost::StopRoutine(loop_);
}

void StateMachine::SetCurrentState(IState* state) {
    if (state == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'state')");
    currentState_ = state;
    Play();
}

void StateMachine::Run(IState* state) {
    SetCurrentState(state);
    Run();
}

void StateMachine::Run() {
    if (loop_) return;
    loop_ = RoutineHost::StartRoutine(Loop());
}

eng::Routine StateMachine::Loop() {
    for (;;) {
        IState* next = nullptr;
        // A Link built with a null state validates but leaves next null: the machine stays where
        // it is, and the links after that one are not asked.
        if (currentState_ != nullptr && currentState_->ValidateLinks(next) && next != nullptr) {
            if (m_PlayLock) {
                currentState_->Exit();
                m_PlayLock = false;
            }
            currentState_->DisableLinks();
            SetCurrentState(next);
            currentState_->EnableLinks();
        }
        // Awaited on every pass, after a move too, so a Link from a state to itself re-enters it
        // once per frame instead of looping without end.
        co_await eng::NextFrame{};
    }
}

void StateMachine::Play() {
    if (m_PlayLock || currentState_ == nullptr) return;
    m_PlayLock = true;
    currentState_->Enter();
    currentState_->Execute();
}

void StateMachine::Skip() {
    if (currentState_ == nullptr) throw std::logic_error("CurrentState is null!");
}

void StateMachine::Stop() {
    // Without a loop nothing is exited or cleared: a state entered through SetCurrentState alone
    // stays current.
    if (!loop_) return;
    RoutineHost::StopRoutine(loop_);
    if (m_PlayLock && currentState_ != nullptr) currentState_->Exit();
    m_PlayLock = false;
    currentState_ = nullptr;
}

}  // namespace Lanekit::Core
