#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"
#include "runner/core/AbstractSingleton.h"
#include "runner/core/FieldCheck.h"
#include "runner/core/GameEvent.h"

namespace Lanekit::Runner {
class PlayerController;
}

// Flies towards its target, curving round and slowing as it closes in.
class CoinEffectMove : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;
    float speed = 0.f;

    void Init(eng::Transform* newTarget, float newSpeed) {
        target = newTarget;
        speed = newSpeed;
    }

protected:
    void Update() override;
};

// Flies a coin from the player to the coin counter at each pickup. The manager sits in the
// world just behind the counter, as the camera sees it, and the pooled coins fly to it; the
// pool is made at the first frame and reused in turn, so at most `effectPoolCount` coins fly
// at once (a reused one jumps back to the player).
class CoinEffectManager : public Lanekit::Core::AbstractSingleton<CoinEffectManager>, public Lanekit::Core::IGameEventListener {
public:
    eng::TemplateRef coinEffectTemplate;
    eng::Ref<eng::RectTransform> coinCounter;  // on a screen-space canvas
    eng::Ref<Lanekit::Runner::PlayerController> player;
    float speed = 0.f;  // the flight's rate per second
    int effectPoolCount = 0;  // at least 1
    float offsetZ = 12.5f;    // x the camera's near plane: the manager's depth in front of it

    void CollectedCoin();
    // The coins are switched off with the manager (the finish line's outro does it).
    void Disable();
    // And on again (the level reset does it).
    void Enable();
    void OnEventRaised() override { CollectedCoin(); }

    [[nodiscard]] const std::vector<eng::Ref<CoinEffectMove>>& coinEffects() const { return coinEffects_; }
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] float targetZ() const { return targetZ_; }

protected:
    // The camera and the templates exist: the pool is made.
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] CoinEffectMove* MakeCoin(int i);

    std::vector<eng::Ref<CoinEffectMove>> coinEffects_;
    int index_ = 0;
    float targetZ_ = 0.f;
    Lanekit::Core::FieldCheck m_Missing;
};
