#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace VosselCore::CasualGame::UI::Effect {

class IUIEffect {
public:
    virtual ~IUIEffect() = default;
    [[nodiscard]] virtual float TotalDuration() const = 0;
    virtual void Prepare() = 0;
    virtual void Play() = 0;
};

// Animates UI rectangles when a menu opens or closes, or when a screen reveals something: one
// tween per target, each `delayBetweenEachTarget` later than the one before. Prepare puts the
// targets in their start state; Play prepares, then starts the tweens. An effect keeps no
// track of its tweens: a Play while earlier ones run starts more on the same targets.
class TransitionEffect : public eng::Behaviour, public IUIEffect {
public:
    float startDelay = 0.f;
    float duration = 0.3f;
    float delayBetweenEachTarget = 0.f;
    std::vector<eng::Ref<eng::RectTransform>> targets;
    eng::EaseType ease = eng::EaseType::Linear;

    // duration + startDelay + delayBetweenEachTarget x (targets - 1), in single precision: with
    // no target the last term is -delayBetweenEachTarget.
    [[nodiscard]] float TotalDuration() const final;
    void Play() override = 0;
    void Prepare() override = 0;

protected:
    // When the tween of target position k starts.
    [[nodiscard]] float DelayAt(size_t k) const;
};

}  // namespace VosselCore::CasualGame::UI::Effect
