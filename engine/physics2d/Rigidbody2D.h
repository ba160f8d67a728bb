#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace eng {

enum class RigidbodyType2D : uint8_t {
    Dynamic,    // moved by its velocity; gravity adds to the velocity
    Kinematic,  // moved by its velocity only
    Static,     // never moved by the physics
};

// Moves its object by `velocity` (units per second) at each physics step, while enabled on an
// active object. There is no contact response: bodies pass through each other and through
// colliders; queries and triggers are how the game sees them meet.
//
// gravityScale is 0 by default: the battle's fighters walk a flat lane seen from the side,
// and a template that wants to fall sets it (gravity: Physics2D::SetGravity, default (0, -9.81)).
class Rigidbody2D : public Behaviour {
public:
    Vector2 velocity{};
    float gravityScale = 0.f;
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;

    [[nodiscard]] bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    // Kinematic, or back to dynamic.
    void SetIsKinematic(bool kinematic) {
        bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    // The object's world position (x, y).
    [[nodiscard]] Vector2 position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    uint32_t slot_ = 0;  // the world's body slot + 1 while registered
};

}  // namespace eng
