#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace eng {

// Base of what draws in the world: sprites, meshes, skinned meshes. Disabling a renderer (or
// deactivating its object) takes it out of the drawing.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    // Drawing order among overlapping renderers: by sorting layer, then by order in the layer.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The material shared with other renderers; this renderer's own copy once material() has
    // been asked for. May be null.
    [[nodiscard]] Material* sharedMaterial() const;
    // Drops this renderer's own copy, if any.
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first use (from the shared one, or a
    // default white one) and freed with the renderer; changes to it touch no other renderer.
    [[nodiscard]] Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    [[nodiscard]] bool HasOwnMaterial() const { return ownMaterial_ != nullptr; }

    // World-space box around what the renderer draws.
    [[nodiscard]] virtual Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The box `local` (in the object's own frame) as seen in the world.
    [[nodiscard]] Bounds WorldBounds(const Bounds& local) const;

private:
    Ref<Material> shared_;
    std::unique_ptr<Material> ownMaterial_;
};

}  // namespace eng
