#include "engine/core/Engine.h"
#include "SourceDir.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneSystem.h"

namespace eng {
namespace {

Engine* gCurrent = nullptr;

bool ByOrder(const Behaviour* a, const Behaviour* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationSeq() < b->CreationSeq();
}

// Adds creation-ordered newcomers to a list kept sorted by (execution order, creation order).
void MergeSorted(std::vector<Behaviour*>& list, std::vector<Behaviour*>& fresh) {
    if (fresh.empty()) return;
    std::stable_sort(fresh.begin(), fresh.end(), ByOrder);
    size_t middle = list.size();
    list.insert(list.end(), fresh.begin(), fresh.end());
    std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(middle), list.end(), ByOrder);
    fresh.clear();
}

// Longer delays are capped (at about 31 years), so that an infinite one means "never" instead
// of overflowing into the past.
constexpr double kLongestDelay = 1e9;

std::string DefaultResourcesRoot() { return std::string(GORRAN_SOURCE_DIR) + "/content/resources"; }

}  // namespace

namespace detail {
GameObject* NewGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    return Engine::Current().NewGameObject(std::move(name), parent, std::move(transform));
}
void SetTemplateName(GameObject& go, std::string name) { Engine::Current().SetTemplateName(go, std::move(name)); }
Object* AdoptAsset(std::unique_ptr<Object> asset) { return Engine::Current().assets().Adopt(std::move(asset)); }
}  // namespace detail

Engine::Engine(EngineDef def)
    : prefs_(def.prefs ? std::move(def.prefs) : MakeMemoryPrefs()),
      scenes_(std::make_unique<SceneSystem>(*this)),
      assets_(std::make_unique<AssetCache>(def.resourcesRoot.empty() ? DefaultResourcesRoot() : def.resourcesRoot)),
      routines_(std::make_unique<RoutineScheduler>(clock_)) {
    assert(gCurrent == nullptr && "one engine at a time");
    gCurrent = this;
}

Engine::~Engine() {
    // Like quitting the application: every object gets its disable and destroy hooks.
    std::vector<GameObject*> roots;
    for (GameObject* go : std::vector<GameObject*>(objects_)) {
        if (!go->marked_ && go->transform().parent() == nullptr) {
            MarkTree(*go);
            DestroyHooks(*go);
            QueueFree(*go);
            roots.push_back(go);
        }
    }
    UnlinkAll(roots);
    FreeDestroyedPending();
    routines_->Clear();
    FreeMarked();
    for (auto& s : subsystems_) s->Shutdown();
    subsystems_.clear();
    assets_->Clear();
    gCurrent = nullptr;
}

size_t Engine::NextSubsystemSlot() {
    static size_t next = 0;
    return next++;
}

Engine& Engine::Current() {
    assert(gCurrent != nullptr && "no engine");
    return *gCurrent;
}

bool Engine::Exists() { return gCurrent != nullptr; }

void Engine::SetPrefs(std::unique_ptr<PrefsStore> store) { prefs_ = store ? std::move(store) : MakeMemoryPrefs(); }

void Engine::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

// ---- the frame ----------------------------------------------------------------------------

