#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace eng {

class Rigidbody2D;

// Base of the 2D shapes. A collider is found by the queries while it is enabled on an object
// active in the hierarchy (and not destroyed); it lies on its object's layer.
//
// Its world shape follows the object's transform at the moment of the query: the centre is
// the transform applied to `offset`; a circle's radius is scaled by max(|sx|, |sy|) of the
// lossy scale; a box's sides by the transform's x and y axes (rotation about z and mirroring
// included; shear from non-uniform scale under a rotated parent is ignored).
class Collider2D : public Behaviour {
public:
    // Read at each query and step; may change at any time.
    bool isTrigger = false;

    [[nodiscard]] Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // The world position of the shape's centre.
    [[nodiscard]] Vector2 WorldCenter() const;
    // The body on this object or the nearest parent that has one, if any.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;

protected:
    enum class Kind : uint8_t { Circle, Box };
    explicit Collider2D(Kind kind) : kind_(kind) {}
    // Joins the queries; the object's whole tree exists.
    void OnEnable() override;
    void OnDisable() override;
    // A shape parameter changed: the world picks it up before the next query.
    void ShapeChanged();

private:
    friend class Physics2DWorld;
    Kind kind_;
    Vector2 offset_{};
    uint32_t proxy_ = 0;  // the world's slot + 1 while registered
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Kind::Circle) {}
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Kind::Box) {}
    [[nodiscard]] Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

private:
    Vector2 size_{1.f, 1.f};
};

}  // namespace eng
