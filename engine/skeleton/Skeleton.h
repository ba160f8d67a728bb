#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

class Skeleton;
class Transform;

// A bone of a skeleton instance: its local pose (relative to its parent bone, rotation in
// degrees) starts at the data's set-up pose and may be changed by code.
class Bone {
public:
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;

    [[nodiscard]] const BoneData& data() const { return *data_; }
    [[nodiscard]] const std::string& name() const { return data_->name; }
    [[nodiscard]] Bone* parent() const { return parent_; }
    void SetToSetupPose();

    // Position in the skeleton's own space (the chain of bone poses from the root).
    [[nodiscard]] Vector2 SkeletonPosition() const;
    // Position in the world: the skeleton's space placed by its object's transform, so a
    // mirrored object (scale x -1) mirrors its bones.
    [[nodiscard]] Vector3 WorldPosition() const;

private:
    friend class Skeleton;
    // The bone's world affine in skeleton space: x' = a x + b y + wx, y' = c x + d y + wy.
    void Affine(float& a, float& b, float& c, float& d, float& wx, float& wy) const;
    const BoneData* data_ = nullptr;
    Bone* parent_ = nullptr;
    const Skeleton* skeleton_ = nullptr;
};

// A skeleton instance: its bones and current skin. Placed in the world by a transform (the
// object of its SkeletonAnimation); without one its space is the world.
class Skeleton {
public:
    Skeleton(const SkeletonData& data, const Transform* placement);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    [[nodiscard]] Bone* FindBone(std::string_view name);
    [[nodiscard]] std::vector<Bone>& bones() { return bones_; }

    // "" until a skin is set. An unknown name logs an error and keeps the current skin.
    [[nodiscard]] const std::string& skin() const { return skin_; }
    bool SetSkin(std::string_view name);
    // Every bone back to its set-up pose.
    void SetToSetupPose();

    [[nodiscard]] const Transform* placement() const { return placement_; }

private:
    const SkeletonData* data_;
    const Transform* placement_;
    std::vector<Bone> bones_;  // never resized after construction: Bone pointers stay valid
    std::string skin_;
};

}  // namespace eng
