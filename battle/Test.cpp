/*
 * Looks up two bones by name every frame and overwrites the rotation of one.
 */
#include "battle/Test.h"

void Test::Update() {
    boneRotate = boneFollow = nullptr;
    if (!skeletonAnimation) return;
    boneRotate = skeletonAnimation->FindBone(boneRotateName);
    boneFollow = skeletonAnimation->FindBone(boneFollowName);
    if (boneRotate != nullptr) boneRotate->rotation = value;
}
