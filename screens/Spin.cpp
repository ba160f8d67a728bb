/*
 * Picks the segment before the wheel moves, then lets the Turn routine play the way to it frame by
 * frame. isSpinning is the lock between the two: StartSpin sets it and Turn clears it at the end.
 */
#include "screens/Spin.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"

namespace {
constexpr float kFullTurns = 1800.f;  // five times round before the segment
}

void Spin::StartSpin() {
    if (isSpinning || !wheelTransform || numberOfSegments < 1) return;
    isSpinning = true;
    const int k = eng::Random::Range(0, numberOfSegments);
    // With 8 segments and k = 3 this is 135 + 1800 = 1935 degrees; 1800 is a whole number of
    // turns, so the wheel rests at 135.
    const float target = 360.f / static_cast<float>(numberOfSegments) * static_cast<float>(k) + kFullTurns;
    StartRoutine(Turn(target, k));
}

eng::Routine Spin::Turn(float targetAngle, int segment) {
    const float start = wheelTransform->eulerAngles().z;
    float elapsed = 0.f;
    while (elapsed < spinDuration) {
        elapsed += eng::Time::deltaTime();
        const float v = std::clamp(spinCurve.Evaluate(elapsed / spinDuration), 0.f, 1.f);
        if (wheelTransform) wheelTransform->SetRotation(eng::Quaternion::Euler(0.f, 0.f, start + (targetAngle - start) * v));
        co_await eng::NextFrame{};
    }
    // Sets the exact target whatever the last curve sample gave; a spinDuration of 0 skips the
    // loop and comes straight here.
    if (wheelTransform) wheelTransform->SetRotation(eng::Quaternion::Euler(0.f, 0.f, targetAngle));
    isSpinning = false;
    eng::Debug::Log("Bạn trúng ô: " + std::to_string(segment));
}
