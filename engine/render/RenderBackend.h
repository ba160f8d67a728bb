#pragma once
#include <vector>

namespace eng {

class Camera;
class ParticleSystem;
class Renderer;
class RenderSystem;
class SpriteRenderer;
struct GUICall;

// Draws a frame. The engine draws nothing itself: at the end of each frame the render system
// hands the backend what is live (cameras, renderers, particles, the UI tree, the immediate-mode
// GUI calls of the frame). RenderFrame walks them in drawing order and calls the hooks below;
// a backend overrides the hooks it needs, or RenderFrame itself to skip the walk.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Per camera by depth: its sprites and meshes back to front (sorting layer, order in layer,
    // creation order), then its particle systems; then the UI tree over everything; then the
    // immediate-mode GUI over that. Only objects on layers in the camera's culling mask.
    virtual void RenderFrame(RenderSystem& scene);

protected:
    virtual void BeginFrame() {}
    virtual void BeginCamera(const Camera&) {}
    virtual void DrawSprite(const Camera&, const SpriteRenderer&) {}
    // Mesh and skinned-mesh renderers.
    virtual void DrawMesh(const Camera&, const Renderer&) {}
    virtual void DrawParticles(const Camera&, const ParticleSystem&) {}
    virtual void EndCamera(const Camera&) {}
    // The UI tree (canvases and their graphics): filled in by the window backend.
    virtual void DrawUI() {}
    virtual void DrawGUI(const std::vector<GUICall>&) {}
    virtual void EndFrame() {}
};

// The default backend in tests and headless runs: draws nothing and costs nothing.
class HeadlessBackend final : public RenderBackend {
public:
    void RenderFrame(RenderSystem&) override { ++frames_; }
    [[nodiscard]] int framesRendered() const { return frames_; }

private:
    int frames_ = 0;
};

}  // namespace eng
