#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace eng {

// Moves its object by `velocity` (units per second) at each physics step while enabled on an
// active object, unless kinematic (a kinematic body moves only when code moves its transform).
// useGravity is off by default: the runner's player is placed by code along the track; a body
// that should fall turns it on (gravity: Physics::SetGravity, default (0, -9.81, 0)). There is
// no contact response: contacts are reported as triggers only.
class Rigidbody : public Behaviour {
public:
    Vector3 velocity{};
    bool isKinematic = false;
    bool useGravity = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3DWorld;
    uint32_t slot_ = 0;
};

// Settings of the 3D side of the current engine.
class Physics {
public:
    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
};

}  // namespace eng
