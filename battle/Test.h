#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Debug component: each frame sets one bone's rotation of a skeleton to `value`.
class Test : public eng::Behaviour {
public:
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    eng::Ref<eng::Transform> target;  // not used
    eng::Bone* boneRotate = nullptr;  // found again each frame
    eng::Bone* boneFollow = nullptr;
    float value = 0;
    std::string boneRotateName;
    std::string boneFollowName;

protected:
    void Update() override;
};
