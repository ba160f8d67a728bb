#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace eng {

class Rigidbody;

// Base of the 3D shapes. A collider takes part in trigger contacts while it is enabled on an
// object active in the hierarchy.
//
// Contacts: at each physics step (Phase::FixedStep, after FixedUpdate), every pair of
// colliders of which at least one is a trigger and whose shapes overlap or touch is a contact;
// no rigid body is needed on either side. Two colliders on one object, or under one body,
// never make a contact. When a contact begins, OnTriggerEnter(other) runs on every behaviour
// of both objects (each told the other collider), ended contacts first, then new ones, each
// in creation order of the pair. OnTriggerExit runs the same way when the shapes stop
// overlapping at a step, and at once when either collider is disabled, deactivated or
// destroyed (an object going inactive or destroyed does not hear its own exits: its
// behaviours are going off). Shapes are read from the transforms at each step, so a move is
// seen by the next step.
//
// The world shape: the centre is the transform applied to `center`; a box keeps its sides
// along the transform's rotated axes (an oriented box) with `size` scaled by the lossy
// scale (shear from non-uniform scale under a rotated parent is ignored); a sphere's radius
// is scaled by the largest lossy scale component.
class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center{};

    // The body on this object or the nearest parent that has one, if any.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // The world bounds of the shape as the transform stands now.
    [[nodiscard]] Bounds bounds() const;

protected:
    enum class Kind : uint8_t { Box, Sphere };
    explicit Collider(Kind kind) : kind_(kind) {}
    void OnEnable() override;
    // Ends this collider's contacts (their exit hooks run inside this call).
    void OnDisable() override;

private:
    friend class Physics3DWorld;
    Kind kind_;
    uint32_t slot_ = 0;  // the world's slot + 1 while registered
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    Vector3 size{1.f, 1.f, 1.f};
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    float radius = 0.5f;
};

}  // namespace eng