void Engine::Tick(float dt) {
    const int64_t unscaled = std::max<int64_t>(0, std::llround(static_cast<double>(dt) * 1e6));
    const int64_t scaled = clock_.timeScale == 1.f
                               ? unscaled
                               : std::max<int64_t>(0, std::llround(static_cast<double>(unscaled) * clock_.timeScale));
    ++clock_.frameCount;
    clock_.unscaledDeltaMicros = unscaled;
    clock_.deltaMicros = scaled;
    clock_.realMicros += unscaled;
    clock_.gameMicros += scaled;

    // Behaviours created since the last frame join the hook lists now, so that work added
    // during a step of a frame runs from the next frame.
    MergeIncoming();

    // 1. Input first, so the whole frame sees one pointer state; then SDK callbacks queued
    //    by other threads or by the simulated services, on the main thread.
    // By index: a system's work may create another system (first use), which grows the list.
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Run(Phase::BeginFrame);
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) Guard("queued callback", nullptr, fn);

    // 2. Physics steps that fell due in game time (none while the time scale is 0): the
    //    behaviours' FixedUpdate, then integration and contacts, then routines waiting for it.
    while (clock_.physicsMicros + clock_.fixedStepMicros <= clock_.gameMicros) {
        clock_.physicsMicros += clock_.fixedStepMicros;
        ++clock_.physicsSteps;
        clock_.inFixedStep = true;
        Walk(fixedUpdates_, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
        for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Run(Phase::FixedStep);
        routines_->RunFixedStep();
        clock_.inFixedStep = false;
    }

    // 3. First-frame hooks before any per-frame hook of this frame.
    RunStarts();
    Walk(updates_, "Update", [](Behaviour* b) { b->Update(); });

    // 4. Routines see this frame's Update results; skeleton events fire before tweens move
    //    things, as the attack code expects its hit to land on the current positions.
    routines_->RunFrame();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Run(Phase::Animation);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Run(Phase::Tweens);

    // 5. Late hooks (cameras follow what moved), the immediate-mode GUI, then drawing.
    Walk(lateUpdates_, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
    Walk(guis_, "OnGUI", [](Behaviour* b) { b->OnGUI(); });
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Run(Phase::Render);

    // 6. Destroyed objects go after everything else has run; a scene load replaces the
    //    world last, so no hook of this frame sees half of two scenes.
    FlushDestroyed();
    scenes_->ApplyPending();
}

template <class F>
void Engine::Walk(std::vector<Behaviour*>& list, const char* what, F&& call) {
    // The list does not grow during the walk (newcomers wait in incoming_) and nothing is
    // freed before the flush, so indices and pointers stay valid.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b->live_ || !b->started_ || b->marked_) continue;
        Guard(what, b, [&] { call(b); });
    }
}

void Engine::MergeIncoming() {
    if (incoming_.empty()) return;
    std::vector<Behaviour*> starts, updates, lates, fixeds, guis;
    for (Behaviour* b : incoming_) {
        if (b->marked_) continue;
        if (!b->started_) starts.push_back(b);
        if (b->hooks_ & detail::kHasUpdate) updates.push_back(b);
        if (b->hooks_ & detail::kHasLateUpdate) lates.push_back(b);
        if (b->hooks_ & detail::kHasFixedUpdate) fixeds.push_back(b);
        if (b->hooks_ & detail::kHasOnGUI) guis.push_back(b);
    }
    incoming_.clear();
    MergeSorted(starts_, starts);
    MergeSorted(updates_, updates);
    MergeSorted(lateUpdates_, lates);
    MergeSorted(fixedUpdates_, fixeds);
    MergeSorted(guis_, guis);
}

void Engine::RunStarts() {
    if (starts_.empty()) return;
    // A disabled behaviour keeps waiting for its Start until it is first enabled.
    for (size_t i = 0; i < starts_.size(); ++i) {
        Behaviour* b = starts_[i];
        if (b->marked_ || b->started_ || !b->live_) continue;
        b->started_ = true;
        Guard("Start", b, [&] { b->Start(); });
    }
    std::erase_if(starts_, [](Behaviour* b) { return b->marked_ || b->started_; });
}

// ---- creation and activation --------------------------------------------------------------

GameObject* Engine::NewGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto* go = new GameObject();
    go->name = std::move(name);
    Transform* t = transform.release();
    go->transform_ = t;
    t->gameObject_ = go;
    t->seq_ = nextSeq_++;
    t->name = go->name;
    go->components_.push_back(t);
    if (parent != nullptr && parent->IsAlive()) {
        go->sceneHandle_ = parent->gameObject().sceneHandle_;
        t->parent_ = parent;
        parent->children_.push_back(t);
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        t->OnParentChanged(false);
    } else {
        go->sceneHandle_ = buildingScene_ != 0 ? buildingScene_ : ActiveSceneHandle();
        scenes_->RootsOf(go->sceneHandle_).push_back(t);
    }
    objects_.push_back(go);
    return go;
}

void GameObject::Attach(Component* c, int executionOrder, uint8_t hooks, bool isBehaviour) {
    Engine::Current().AttachComponent(*this, c, executionOrder, hooks, isBehaviour);
}

