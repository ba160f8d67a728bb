#pragma once
#include "engine/render/Renderer.h"

namespace eng {

// A placeholder model: a box of `localBounds` drawn in its material's colour.
class MeshRenderer : public Renderer {
public:
    // The model's box in the object's own frame.
    Bounds localBounds{{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}};

    [[nodiscard]] Bounds bounds() const override { return WorldBounds(localBounds); }
};

// A placeholder animated model; its box follows the object (there are no bones to pose).
class SkinnedMeshRenderer : public Renderer {
public:
    Bounds localBounds{{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}};

    [[nodiscard]] Bounds bounds() const override { return WorldBounds(localBounds); }
};

}  // namespace eng
