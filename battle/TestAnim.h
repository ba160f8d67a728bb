#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Debug component: one frame after it starts, loops `idleAnim` on track 0.
class TestAnim : public eng::Behaviour {
public:
    eng::Ref<eng::SkeletonAnimation> anim;
    std::string idleAnim;
    eng::AnimationState* animState = nullptr;  // not used

protected:
    void Start() override;

private:
    [[nodiscard]] eng::Routine PlayIdle();
};
