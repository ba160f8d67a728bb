#pragma once
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "runner/core/AbstractSingleton.h"
#include "runner/core/FieldCheck.h"
#include "runner/core/GameEvent.h"
#include "runner/runner/SoundID.h"

namespace Lanekit::Runner {
class PlayerController;
}

// The finish line's celebration: the end sound, the player turning round to face the camera,
// confetti, the coin flights off, the player's win, the camera told "TriggerOutro". The level
// reset undoes it.
class OutroAnimationController : public Lanekit::Core::AbstractSingleton<OutroAnimationController>,
                                 public Lanekit::Core::IGameEventListener {
public:
    static constexpr const char* OutroTrigger = "TriggerOutro";
    static constexpr const char* IntroTrigger = "TriggerIntro";

    Lanekit::Runner::SoundID endMusic = Lanekit::Runner::SoundID::EndSound;
    std::vector<eng::Ref<eng::ParticleSystem>> confettiParticles;

    void PlayOutro();
    // The camera told "TriggerIntro", the confetti hidden, and the coin flights on again (the
    // outro switched them off, and a new level has coins to fly).
    void EndOutro();
    void OnEventRaised() override {}

protected:
    // The player is registered.
    void Start() override;

private:
    [[nodiscard]] Lanekit::Runner::PlayerController* Player();

    eng::Ref<Lanekit::Runner::PlayerController> playerController;
    Lanekit::Core::FieldCheck m_Missing;
};
