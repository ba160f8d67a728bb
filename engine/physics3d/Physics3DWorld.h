#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlotList.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace eng {

// The 3D side of the current engine: bodies move at Phase::FixedStep, then trigger contacts
// are found and reported (rules in engine/physics3d/Collider.h).
//
// Each step refreshes the shapes whose transform (or collider settings) changed since the last
// step, keeps the bounds sorted along the axis of widest spread (from the last step's order, so
// a world where little moves costs one pass), sweeps for overlapping bounds, then tests the
// shapes exactly (sphere-sphere, sphere-box, box-box by separating axes). The contact list is
// kept sorted by the pair's creation order and compared with the last step's. A warm step
// allocates nothing.
class Physics3DWorld final : public Subsystem {
public:
    void Run(Phase phase) override;
    void Shutdown() override;

    void Add(Collider& c);
    void Remove(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);

    [[nodiscard]] Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g) { gravity_ = g; }

    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts_.size() - goneContacts_); }

    // A world shape: centre, axes and half sides of a box, or a sphere's radius in half[0].
    struct Shape {
        Vector3 c;
        Vector3 axis[3];
        float half[3];
        Vector3 lo, hi;  // bounds
        bool sphere;
    };
    [[nodiscard]] static Shape ShapeOf(const Collider& c);
    [[nodiscard]] static bool Overlap(const Shape& a, const Shape& b);

private:
    struct Contact {
        uint64_t seqA, seqB;  // seqA < seqB
        Collider* a;
        Collider* b;
        bool entered;
        bool gone = false;  // ended by a removal since the step; dropped at the next step
    };
    // A collider named by an event that hooks may destroy before it goes out.
    struct Handle {
        Collider* ptr;
        Ref<Collider> ref;
        bool wasAlive;
        static Handle Of(Collider* c);
        [[nodiscard]] Collider* Get() const;
    };
    // A registered collider and its shape as last computed.
    struct Item {
        Collider* collider = nullptr;  // null once removed (the gap closes at the next step)
        const Transform* transform = nullptr;  // the collider's, kept to spare a lookup per step
        uint64_t pose = 0;             // the transform's world pose version the shape was made at
        Vector3 center, dims;          // the collider's own settings then (dims.x: a radius)
        bool sphere = false;
        Shape shape{};
    };
    void Integrate(float dt);
    void Compact();
    void RefreshShapes();
    void SortAlongAxis();
    void FindContacts(std::vector<Contact>& out);
    static void Deliver(Collider& self, const Handle& other, bool enter);
    static void DeliverPair(const Handle& a, const Handle& b, bool enter);

    [[nodiscard]] bool Holds(const Collider& c) const {
        return c.slot_ != 0 && c.slot_ <= items_.size() && items_[c.slot_ - 1].collider == &c;
    }

    std::vector<Item> items_;      // collider->slot_ is its index + 1
    std::vector<uint32_t> order_;  // indices into items_ by the low end of the bounds on axis_
    size_t removed_ = 0;           // gaps in items_
    bool membersChanged_ = true;   // since the last choice of axis
    int axis_ = 2;
    int stepsSinceAxis_ = 0;
    SlotList<Rigidbody, &Rigidbody::slot_> bodies_;
    std::vector<Contact> contacts_;  // sorted by (seqA, seqB)
    size_t goneContacts_ = 0;
    std::vector<uint32_t> byLater_;  // contacts_ indices by (seqB, seqA), made at the first removal after a step
    bool byLaterReady_ = false;
    // Reused by every step.
    std::vector<Contact> found_;
    std::vector<std::pair<Handle, Handle>> ended_, begun_;
    Vector3 gravity_{0.f, -9.81f, 0.f};
};

}  // namespace eng
