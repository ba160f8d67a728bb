#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/events/GameEvent.h"
#include "runner/core/FieldCheck.h"
#include "runner/core/LevelData.h"
#include "runner/core/SceneController.h"
#include "runner/core/StateMachine.h"

namespace Lanekit::Runner {

class Spawnable;

// The runner's game state and its turning points: play (from the play event), win (the finish
// line: win event, one level more on the profile), lose (an obstacle: lose event), and the
// level reset that the win menu's Continue asks for.
class GameManager : public eng::Behaviour {
public:
    enum class eGameState : int { Prepare = 0, Play = 1 };

    // The same event assets the casual menus hear and raise.
    eng::Ref<eng::GameEvent<>> winEvent, loseEvent, playEvent;
    eng::Ref<eng::GameObject> m_CurrentLevelHolderGO;  // optional: removed by LoadLevel

    [[nodiscard]] static GameManager* Instance() { return eng::Registry::Current().Find<GameManager>(eng::Absent::ReadNull); }
    [[nodiscard]] eGameState state() const { return state_; }

    void StartGame() { state_ = eGameState::Play; }
    // Prepare; the win event; then the profile's level + 1.
    void Win();
    // Prepare; the lose event.
    void Lose();
    // Player, camera and outro back to the start and a fresh copy of the level; the state
    // stays as it is (the next play event starts the run).
    void ResetLevel();
    void LoadLevel();

protected:
    void Awake() override;
    // The play event is set.
    void Start() override;

private:
    eGameState state_ = eGameState::Prepare;
    Core::FieldCheck m_Missing;
};

// Re-creates the level from its template.
class LevelManager : public eng::Behaviour {
public:
    eng::TemplateRef levelTemplate;
    // Pieces to reset after a re-creation (nothing adds to it: the fresh copy's pieces are new).
    std::vector<eng::Ref<Spawnable>> m_ActiveSpawnables;
    eng::Ref<eng::GameObject> currentLevel;

    [[nodiscard]] static LevelManager* Instance() { return eng::Registry::Current().Find<LevelManager>(eng::Absent::ReadNull); }
    // The live copy is replaced by a new one, made under this object.
    void ResetSpawnables();

protected:
    void Awake() override { Register(); }
    void OnEnable() override { Register(); }

private:
    void Register();
    Core::FieldCheck m_Missing;
};

// A kit state that loads a level: the game manager's LoadLevel.
class LoadLevelFromDef : public Core::AbstractState {
public:
    LoadLevelFromDef(Core::SceneController* sceneController, Core::AbstractLevelData* levelData,
                     const std::vector<eng::TemplateRef>& managerTemplates) {
        (void)sceneController;
        (void)levelData;
        (void)managerTemplates;
    }
    void Execute() override;
};

}  // namespace Lanekit::Runner