void Engine::AttachComponent(GameObject& go, Component* c, int order, uint8_t hooks, bool isBehaviour) {
    c->gameObject_ = &go;
    c->seq_ = nextSeq_++;
    c->name = go.name;
    go.components_.push_back(c);
    components_.push_back(c);
    if (go.marked_) {
        // Its object is already gone (and may be freed at the end of this frame); so is it,
        // or lookups would hand out a component whose memory goes with the object.
        c->marked_ = true;
        detail::ObjectTable::Get().Retire(c->index_);
        Debug::LogError("AddComponent on the destroyed object '" + go.name + "': the component is destroyed with it");
        return;
    }
    if (!isBehaviour) return;
    auto* b = static_cast<Behaviour*>(c);
    b->executionOrder_ = order;
    b->hooks_ = hooks;
    b->started_ = (hooks & detail::kHasStart) == 0;
    incoming_.push_back(b);
    if (batchDepth_ > 0) {
        batch_.push_back(b);
    } else if (go.activeInHierarchy_) {
        Awaken(*b);
        Enable(*b);
    }
}

void Engine::Awaken(Behaviour& b) {
    if (b.awoken_ || b.marked_) return;
    b.awoken_ = true;
    Guard("Awake", &b, [&] { b.Awake(); });
}

void Engine::Enable(Behaviour& b) {
    if (b.live_ || !b.enabled_ || b.marked_ || !b.awoken_ || !b.gameObject().activeInHierarchy_) return;
    b.live_ = true;
    Guard("OnEnable", &b, [&] { b.OnEnable(); });
}

void Engine::Disable(Behaviour& b) {
    if (!b.live_) return;
    b.live_ = false;
    Guard("OnDisable", &b, [&] { b.OnDisable(); });
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
    assert(batchDepth_ > 0);
    if (--batchDepth_ > 0) return;
    std::vector<Behaviour*> batch;
    batch.swap(batch_);
    // Per component in creation order: Awake, then OnEnable; an earlier Awake may have
    // deactivated or destroyed a later one, so its state is read when its turn comes.
    for (Behaviour* b : batch) {
        if (b->marked_ || !b->gameObject().activeInHierarchy_) continue;
        Awaken(*b);
        Enable(*b);
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Current().RefreshActive(*this);
}

Scene GameObject::scene() const { return Scene{sceneHandle_}; }

void Engine::RefreshActive(GameObject& root) {
    // First settle the state of the whole subtree, so that hooks see a consistent hierarchy.
    std::vector<GameObject*> changed;
    struct Pass {
        static void Run(GameObject& go, std::vector<GameObject*>& out) {
            Transform* p = go.transform_->parent_;
            bool state = go.activeSelf_ && (p == nullptr || p->gameObject().activeInHierarchy_);
            if (state == go.activeInHierarchy_) return;
            go.activeInHierarchy_ = state;
            out.push_back(&go);
            for (Transform* c : go.transform_->children_) Run(c->gameObject(), out);
        }
    };
    Pass::Run(root, changed);
    for (GameObject* go : changed) {
        if (go->marked_) continue;
        for (Component* c : std::vector<Component*>(go->components_)) {
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b == nullptr || b->marked_) continue;
            if (go->activeInHierarchy_) {
                // Inside a batch, objects that come alive (old ones too) get their creation and
                // enable hooks at its end, with the new tree; the way out is never deferred, so
                // nothing inactive keeps running.
                if (batchDepth_ > 0) {
                    batch_.push_back(b);
                    continue;
                }
                Awaken(*b);
                Enable(*b);
            } else {
                Disable(*b);
                // Deactivating an object ends the routines of its components.
                routines_->StopAll(*b);
            }
        }
    }
}

void Behaviour::SetEnabled(bool value) { Engine::Current().SetBehaviourEnabled(*this, value); }

