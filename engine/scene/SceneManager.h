#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Callback.h"

namespace eng {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene, by handle. A default Scene is invalid.
struct Scene {
    int handle = 0;
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] std::string name() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;
};

// A scene load in progress: progress climbs over a few frames to 0.9 and the scene is put in
// place at the end of the frame once allowed, when progress becomes 1 and isDone true.
struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    Callback<AsyncOperation&> completed;
};

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    // Registers the builder of a scene: code that creates its objects (see content/scenes).
    static void Register(std::string name, SceneBuilder builder);
    [[nodiscard]] static bool IsRegistered(std::string_view name);

    // Applied at the end of the frame: Single replaces the loaded scenes (objects marked to
    // survive stay), Additive adds one.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with an error line, for a scene that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    [[nodiscard]] static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    [[nodiscard]] static int sceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);
    [[nodiscard]] static Scene GetSceneByName(std::string_view name);

    // Raised after a scene has been built and its creation hooks have run.
    static Callback<Scene, LoadSceneMode>& sceneLoaded();
    static Callback<Scene>& sceneUnloaded();
};

}  // namespace eng
