/*
 * Runs the finish-line sequence in PlayOutro and reverses its camera, confetti and coin-flight
 * steps in EndOutro. The camera's animator and the coin manager are looked up at each call, while
 * the player is cached in Start and looked up again if that reference is empty.
 */
#include "runner/effects/OutroAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "runner/effects/CoinEffectManager.h"
#include "runner/runner/AudioManager.h"
#include "runner/runner/CameraManager.h"
#include "runner/runner/PlayerController.h"

using Lanekit::Runner::CameraManager;
using Lanekit::Runner::PlayerController;

namespace {
// Null when there is no camera manager or it carries no animator; both callers then skip the
// trigger.
eng::Animator* CameraAnimator() {
    CameraManager* camera = CameraManager::Instance();
    return camera != nullptr ? camera->GetComponent<eng::Animator>() : nullptr;
}
}  // namespace

void OutroAnimationController::Start() { playerController = PlayerController::Instance(); }

PlayerController* OutroAnimationController::Player() {
    // Covers a player that registers after Start or replaces one that has gone.
    if (!playerController) playerController = PlayerController::Instance();
    return playerController.Get();
}

void OutroAnimationController::PlayOutro() {
    Lanekit::Runner::AudioManager::Instance()->PlayEffect(endMusic);
    PlayerController* player = Player();
    if (player != nullptr) eng::DORotate(player->transform(), {0.f, 180.f, 0.f}, 1.f);
    for (const eng::Ref<eng::ParticleSystem>& c : confettiParticles)
        if (eng::ParticleSystem* ps = c.Get()) ps->gameObject().SetActive(true);
    CoinEffectManager::Instance()->Disable();
    // Reported here, not at the top, so a missing player costs the turn and the win but not the
    // confetti or the camera trigger.
    if (m_Missing.Require(player != nullptr, *this, "OutroAnimationController", "playerController")) player->PlayerWon();
    if (eng::Animator* animator = CameraAnimator()) animator->SetTrigger(OutroTrigger);
}

void OutroAnimationController::EndOutro() {
    if (eng::Animator* animator = CameraAnimator()) animator->SetTrigger(IntroTrigger);
    for (const eng::Ref<eng::ParticleSystem>& c : confettiParticles)
        if (eng::ParticleSystem* ps = c.Get()) ps->gameObject().SetActive(false);
    CoinEffectManager::Instance()->Enable();
}
