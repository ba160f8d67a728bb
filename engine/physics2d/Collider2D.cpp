/*
 * Connects colliders and bodies to the physics world of the current engine. Enabling registers
 * them and disabling removes them, while the shape setters store a new value and then notify the
 * world, which recomputes its own copy later.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace eng {

void Collider2D::OnEnable() { Engine::Current().Get<Physics2DWorld>().Add(*this); }
void Collider2D::OnDisable() { Engine::Current().Get<Physics2DWorld>().Remove(*this); }

void Collider2D::ShapeChanged() {
    // An unregistered collider has nothing to update: Add computes the shape from the current
    // values when it joins.
    if (proxy_ != 0) Engine::Current().Get<Physics2DWorld>().ShapeChanged(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    // Setting an equal value queues no work in the world.
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

Vector2 Collider2D::WorldCenter() const {
    const Vector3 c = transform().TransformPoint({offset_.x, offset_.y, 0.f});
    return {c.x, c.y};
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void Rigidbody2D::OnEnable() { Engine::Current().Get<Physics2DWorld>().AddBody(*this); }
void Rigidbody2D::OnDisable() { Engine::Current().Get<Physics2DWorld>().RemoveBody(*this); }

Vector2 Rigidbody2D::position() const {
    const Vector3 p = transform().position();
    return {p.x, p.y};
}

}  // namespace eng
