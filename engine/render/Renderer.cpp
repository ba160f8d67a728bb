/*
 * Supplies the material, world bounds and draw colour of renderers, and lists them with the
 * current engine's RenderSystem while they are enabled. A private material copy, once made, hides
 * the shared one until SetSharedMaterial drops it. Box meshes and sprites get their bounds through
 * WorldBounds, sphere meshes from a centre and radius.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const {
    if (ownMaterial_) return ownMaterial_.get();
    return shared_.Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    // Frees the copy, so pointers obtained earlier from material() dangle after this call.
    ownMaterial_.reset();
    shared_ = material;
}

Material* Renderer::material() {
    if (!ownMaterial_) {
        auto copy = std::make_unique<Material>();
        if (Material* from = shared_.Get()) {
            // A snapshot: later edits to the shared material don't reach the copy.
            copy->CopyPropertiesFrom(*from);
            copy->name = from->name + " (Instance)";
        } else {
            copy->name = "Default-Material (Instance)";
        }
        ownMaterial_ = std::move(copy);
    }
    return ownMaterial_.get();
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

Bounds Renderer::WorldBounds(const Bounds& local) const {
    const Transform& t = transform();
    const Vector3 lo = local.min(), hi = local.max();
    // Starts as a point at corner 0, so the world origin isn't drawn in.
    Bounds out(t.TransformPoint(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        // Bits of i pick each axis's side: i = 5 gives hi.x, lo.y, hi.z. All eight corners are
        // needed because rotation can make any of them outermost.
        out.Encapsulate(t.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    }
    return out;
}

void Renderer::OnEnable() { Engine::Current().Get<RenderSystem>().Register(this); }
void Renderer::OnDisable() { Engine::Current().Get<RenderSystem>().Unregister(this); }

Vector3 MeshRenderer::sphereCenter() const { return transform().TransformPoint(localBounds.center); }

float MeshRenderer::sphereRadius() const {
    const Vector3 e = localBounds.extents;
    const Vector3 s = transform().lossyScale();
    const float r = std::min({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
    // Extents (1, 2, 3) under scale (-2, 1, 1) give 1 * 2 = 2; fabs keeps mirrored scales
    // positive.
    return r * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds MeshRenderer::bounds() const {
    if (shape == MeshShape::Box) return WorldBounds(localBounds);
    const float r = sphereRadius();
    return Bounds(sphereCenter(), Vector3{r, r, r} * 2.f);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    return WorldBounds(sprite->bounds());
}

Color SpriteRenderer::drawColor() const {
    const Sprite* s = sprite.Get();
    return s != nullptr ? s->color * color : color;
}

}  // namespace eng
