#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace eng {

class Collider2D;

struct Physics2DSettings {
    // Side of a cell of the query grid. The battle's fighters (radius about 0.15) stand about
    // 0.3 apart along a lane of about 20 units and ask for radii 0.3, about 1.5 and 100; 0.5
    // measured best (bench/physics_bench.cpp). The grid uses at least twice the bounding
    // radius of 95% of the colliders, so that they fit its cells.
    float cellSize = 0.5f;
    Vector2 gravity{0.f, -9.81f};
};

// 2D queries over the current engine's colliders.
//
// Results come in one fixed order: the colliders' creation order. Triggers are found as
// well. A shape is found when it overlaps or touches the circle. The queries see every
// transform as it is at the call, also one moved since the last physics step.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // Every collider within `radius` of `point` on the layers of `layerMask`. A negative radius
    // is read as 0.
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                                   int layerMask = kAllLayers);
    // The first of those, or null.
    [[nodiscard]] static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = kAllLayers);
    // OverlapCircleAll into `results` (emptied first), for per-frame callers: no allocation
    // once the vector has grown. Returns the count.
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::vector<Collider2D*>& results,
                                     int layerMask = kAllLayers);

    [[nodiscard]] static const Physics2DSettings& settings();
    static void SetSettings(const Physics2DSettings& settings);
    [[nodiscard]] static Vector2 gravity() { return settings().gravity; }
    static void SetGravity(Vector2 gravity);
};

}  // namespace eng
