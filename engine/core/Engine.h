#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Subsystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace eng {

class PrefsStore;
class SceneSystem;
class AssetCache;
class RoutineScheduler;

struct EngineDef {
    std::unique_ptr<PrefsStore> prefs;  // null: an in-memory store
    std::string resourcesRoot;          // "": content/resources of the source tree
};

// The engine: owns every object, runs the frame. One engine exists at a time; the static
// APIs (Time, SceneManager, PlayerPrefs, Resources, Instantiate, Destroy) act on it.
class Engine {
public:
    explicit Engine(EngineDef def = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool Exists();

    // One frame of `dt` real seconds.
    void Tick(float dt);

    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] PrefsStore& prefs() { return *prefs_; }
    void SetPrefs(std::unique_ptr<PrefsStore> store);
    [[nodiscard]] SceneSystem& scenes() { return *scenes_; }
    [[nodiscard]] AssetCache& assets() { return *assets_; }
    [[nodiscard]] RoutineScheduler& routines() { return *routines_; }

    template <class T>
    T& Get() {
        // One slot per type, numbered on first use in the process: a lookup is an index.
        static const size_t slot = NextSubsystemSlot();
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        if (Subsystem* s = bySlot_[slot]) return static_cast<T&>(*s);
        subsystems_.push_back(std::make_unique<T>());
        bySlot_[slot] = subsystems_.back().get();
        return static_cast<T&>(*subsystems_.back());
    }

    // Queues work for step 1 of the next frame; callable from any thread.
    void Post(std::function<void()> fn);

    // Pause, resume and quit, as the platform reports them.
    void SetApplicationPaused(bool paused);
    void Quit();

    // Lifetime.
    void Destroy(Object* object, float delaySeconds = 0.f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    // Scene building and template instantiation defer creation hooks to the end of the batch,
    // so that a whole tree exists before any Awake runs.
    void BeginBatch();
    void EndBatch();

    // Lookups in creation order over the loaded scenes; only objects active in the hierarchy.
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const {
        for (Component* c : components_) {
            if (c == nullptr || c->marked_ || !c->gameObject().activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (c == nullptr || c->marked_ || (!includeInactive && !c->gameObject().activeInHierarchy())) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    [[nodiscard]] std::vector<GameObject*> AllGameObjects() const;

private:
    // The object model, the scene loader and template instantiation drive these.
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class SceneSystem;
    friend GameObject* detail::NewGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    friend void detail::SetTemplateName(GameObject& go, std::string name);

    GameObject* NewGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void AttachComponent(GameObject& go, Component* c, int order, uint8_t hooks, bool isBehaviour);
    void RefreshActive(GameObject& go);
    void SetBehaviourEnabled(Behaviour& b, bool value);
    int ActiveSceneHandle() const;
    int BuildingSceneHandle() const { return buildingScene_; }
    void SetBuildingScene(int handle) { buildingScene_ = handle; }
    // Destroys every object of a scene now (hooks run, memory freed at the flush).
    void DestroySceneObjects(int sceneHandle);
    void SetTemplateName(GameObject& go, std::string name) { go.templateName_ = std::move(name); }
    void FlushDestroyed();

    static size_t NextSubsystemSlot();
    void MergeIncoming();
    void RunStarts();
    template <class F>
    void Walk(std::vector<Behaviour*>& list, const char* what, F&& call);
    void Awaken(Behaviour& b);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void MarkTree(GameObject& go);
    void DestroyHooks(GameObject& go);
    void DestroyComponentNow(Component& c);
    void Unlink(GameObject& go);
    void UnlinkAll(const std::vector<GameObject*>& gos);
    void QueueFree(GameObject& go);  // hooks done and unlinked: freed at the flush
    void FreeMarked();
    void FreeDestroyedPending();
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);

    Clock clock_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unique_ptr<AssetCache> assets_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> bySlot_;

    std::vector<GameObject*> objects_;  // every scene object, creation order
    std::vector<Component*> components_;                   // every component, creation order
    std::vector<Behaviour*> incoming_;                      // created since the last frame began
    std::vector<Behaviour*> starts_, updates_, lateUpdates_, fixedUpdates_, guis_;
    std::vector<Behaviour*> batch_;                         // behaviours awaiting creation hooks
    std::vector<Component*> batchComponents_;
    int batchDepth_ = 0;
    int buildingScene_ = 0;
    uint64_t nextSeq_ = 1;

    std::vector<Object*> marked_;  // destroyed, hooks run, waiting to be freed
    struct Delayed { Object* object; uint32_t id; uint32_t gen; int64_t at; };
    std::vector<Delayed> delayed_;
    std::vector<Object*> pendingDestroy_;  // Destroy() this frame: hooks run at the flush

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

// Lookups and lifetime calls on the current engine, for code that has no engine at hand.
template <class T>
[[nodiscard]] T* FindObjectOfType() { return Engine::Current().FindObjectOfType<T>(); }
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}
// Marks the object destroyed at once; frees it (after its disable and destroy hooks, children
// first) at the end of the frame, or after `delaySeconds` of game time.
void Destroy(Object* object, float delaySeconds = 0.f);
template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.f) { Destroy(static_cast<Object*>(ref.Get()), delaySeconds); }
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(Object* object);

}  // namespace eng
