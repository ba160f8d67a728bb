#pragma once
#include <string>

#include "battle/Warrior.h"
#include "engine/skeleton/Skeleton.h"

// Strikes at once, as a Melee; a fire jet follows its target each frame while the target lives,
// also out of range.
class FireWarrior : public Warrior {
public:
    eng::Ref<eng::SkeletonAnimation> fireFx;  // the jet
    eng::Bone* boneRotate = nullptr;          // looked up at the first frame; unused
    eng::Bone* boneFollow = nullptr;          // where the jet starts
    std::string boneRotateName;
    std::string boneFollowName;
    float angle = 0;  // the jet's angle in degrees

    void ImpactAttack(Unit* target) override;

protected:
    void Start() override;
    // Warrior's step first, then the jet.
    void Update() override;
};
