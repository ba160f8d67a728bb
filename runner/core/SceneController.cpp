/*
 * Wraps the engine's asynchronous scene operations in routines that look once per frame whether
 * the operation is done. LoadScene awaits the unload before it starts the additive load, so the
 * two do not overlap within one call. Scene names are taken by value because a routine's frame
 * must own them while it is suspended.
 */
#include "runner/core/SceneController.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/util/Json.h"
#include "engine/util/JsonReader.h"
#include "runner/core/LevelData.h"

namespace Lanekit::Core {
namespace {
void CheckName(const std::string& scene) {
    if (scene.empty()) throw std::invalid_argument("scene is invalid!");
}
}  // namespace

// The check is each routine's first step: a bad name fails before anything is unloaded.
eng::Routine SceneController::LoadScene(std::string scene) {
    CheckName(scene);
    co_await UnloadLastScene();
    co_await LoadSceneAdditive(std::move(scene));
}

eng::Routine SceneController::LoadNewScene(std::string scene) {
    CheckName(scene);
    co_await UnloadLastScene();
}

eng::Routine SceneController::UnloadLastScene() {
    if (!(m_LastScene == m_NeverUnloadScene)) co_await UnloadScene(m_LastScene);
}

eng::Routine SceneController::UnloadScene(eng::Scene scene) {
    if (!m_LastScene.IsValid()) co_return;
    // The routine shares ownership of the operation across frames; a null operation ends the wait
    // at once.
    const std::shared_ptr<eng::AsyncOperation> op = eng::SceneManager::UnloadSceneAsync(scene.name());
    while (op && !op->isDone) co_await eng::NextFrame{};
}

eng::Routine SceneController::LoadSceneAdditive(std::string scenePath) {
    const std::shared_ptr<eng::AsyncOperation> op = eng::SceneManager::LoadSceneAsync(scenePath, eng::LoadSceneMode::Additive);
    while (op && !op->isDone) co_await eng::NextFrame{};
}

void from_json(const nlohmann::json& j, SceneRef& ref) {
    eng::json::Reader r(j);
    // A level without a path names no scene, so there is no default to fall back on, unlike the
    // fields of AudioSettings.
    r.Required("scenePath", ref.m_ScenePath);
    r.Finish();
}

}  // namespace Lanekit::Core
