#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

namespace Lanekit::Core {

// Loads and unloads scenes next to one that never goes. Each operation is a routine that the
// caller runs (co_await or StartRoutine); the loads are additive. The scene to keep is also the
// last one loaded as far as this controller knows, and nothing changes either, so unloading
// "the last scene" finishes at once: the controller is ready for levels that are scenes of
// their own, which this game does not have.
class SceneController {
public:
    explicit SceneController(eng::Scene neverUnloadScene)
        : m_LastScene(neverUnloadScene), m_NeverUnloadScene(neverUnloadScene) {}

    // Fail with std::invalid_argument("scene is invalid!") for an empty name, before anything.
    [[nodiscard]] eng::Routine LoadScene(std::string scene);
    [[nodiscard]] eng::Routine LoadNewScene(std::string scene);
    [[nodiscard]] eng::Routine UnloadScene(eng::Scene scene);
    [[nodiscard]] eng::Routine LoadSceneAdditive(std::string scenePath);
    [[nodiscard]] eng::Routine UnloadLastScene();
    // Does nothing.
    void LoadNewSceneAdditive(const std::string& sceneName) { (void)sceneName; }

    [[nodiscard]] eng::Scene lastScene() const { return m_LastScene; }
    [[nodiscard]] eng::Scene neverUnloadScene() const { return m_NeverUnloadScene; }

private:
    eng::Scene m_LastScene;
    eng::Scene m_NeverUnloadScene;
};

}  // namespace Lanekit::Core
