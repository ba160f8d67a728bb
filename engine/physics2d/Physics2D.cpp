/*
 * Forwards the static query and settings calls to the physics world of the current engine, looked
 * up anew at each call. The world does the searching; this layer only chooses between returning a
 * new vector, filling the caller's, or giving the first hit.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace eng {
namespace {
Physics2DWorld& World() { return Engine::Current().Get<Physics2DWorld>(); }
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    World().OverlapCircle(point, radius, layerMask, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return World().OverlapCircleFirst(point, radius, layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::vector<Collider2D*>& results, int layerMask) {
    return World().OverlapCircle(point, radius, layerMask, results);
}

const Physics2DSettings& Physics2D::settings() { return World().settings(); }
void Physics2D::SetSettings(const Physics2DSettings& settings) { World().SetSettings(settings); }

void Physics2D::SetGravity(Vector2 gravity) {
    // SetSettings replaces the whole struct, so gravity is changed in a copy that keeps the
    // current cell size and thus requests no grid rebuild.
    Physics2DSettings s = World().settings();
    s.gravity = gravity;
    World().SetSettings(s);
}

}  // namespace eng
