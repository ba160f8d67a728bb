#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// Position, rotation and scale of a scene object, relative to its parent, and the object's
// place in the hierarchy (children kept in sibling order).
class Transform : public Component {
public:
    // Transforms come from a pool, side by side in creation order: a frame over many objects
    // reads their poses without a cache miss on each.
    static void* operator new(size_t size) { return detail::BlockPool::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { detail::BlockPool::Free(p, size); }

    [[nodiscard]] const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        if (localPosition_ == p) return;
        localPosition_ = p;
        Changed();
    }
    [[nodiscard]] const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        if (localRotation_ == q) return;
        localRotation_ = q;
        Changed();
    }
    [[nodiscard]] const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (localScale_ == s) return;
        localScale_ = s;
        Changed();
    }
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& p);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Turns the object so that its forward axis points along `direction`, keeping it upright
    // (world up). A zero direction has no meaning: the rotation stays as it is.
    void SetForward(const Vector3& direction);
    // Turns the forward axis towards a world point, with the up axis as close to `worldUp` as
    // the direction allows. A target at the object's own position changes nothing.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }

    [[nodiscard]] Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the object keeps its world position, rotation and scale.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root();
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path "a/b/c" of names.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A number that grows whenever this transform's world pose may have changed: its own
    // position, rotation, scale or parent, or those of an ancestor. Systems that mirror world
    // poses (the 3D physics) keep it and recompute a pose only when it has grown.
    [[nodiscard]] uint64_t worldPoseVersion() const {
        uint64_t v = poseVersion_;
        for (const Transform* t = parent_; t != nullptr; t = t->parent_) v = v > t->poseVersion_ ? v : t->poseVersion_;
        return v;
    }

protected:
    // Called after the parent changed, and at creation under a parent (with
    // worldPositionStays false). UI rects re-anchor here.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class TransformWatch;
    std::vector<Transform*>& SiblingList() const;
    // A change here moves every watched transform of this subtree (engine/core/TransformWatch.h);
    // unwatched subtrees, the common case, pay one test.
    void Changed() {
        // Every change takes a fresh number from one engine-wide count, so the largest number
        // along a chain of parents grows with any change in the chain (reparenting included).
        poseVersion_ = ++s_poseEpoch;
        if (watchedBelow_ != 0) ReportChange();
    }
    void ReportChange();

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.f, 1.f, 1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t watchedBelow_ = 0;  // watched transforms in this subtree, this one included
    uint32_t watchToken_ = 0;    // the watcher's tag for this transform; 0: not watched
    bool changeQueued_ = false;
    bool leaving_ = false;  // being removed from its sibling list with others in one pass
    uint64_t poseVersion_ = ++s_poseEpoch;
    static inline uint64_t s_poseEpoch = 0;
};

}  // namespace eng
