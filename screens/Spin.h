#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routine/Routine.h"

// A wheel of fortune: a start turns the wheel five times round and on to a random one of its
// segments, easing out along `spinCurve`; the segment is written to the log and nothing is
// granted. A start while it turns is ignored.
class Spin : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> wheelTransform;
    int numberOfSegments = 8;
    float spinDuration = 4.f;  // seconds of game time
    // Past 1 at 80 % of the way; the turn clamps it, so the wheel arrives early and rests.
    eng::AnimationCurve spinCurve{{0.f, 0.f, 0.f, 0.f}, {0.8f, 1.1f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}};
    bool isSpinning = false;

    // Bound to the spin button.
    void StartSpin();
    // Nothing is granted: nothing calls it.
    void ShowReward(int /*segment*/) {}

private:
    [[nodiscard]] eng::Routine Turn(float targetAngle, int segment);
};
