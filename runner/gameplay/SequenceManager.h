#pragma once
#include <memory>
#include <optional>

#include "engine/assets/Template.h"
#include "runner/core/AbstractSingleton.h"
#include "runner/core/SceneController.h"
#include "runner/core/StateMachine.h"

namespace Lanekit::Gameplay {

// Starts the kit: a state machine with a single splash state (entered once, then idle, since
// it has no links) and a scene controller that keeps the scene the game started in. The
// screens a player sees come from the casual menus; the kit's own views are not shown.
class SequenceManager : public Core::AbstractSingleton<SequenceManager> {
public:
    // Once, from the boot loader; a second call changes nothing.
    void Initialize();

    [[nodiscard]] Core::StateMachine& stateMachine() { return m_StateMachine; }
    [[nodiscard]] Core::IState* splashScreenState() const { return m_SplashScreenState.get(); }
    [[nodiscard]] Core::SceneController* sceneController() { return m_SceneController ? &*m_SceneController : nullptr; }

private:
    void OnMainMenuDisplayed();
    // The menu music stops, and the call-to-action view is asked for when the playable build's
    // settings want it.
    void OnGamePlayStarted();
    // The kit's views are not shown: the casual menus are the game's screens.
    template <class T>
    void ShowUI() {}

    // Declared before the machine, so that it outlives the machine, which names it.
    std::unique_ptr<Core::IState> m_SplashScreenState;
    Core::StateMachine m_StateMachine;
    std::optional<Core::SceneController> m_SceneController;
};

// On its first frame, makes the sequence manager from its template and initialises it.
class BootLoader : public eng::Behaviour {
public:
    eng::TemplateRef m_SequenceManagerTemplate;

protected:
    // The scene is built and has had its creation hooks.
    void Start() override;
};

}  // namespace Lanekit::Gameplay
