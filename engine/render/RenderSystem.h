#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/core/Object.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Camera;
class ParticleSystem;
class Renderer;

// The render side of the frame: keeps the live cameras, renderers and particle systems (they
// register from their enable hooks), steps the particle systems and calls the backend, in
// Phase::Render, after LateUpdate and OnGUI.
class RenderSystem : public Subsystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void Run(Phase phase) override;
    void Shutdown() override;

    [[nodiscard]] RenderBackend& backend() { return *backend_; }
    // A null backend installs the headless one. Returns the installed backend.
    RenderBackend& SetBackend(std::unique_ptr<RenderBackend> backend);

    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);

    // Live objects in creation order.
    [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }
    [[nodiscard]] const std::vector<Renderer*>& renderers() const;
    [[nodiscard]] const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    // Cameras by depth, equal depths in creation order.
    [[nodiscard]] std::vector<Camera*> CamerasByDepth() const;
    // Renderers back to front: sorting layer, order in layer, creation order. Valid until the
    // next call.
    [[nodiscard]] const std::vector<Renderer*>& RenderersInDrawOrder();

    // Sorting layers from back to front; "Default" is put first when the list lacks it.
    void SetSortingLayers(std::vector<std::string> backToFront);
    // The position of a layer in the drawing order; an unknown name sorts as "Default".
    [[nodiscard]] int SortingLayerValue(std::string_view name) const;

private:
    void StepParticles();
    void ApplyRemovals() const;

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Camera*> cameras_;
    mutable std::vector<Renderer*> renderers_;
    mutable std::vector<Renderer*> leaving_;  // unregistered, still in renderers_ until the next read or Register
    std::vector<ParticleSystem*> particles_;
    std::vector<Renderer*> drawOrder_;
    std::vector<Ref<ParticleSystem>> stepping_;
    std::vector<std::string> sortingLayers_{"Default"};
};

}  // namespace eng
