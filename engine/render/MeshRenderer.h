#pragma once
#include "engine/render/Renderer.h"

namespace eng {

// The placeholder shapes a model can have: there are no mesh files, a model is one of these.
enum class MeshShape : uint8_t {
    Box,     // the box `localBounds`, turned and scaled with the object
    Sphere,  // the ball centred in `localBounds`, as wide as its smallest side
};

// A placeholder model drawn in its material's colour.
class MeshRenderer : public Renderer {
public:
    MeshShape shape = MeshShape::Box;
    // The model's box in the object's own frame.
    Bounds localBounds{{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}};

    [[nodiscard]] Bounds bounds() const override;

    // A sphere's centre and radius in the world: the radius follows the largest scale, as the
    // 3D physics sizes its spheres.
    [[nodiscard]] Vector3 sphereCenter() const;
    [[nodiscard]] float sphereRadius() const;
};

// A placeholder animated model; its box follows the object (there are no bones to pose).
class SkinnedMeshRenderer : public Renderer {
public:
    Bounds localBounds{{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}};

    [[nodiscard]] Bounds bounds() const override { return WorldBounds(localBounds); }
};

}  // namespace eng
