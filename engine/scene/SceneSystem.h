#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace eng {

class Engine;
class Transform;

// The current engine's loaded scenes and the loads waiting for the end of the frame.
class SceneSystem {
public:
    struct SceneData {
        int handle = 0;
        std::string name;
        bool loaded = true;
        std::vector<Transform*> roots;  // root objects in sibling order
    };

    explicit SceneSystem(Engine& engine);

    // The scene objects go to when no scene is being built.
    [[nodiscard]] int activeHandle() const { return active_; }
    [[nodiscard]] int survivorsHandle() const { return survivors_; }
    [[nodiscard]] SceneData* Get(int handle);
    [[nodiscard]] SceneData* FindLoaded(std::string_view name);
    [[nodiscard]] const std::vector<std::unique_ptr<SceneData>>& scenes() const { return scenes_; }
    [[nodiscard]] std::vector<Transform*>& RootsOf(int handle);
    bool SetActive(int handle);

    void RequestLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    void RequestUnload(std::string name, std::shared_ptr<AsyncOperation> op);
    // Step 6 of the frame.
    void ApplyPending();

    Callback<Scene, LoadSceneMode> loaded;
    Callback<Scene> unloaded;

private:
    struct Request {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        std::shared_ptr<AsyncOperation> op;
        int frames = 0;
    };
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(int handle);
    int NewScene(std::string name);

    Engine& engine_;
    std::vector<std::unique_ptr<SceneData>> scenes_;  // loaded scenes in load order, survivors first
    std::vector<Request> pending_;
    int active_ = 0;
    int survivors_ = 0;
    int nextHandle_ = 1;
};

}  // namespace eng
