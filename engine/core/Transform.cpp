/*
 * Works out world poses on demand by walking the chain of parents, and edits the hierarchy that
 * forms this chain. No world value is stored: the world setters convert their argument into the
 * parent's space and go through the local setters, which skip equal values and otherwise mark the
 * pose as changed. Sibling lists belong to the parent or, for roots, to the scene system, so a
 * transform must leave its list before its parent or scene handle changes.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneSystem.h"

namespace eng {
namespace {
// A scale of 0 loses its axis, so the inverse mappings put that coordinate at 0 instead of
// dividing by zero.
float SafeInverse(float v) { return v == 0.f ? 0.f : 1.f / v; }
}  // namespace

Transform& Component::transform() const { return gameObject_->transform(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

namespace {
// Most transforms along a chain of parents (a level's root, its pieces) are not turned: their
// share of a world pose is a translation, and the rotation's arithmetic is skipped. Rotating
// by the identity gives the same values.
bool Unturned(const Quaternion& q) { return q == Quaternion::identity(); }
}  // namespace

// Scales, rotates, translates, then hands the point up. Unturned, with scale 2 and position 1 on
// x, a local x of 3 gives 3 * 2 + 1 = 7.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 scaled = Vector3::Scale(localScale_, local);
    Vector3 p = (Unturned(localRotation_) ? scaled : localRotation_ * scaled) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down, each step reversed: 7 - 1 = 6, then 6 * 0.5 = 3.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vector3 offset = p - localPosition_;
    const Vector3 unrotated = Unturned(localRotation_) ? offset : Quaternion::Inverse(localRotation_) * offset;
    return {unrotated.x * SafeInverse(localScale_.x), unrotated.y * SafeInverse(localScale_.y),
            unrotated.z * SafeInverse(localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (parent_ == nullptr) return localRotation_;
    const Quaternion above = parent_->rotation();
    if (Unturned(above)) return localRotation_;
    return Unturned(localRotation_) ? above : above * localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    if (parent_ == nullptr) return SetLocalRotation(q);
    const Quaternion above = parent_->rotation();
    // The world rotation is above * local, so the inverse of above cancels the parents' share of
    // q.
    SetLocalRotation(Unturned(above) ? q : Quaternion::Inverse(above) * q);
}

void Transform::SetForward(const Vector3& direction) {
    if (direction.normalized().sqrMagnitude() == 0.f) return;
    SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 d = target - position();
    if (d.normalized().sqrMagnitude() == 0.f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations between levels, so a turned child under an
    // unevenly scaled parent gets an approximation.
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

std::vector<Transform*>& Transform::SiblingList() const {
    if (parent_ != nullptr) return parent_->children_;
    return Engine::Current().scenes().RootsOf(gameObject().sceneHandle_);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A destroyed object is freed with its subtree at the end of the frame: moving a live
    // object under it would free that one too behind the engine's back, and moving a dead one
    // out would keep it alive.
    if (!IsAlive() || (newParent != nullptr && !newParent->IsAlive())) {
        Debug::LogError("SetParent of '" + gameObject().name + "': " +
                        (IsAlive() ? "the new parent '" + newParent->gameObject().name + "' is destroyed"
                                   : std::string("the object is destroyed")));
        return;
    }
    // Meeting this transform on the way up means the link would close a loop, and every walk over
    // the parents would then never end.
    for (Transform* t = newParent; t != nullptr; t = t->parent_) {
        if (t == this) {
            Debug::LogError("SetParent of '" + gameObject().name + "': a transform cannot be its own ancestor");
            return;
        }
    }
    // The world pose has to be read while parent_ still names the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    // SiblingList answers from the current parent_ and scene handle: here the old list, and after
    // both are updated the new one.
    auto& oldList = SiblingList();
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    // Watched transforms below move with the subtree to the new ancestors' counts.
    for (Transform* t = parent_; t != nullptr; t = t->parent_) t->watchedBelow_ -= watchedBelow_;
    parent_ = newParent;
    for (Transform* t = parent_; t != nullptr; t = t->parent_) t->watchedBelow_ += watchedBelow_;
    GameObject& go = gameObject();
    Engine& engine = Engine::Current();
    int scene = newParent != nullptr ? newParent->gameObject().sceneHandle_ : go.sceneHandle_;
    // An object that becomes a root stays in its scene, or goes to the active one if its own no
    // longer exists.
    if (newParent == nullptr && engine.scenes().Get(scene) == nullptr) scene = engine.ActiveSceneHandle();
    // The whole subtree moves into the new parent's scene.
    struct Mover {
        static void Set(GameObject& g, int handle) {
            g.sceneHandle_ = handle;
            for (Transform* c : g.transform().children_) Set(c->gameObject(), handle);
        }
    };
    Mover::Set(go, scene);
    SiblingList().push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent scale of 2 becomes a local 6 * 0.5 = 3; under a parent
        // scale of 0 it becomes 0.
        Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::one();
        localScale_ = {worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                       worldScale.z * SafeInverse(parentScale.z)};
    }
    // Needed even after the setters above: they return early on equal values, and localScale_ was
    // written directly.
    Changed();
    OnParentChanged(worldPositionStays);
    engine.RefreshActive(go);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

// Looks only among the direct children of the last match, one name per turn. Of equal names the
// first living sibling wins, with no return to another if a later name is missing. An empty path
// gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->gameObject().name == part && c->IsAlive()) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        // npos + 1 wraps to 0, so without this break the last name would be sought again one level
        // down.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts places with this transform already taken out: moving A to 1 in A, B, C
    // gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& list = SiblingList();
    // One too many once this transform is out of the list; the clamp corrects it, so 3 siblings
    // pass 3 and end at 2.
    SetSiblingIndex(static_cast<int>(list.size()));
}

}  // namespace eng
