/*
 * Works out when each target's tween starts and when the last one ends.
 */
#include "framework/effect/TransitionEffect.h"

namespace VosselCore::CasualGame::UI::Effect {

float TransitionEffect::TotalDuration() const {
    // Three targets, duration 0.3, start delay 0.5 and step 0.1 give 0.8 + 0.1 x 2 = 1.0. The cast
    // comes before the subtraction, so an empty list gives -1 and not a wrapped size_t.
    return (duration + startDelay) + delayBetweenEachTarget * (static_cast<float>(targets.size()) - 1.f);
}

float TransitionEffect::DelayAt(size_t k) const { return startDelay + delayBetweenEachTarget * static_cast<float>(k); }

}  // namespace VosselCore::CasualGame::UI::Effect
