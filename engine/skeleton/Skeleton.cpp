/*
 * Holds the posed bones of one skeleton and works out where they sit. The constructor links bones
 * to their data and parents and sets the set-up pose; code may then change the local values.
 * Positions are computed on request by walking up the parents, with nothing cached, so a changed
 * pose shows in the next call.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// Scales, then rotates, then applies the parent's result. With rotation 90 and scaleX 2, a is
// about 0 and c is 2: the bone's x axis points up at double length.
void Bone::Affine(float& a, float& b, float& c, float& d, float& wx, float& wy) const {
    const float rad = rotation * (std::numbers::pi_v<float> / 180.f);
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (parent_ == nullptr) {
        a = la;
        b = lb;
        c = lc;
        d = ld;
        wx = x;
        wy = y;
        return;
    }
    float pa, pb, pc, pd, px, py;
    parent_->Affine(pa, pb, pc, pd, px, py);
    a = pa * la + pb * lc;
    b = pa * lb + pb * ld;
    c = pc * la + pd * lc;
    d = pc * lb + pd * ld;
    wx = pa * x + pb * y + px;
    wy = pc * x + pd * y + py;
}

Vector2 Bone::SkeletonPosition() const {
    // A bone's own rotation and scale do not move its origin, so only the parent's affine is
    // needed.
    if (parent_ == nullptr) return {x, y};
    float a, b, c, d, wx, wy;
    parent_->Affine(a, b, c, d, wx, wy);
    return {a * x + b * y + wx, c * x + d * y + wy};
}

Vector3 Bone::WorldPosition() const {
    const Vector2 p = SkeletonPosition();
    const Transform* t = skeleton_->placement();
    return t != nullptr ? t->TransformPoint({p.x, p.y, 0.f}) : Vector3{p.x, p.y, 0.f};
}

Skeleton::Skeleton(const SkeletonData& data, const Transform* placement) : data_(&data), placement_(placement) {
    // Sized before linking, so parent pointers can be taken in whatever order the data lists the
    // bones.
    bones_.resize(data.bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        b.data_ = &data.bones()[i];
        b.skeleton_ = this;
        if (b.data_->parent >= 0) b.parent_ = &bones_[static_cast<size_t>(b.data_->parent)];
        b.SetToSetupPose();
    }
}

// Returns the first match, or null without logging.
Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : bones_) {
        if (b.name() == name) return &b;
    }
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_->HasSkin(name)) {
        Debug::LogError("Skin not found: " + std::string(name) + " in skeleton '" + data_->name + "'");
        return false;
    }
    skin_ = std::string(name);
    return true;
}

void Skeleton::SetToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

}  // namespace eng
