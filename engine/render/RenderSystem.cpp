/*
 * Keeps the registered cameras, renderers and particle systems in creation order, steps the
 * particles and has the backend draw the frame. Creation order is the tie-breaker for drawing, so
 * the lists stay sorted on insertion and later sorts are stable. Cameras and particle systems
 * leave their lists at once, while renderers are queued and removed in bulk before the list is
 * next used. The default frame walk at the end reads the sorted views and passes each camera's
 * visible objects to the backend's hooks.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/app/GUI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Creation numbers are unique, so a member already in the list sits where its number goes: the
// search finds both the place and a repeated registration. A newcomer usually goes last.
template <class T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    // With 3, 7 and 9 in the list, 12 is appended here; 5 is placed before 7 by the search below,
    // and a second 7 is found and ignored.
    if (list.empty() || list.back()->CreationSeq() < item->CreationSeq()) return list.push_back(item);
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->CreationSeq() < b->CreationSeq(); });
    if (at != list.end() && *at == item) return;
    list.insert(at, item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    // Keeps the order of the rest, which the binary search on insertion relies on; an item not in
    // the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool Sees(const Camera& camera, const Component& c) {
    const int layer = c.gameObject().layer;
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. An object on a layer outside 0 to 31 is seen by no camera.
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer)) != 0;
}

}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<HeadlessBackend>()) {}
RenderSystem::~RenderSystem() = default;

RenderBackend& RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // `backend_` is never left null, so Run can use it unchecked. The previous backend is
    // destroyed here, and references to it end with it.
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
    return *backend_;
}

void RenderSystem::Register(Camera* camera) { InsertByCreation(cameras_, camera); }
void RenderSystem::Unregister(Camera* camera) { Remove(cameras_, camera); }
void RenderSystem::Register(Renderer* renderer) {
    // Needed before inserting: a renderer disabled and enabled again would still be found in the
    // list, its insertion skipped, and the queued removal would then take it out for good.
    ApplyRemovals();
    InsertByCreation(renderers_, renderer);
}
// Queued: a level's pieces leave together at its flush, and one pass over the list takes
// them all, where a search per renderer would cost the list's length each.
void RenderSystem::Unregister(Renderer* renderer) { leaving_.push_back(renderer); }

void RenderSystem::ApplyRemovals() const {
    if (leaving_.empty()) return;
    // Sorted by address only to allow the binary search; `renderers_` itself keeps its creation
    // order. The queued pointers are compared and not dereferenced here.
    std::sort(leaving_.begin(), leaving_.end());
    std::erase_if(renderers_, [this](Renderer* r) { return std::binary_search(leaving_.begin(), leaving_.end(), r); });
    leaving_.clear();
}

const std::vector<Renderer*>& RenderSystem::renderers() const {
    ApplyRemovals();
    return renderers_;
}
void RenderSystem::Register(ParticleSystem* system) { InsertByCreation(particles_, system); }
void RenderSystem::Unregister(ParticleSystem* system) { Remove(particles_, system); }

std::vector<Camera*> RenderSystem::CamerasByDepth() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_) {
        if (c->IsAlive()) out.push_back(c);
    }
    // The result is a separate list, so cameras registering or leaving do not disturb a caller
    // walking it.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

const std::vector<Renderer*>& RenderSystem::RenderersInDrawOrder() {
    // Objects destroyed this frame are still registered until the flush: leave them out.
    drawOrder_.clear();
    ApplyRemovals();
    for (Renderer* r : renderers_) {
        if (r->IsAlive()) drawOrder_.push_back(r);
    }
    // Stable, so renderers equal in layer and order stay in creation order, the third sorting key.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [this](const Renderer* a, const Renderer* b) {
        const int la = SortingLayerValue(a->sortingLayerName), lb = SortingLayerValue(b->sortingLayerName);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    return drawOrder_;
}

void RenderSystem::SetSortingLayers(std::vector<std::string> backToFront) {
    // "Ground", "Sky" becomes "Default", "Ground", "Sky", so "Ground" has the value 1. A list that
    // already names "Default" keeps it where it is.
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) {
        backToFront.insert(backToFront.begin(), "Default");
    }
    sortingLayers_ = std::move(backToFront);
}

int RenderSystem::SortingLayerValue(std::string_view name) const {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    // This second search succeeds because the list starts with "Default" and SetSortingLayers
    // keeps it present.
    if (it == sortingLayers_.end()) it = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
    return static_cast<int>(it - sortingLayers_.begin());
}

void RenderSystem::Run(Phase phase) {
    if (phase != Phase::Render) return;
    // Stepped before drawing, so the frame shows the particles as they are after this step.
    StepParticles();
    backend_->RenderFrame(*this);
}

void RenderSystem::StepParticles() {
    if (particles_.empty()) return;
    // Finished callbacks may disable or destroy systems (and so edit the list): walk a copy of
    // handles, which read null once their system is gone.
    stepping_.assign(particles_.begin(), particles_.end());
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // A system registered by a callback during the walk is not in the copy and gets its first step
    // next frame.
    for (const Ref<ParticleSystem>& ref : stepping_) {
        ParticleSystem* ps = ref.Get();
        if (ps == nullptr || !ps->isActiveAndEnabled()) continue;
        // A speed of 2 turns a frame of 0.016 s into a step of 0.032 s; a speed of 0 freezes the
        // system, since Simulate ignores an empty step.
        ps->Simulate((ps->main.useUnscaledTime ? unscaled : scaled) * ps->main.simulationSpeed);
    }
    stepping_.clear();
}

void RenderSystem::Shutdown() {
    cameras_.clear();
    renderers_.clear();
    // The queue is dropped with the list it refers to. The backend and the sorting layers stay as
    // they were set.
    leaving_.clear();
    particles_.clear();
    drawOrder_.clear();
}

void RenderBackend::RenderFrame(RenderSystem& scene) {
    BeginFrame();
    // Built once and shared by all cameras. It refers to the system's own buffer, so a hook must
    // not call RenderersInDrawOrder, which would refill the list being walked.
    const std::vector<Renderer*>& order = scene.RenderersInDrawOrder();
    for (Camera* camera : scene.CamerasByDepth()) {
        BeginCamera(*camera);
        for (Renderer* r : order) {
            if (!Sees(*camera, *r)) continue;
            // Whatever is not a sprite goes to DrawMesh, skinned models included.
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) DrawSprite(*camera, *sprite);
            else DrawMesh(*camera, *r);
        }
        for (ParticleSystem* ps : scene.particleSystems()) {
            // This list is the raw one, unlike the two sorted views, so destroyed systems have to
            // be skipped here.
            if (ps->IsAlive() && Sees(*camera, *ps) && ps->particleCount() > 0) DrawParticles(*camera, *ps);
        }
        EndCamera(*camera);
    }
    // The UI and GUI are drawn once per frame after the last camera, even when there is no camera.
    DrawUI();
    DrawGUI(Engine::Current().Get<GUISystem>().calls());
    EndFrame();
}

}  // namespace eng
