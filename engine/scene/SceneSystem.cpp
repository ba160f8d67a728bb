#include "engine/scene/SceneSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

// Frames an asynchronous load takes before it may be put in place.
constexpr int kAsyncLoadFrames = 3;
// Passes over objects created during an unload; a destroy hook that recreates its own object
// each time would otherwise never let the unload end.
constexpr int kUnloadSweeps = 4;

}  // namespace

SceneSystem::SceneSystem(Engine& engine) : engine_(engine) {
    survivors_ = NewScene("DontDestroyOnLoad");
    // Objects made before any scene load live in an untitled scene, replaced by the first load.
    active_ = NewScene("");
}

int SceneSystem::NewScene(std::string name) {
    auto data = std::make_unique<SceneData>();
    data->handle = nextHandle_++;
    data->name = std::move(name);
    scenes_.push_back(std::move(data));
    return scenes_.back()->handle;
}

SceneSystem::SceneData* SceneSystem::Get(int handle) {
    for (auto& s : scenes_) {
        if (s->handle == handle) return s.get();
    }
    return nullptr;
}

SceneSystem::SceneData* SceneSystem::FindLoaded(std::string_view name) {
    for (auto& s : scenes_) {
        if (s->handle != survivors_ && s->name == name) return s.get();
    }
    return nullptr;
}

std::vector<Transform*>& SceneSystem::RootsOf(int handle) {
    if (SceneData* s = Get(handle)) return s->roots;
    return Get(active_)->roots;
}

bool SceneSystem::SetActive(int handle) {
    if (handle == survivors_ || Get(handle) == nullptr) return false;
    active_ = handle;
    return true;
}

void SceneSystem::RequestLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
    pending_.push_back(Request{std::move(name), mode, false, std::move(op), 0});
}

void SceneSystem::RequestUnload(std::string name, std::shared_ptr<AsyncOperation> op) {
    pending_.push_back(Request{std::move(name), LoadSceneMode::Additive, true, std::move(op), 0});
}

void SceneSystem::ApplyPending() {
    if (pending_.empty()) return;
    std::vector<Request> requests;
    requests.swap(pending_);
    std::vector<Request> waiting;
    for (Request& r : requests) {
        if (r.op && !r.unload) {
            ++r.frames;
            r.op->progress = std::min(0.9f, 0.9f * static_cast<float>(r.frames) / kAsyncLoadFrames);
            if (r.frames < kAsyncLoadFrames || !r.op->allowSceneActivation) {
                waiting.push_back(std::move(r));
                continue;
            }
        }
        if (r.unload) {
            if (SceneData* s = FindLoaded(r.name)) Unload(s->handle);
            else Debug::LogError("Scene '" + r.name + "' cannot be unloaded: it is not loaded");
        } else {
            Load(r.name, r.mode);
        }
        if (r.op) {
            r.op->progress = 1.f;
            r.op->isDone = true;
            r.op->completed.Invoke(*r.op);
        }
    }
    // Loads requested by the hooks that just ran wait for the next frame.
    pending_.insert(pending_.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

void SceneSystem::Unload(int handle) {
    if (Get(handle) == nullptr) return;
    // Objects made while the scene goes (a destroy hook reaching for a singleton, an unload
    // listener) land in it, whichever scene is active, and go with it. Left alive they would
    // belong to no scene, yet lookups in the next one would find them first.
    const int previous = engine_.BuildingSceneHandle();
    engine_.SetBuildingScene(handle);
    engine_.DestroySceneObjects(handle);
    engine_.FlushDestroyed();
    unloaded.Invoke(Scene{handle});
    bool swept = false;
    for (int pass = 0; pass < kUnloadSweeps && !Get(handle)->roots.empty(); ++pass) {
        swept = true;
        engine_.DestroySceneObjects(handle);
        engine_.FlushDestroyed();
    }
    engine_.SetBuildingScene(previous);
    if (swept) {
        Debug::LogWarning("Objects created while scene '" + Get(handle)->name +
                          "' was being unloaded were destroyed with it");
    }
    scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle == handle; }));
    if (active_ == handle) {
        active_ = 0;
        for (auto& s : scenes_) {
            if (s->handle != survivors_) active_ = s->handle;
        }
        if (active_ == 0) active_ = NewScene("");
    }
}

void SceneSystem::Load(const std::string& name, LoadSceneMode mode) {
    auto builder = Builders().find(name);
    if (builder == Builders().end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    if (mode == LoadSceneMode::Single) {
        std::vector<int> old;
        for (auto& s : scenes_) {
            if (s->handle != survivors_) old.push_back(s->handle);
        }
        for (int h : old) Unload(h);
        // Unload left an untitled placeholder as the active scene; the new scene replaces it.
        for (auto& s : scenes_) {
            if (s->handle != survivors_ && s->name.empty() && s->roots.empty()) {
                int h = s->handle;
                scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& x) { return x->handle == h; }));
                break;
            }
        }
    }
    const int handle = NewScene(name);
    if (mode == LoadSceneMode::Single || Get(active_) == nullptr) active_ = handle;
    // Build the whole scene before any creation hook runs.
    const int previous = engine_.BuildingSceneHandle();
    engine_.SetBuildingScene(handle);
    engine_.BeginBatch();
    Guard("scene builder", nullptr, [&] { builder->second(); });
    engine_.SetBuildingScene(previous);
    engine_.EndBatch();
    loaded.Invoke(Scene{handle}, mode);
}

// ---- SceneManager ---------------------------------------------------------------------------

namespace {
SceneSystem& S() { return Engine::Current().scenes(); }
}

void SceneManager::Register(std::string name, SceneBuilder builder) { Builders()[std::move(name)] = std::move(builder); }
bool SceneManager::IsRegistered(std::string_view name) { return Builders().contains(name); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { S().RequestLoad(std::string(name), mode, nullptr); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // An unknown scene has no load to report on: null at once, as a caller can test.
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().RequestLoad(std::string(name), mode, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    S().RequestUnload(std::string(name), op);
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene{S().activeHandle()}; }
bool SceneManager::SetActiveScene(Scene scene) { return S().SetActive(scene.handle); }

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : S().scenes()) {
        if (s->handle != S().survivorsHandle()) ++n;
    }
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& s : S().scenes()) {
        if (s->handle == S().survivorsHandle()) continue;
        if (n++ == index) return Scene{s->handle};
    }
    return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    SceneSystem::SceneData* s = S().FindLoaded(name);
    return s != nullptr ? Scene{s->handle} : Scene{};
}

Callback<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }
Callback<Scene>& SceneManager::sceneUnloaded() { return S().unloaded; }

bool Scene::IsValid() const { return handle != 0 && Engine::Exists() && S().Get(handle) != nullptr; }
std::string Scene::name() const {
    auto* s = IsValid() ? S().Get(handle) : nullptr;
    return s != nullptr ? s->name : std::string();
}
bool Scene::isLoaded() const { return IsValid(); }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (!IsValid()) return out;
    for (Transform* t : S().Get(handle)->roots) {
        if (t->IsAlive()) out.push_back(&t->gameObject());
    }
    return out;
}

}  // namespace eng