void Engine::SetBehaviourEnabled(Behaviour& b, bool value) {
    if (b.enabled_ == value) return;
    b.enabled_ = value;
    // Before Awake the flag is all there is: the creation hooks read it.
    if (!b.awoken_) return;
    if (!value) Disable(b);
    else if (batchDepth_ > 0) batch_.push_back(&b);
    else Enable(b);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Engine::Current().routines().Start(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }
void Behaviour::StopAllRoutines() { Engine::Current().routines().StopAll(*this); }

void HookCaller::TriggerEnter(Behaviour& b, Collider& c) {
    if (b.live_) Guard("OnTriggerEnter", &b, [&] { b.OnTriggerEnter(c); });
}
void HookCaller::TriggerExit(Behaviour& b, Collider& c) {
    if (b.live_) Guard("OnTriggerExit", &b, [&] { b.OnTriggerExit(c); });
}
void HookCaller::TriggerEnter2D(Behaviour& b, Collider2D& c) {
    if (b.live_) Guard("OnTriggerEnter2D", &b, [&] { b.OnTriggerEnter2D(c); });
}
void HookCaller::TriggerExit2D(Behaviour& b, Collider2D& c) {
    if (b.live_) Guard("OnTriggerExit2D", &b, [&] { b.OnTriggerExit2D(c); });
}

void Engine::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    for (Component* c : std::vector<Component*>(components_)) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b != nullptr && b->live_ && !b->marked_) fn(*b);
    }
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachBehaviour([&](Behaviour& b) { Guard("OnApplicationPause", &b, [&] { b.OnApplicationPause(paused); }); });
}

void Engine::Quit() {
    ForEachBehaviour([&](Behaviour& b) { Guard("OnApplicationQuit", &b, [&] { b.OnApplicationQuit(); }); });
}

// ---- lookups --------------------------------------------------------------------------------

GameObject* Engine::Find(std::string_view name) const {
    for (GameObject* go : objects_) {
        if (!go->marked_ && go->activeInHierarchy_ && go->name == name) return go;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::AllGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* go : objects_) {
        if (!go->marked_) out.push_back(go);
    }
    return out;
}

int Engine::ActiveSceneHandle() const { return scenes_->activeHandle(); }

// ---- destruction ----------------------------------------------------------------------------

void Destroy(Object* object, float delaySeconds) { Engine::Current().Destroy(object, delaySeconds); }
void DestroyImmediate(Object* object) { Engine::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(Object* object) { Engine::Current().DontDestroyOnLoad(object); }

void Engine::MarkTree(GameObject& go) {
    if (go.marked_) return;
    go.marked_ = true;
    detail::ObjectTable::Get().Retire(go.index_);
    for (Component* c : go.components_) {
        c->marked_ = true;
        detail::ObjectTable::Get().Retire(c->index_);
    }
    for (Transform* child : go.transform_->children_) MarkTree(child->gameObject());
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    if (delaySeconds > 0.f) {
        delayed_.push_back({object, object->index_, object->generation_,
                            clock_.gameMicros + std::llround(std::min(static_cast<double>(delaySeconds), kLongestDelay) * 1e6)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkTree(*go);
        pendingDestroy_.push_back(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Debug::LogError("Destroying the transform component of '" + c->gameObject().name +
                            "' is not allowed: destroy the object instead");
            return;
        }
        c->marked_ = true;
        detail::ObjectTable::Get().Retire(c->index_);
        pendingDestroy_.push_back(c);
    } else {
        Debug::LogWarning("Destroy of the asset '" + object->name + "' ignored: assets live as long as the engine");
    }
}

void Engine::DestroyHooks(GameObject& go) {
    if (go.hooksDone_) return;
    go.hooksDone_ = true;
    // Children first; per component its disable hook, then its destroy hook.
    for (Transform* child : std::vector<Transform*>(go.transform_->children_)) DestroyHooks(child->gameObject());
    for (Component* c : std::vector<Component*>(go.components_)) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            Disable(*b);
            routines_->StopAll(*b);
            if (b->awoken_) Guard("OnDestroy", b, [&] { b->OnDestroy(); });
        }
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        Disable(*b);
        routines_->StopAll(*b);
        if (b->awoken_) Guard("OnDestroy", b, [&] { b->OnDestroy(); });
    }
    auto& list = c.gameObject_->components_;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    marked_.push_back(&c);
}

void Engine::Unlink(GameObject& go) {
    go.transform_->SiblingList().erase(
        std::remove(go.transform_->SiblingList().begin(), go.transform_->SiblingList().end(), go.transform_),
        go.transform_->SiblingList().end());
}

void Engine::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkTree(*go);
        DestroyHooks(*go);
        Unlink(*go);
        QueueFree(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Debug::LogError("Destroying the transform component of '" + c->gameObject().name + "' is not allowed");
            return;
        }
        c->marked_ = true;
        detail::ObjectTable::Get().Retire(c->index_);
        DestroyComponentNow(*c);
    } else {
        Debug::LogWarning("DestroyImmediate of the asset '" + object->name + "' ignored");
    }
}

void Engine::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(object)) go = &c->gameObject();
    }
    if (go == nullptr || !go->IsAlive()) return;
    if (go->transform_->parent_ != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    int survivors = scenes_->survivorsHandle();
    if (go->sceneHandle_ == survivors) return;
    auto& from = scenes_->RootsOf(go->sceneHandle_);
    from.erase(std::remove(from.begin(), from.end(), go->transform_), from.end());
    struct Mover {
        static void Set(GameObject& g, int handle) {
            g.sceneHandle_ = handle;
            for (Transform* c : g.transform_->children_) Set(c->gameObject(), handle);
        }
    };
    Mover::Set(*go, survivors);
    scenes_->RootsOf(survivors).push_back(go->transform_);
}

void Engine::DestroySceneObjects(int sceneHandle) {
    std::vector<GameObject*> roots;
    for (Transform* root : std::vector<Transform*>(scenes_->RootsOf(sceneHandle))) {
        GameObject& go = root->gameObject();
        if (go.freeQueued_) continue;  // destroyed at once earlier, waiting to be freed
        MarkTree(go);
        DestroyHooks(go);
        QueueFree(go);
        roots.push_back(&go);
    }
    UnlinkAll(roots);
    // Pending Destroy() calls inside the scene have had their hooks run above.
    std::erase_if(pendingDestroy_, [&](Object* o) {
        auto* g = dynamic_cast<GameObject*>(o);
        return g != nullptr && g->sceneHandle_ == sceneHandle;
    });
}

void Engine::FreeDestroyedPending() {
    // Hooks of destroyed objects may destroy more; run until nothing is left. Each round's
    // objects leave their sibling lists together, one pass per list, after the round's hooks.
    std::vector<GameObject*> unlink;
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyHooks(*go);
                QueueFree(*go);
                unlink.push_back(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                // Its object may have gone in the same frame; then it is freed with it.
                if (!c->gameObject().marked_) DestroyComponentNow(*c);
            }
        }
        UnlinkAll(unlink);
        unlink.clear();
    }
}

void Engine::QueueFree(GameObject& go) {
    go.freeQueued_ = true;
    marked_.push_back(&go);
}

void Engine::UnlinkAll(const std::vector<GameObject*>& gos) {
    if (gos.empty()) return;
    if (gos.size() == 1) return Unlink(*gos.front());
    std::vector<std::vector<Transform*>*> lists;
    for (GameObject* go : gos) {
        go->transform_->leaving_ = true;
        lists.push_back(&go->transform_->SiblingList());
    }
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (std::vector<Transform*>* list : lists) std::erase_if(*list, [](const Transform* t) { return t->leaving_; });
    for (GameObject* go : gos) go->transform_->leaving_ = false;
}

void Engine::FlushDestroyed() {
    if (!delayed_.empty()) {
        std::vector<Delayed> due;
        std::erase_if(delayed_, [&](const Delayed& d) {
            if (clock_.gameMicros < d.at) return false;
            due.push_back(d);
            return true;
        });
        for (const Delayed& d : due) {
            if (detail::ObjectTable::Get().Lookup(d.id, d.gen) == d.object) Destroy(d.object);
        }
    }
    FreeDestroyedPending();
    FreeMarked();
}

void Engine::FreeMarked() {
    if (marked_.empty()) return;
    auto gone = [](auto* p) { return p->marked_; };
    std::erase_if(components_, gone);
    std::erase_if(incoming_, gone);
    std::erase_if(starts_, gone);
    std::erase_if(updates_, gone);
    std::erase_if(lateUpdates_, gone);
    std::erase_if(fixedUpdates_, gone);
    std::erase_if(guis_, gone);
    std::erase_if(batch_, gone);
    std::erase_if(objects_, [](GameObject* g) { return g->marked_; });
    std::vector<Object*> doomed;
    doomed.swap(marked_);
    for (Object* o : doomed) {
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            // A destroyed object takes its whole subtree with it.
            struct Freer {
                static void Free(GameObject* g) {
                    for (Transform* child : g->transform_->children_) Free(&child->gameObject());
                    for (Component* c : g->components_) delete c;
                    delete g;
                }
            };
            Freer::Free(go);
        } else {
            delete o;
        }
    }
}

}  // namespace eng
