/*
 * Runs the player forward along z, steers it along x, and eases its speed and scale towards their
 * targets. Other code sets the targets and m_HasInput, and Update brings the current values closer
 * over several frames. It writes m_XPos and m_ZPos to the transform each frame, so a move made on
 * the transform alone is lost in x and z, while y is read back from it. Awake has to store the
 * start pose first; PlayerWon disables the component and ResetPlayer enables it again.
 */
#include "runner/runner/PlayerController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "runner/runner/AudioManager.h"
#include "runner/runner/Finger.h"
#include "runner/runner/GameManager.h"

namespace Lanekit::Runner {
namespace {

using eng::Mathf;
using eng::Vector3;

bool Approximately(const Vector3& a, const Vector3& b) {
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z);
}

}  // namespace

void PlayerController::Awake() {
    if (!eng::Registry::Current().Register<PlayerController>(this, eng::Duplicate::Drop)) return;

    m_Transform = &transform();
    m_StartPosition = m_Transform->position();
    m_Scale = m_DefaultScale = m_TargetScale = m_Transform->localScale();
    const eng::SkinnedMeshRenderer* model = m_SkinnedMeshRenderer.Get();
    // Extents are half sizes, hence the doubling. The height is measured once, at the starting
    // scale, and GetPlayerTop scales it from there.
    m_StartHeight = model != nullptr ? 2.f * model->bounds().extents.y : 1.f;
    m_Speed = 0.f;
    m_TargetSpeed = GetDefaultSpeed();
    m_LastPosition = m_StartPosition;
    m_XPos = m_StartPosition.x;
    m_ZPos = m_StartPosition.z;

    if (m_Missing.Require(static_cast<bool>(playGameEvent), *this, "PlayerController", "playGameEvent")) {
        playGameEvent->AddListener(this, [this] { ResetPlayer(); });
    }
}

float PlayerController::GetDefaultSpeed() const {
    switch (m_PlayerSpeed) {
        case PlayerSpeedPreset::Slow: return 5.f;
        case PlayerSpeedPreset::Medium: return 10.f;
        case PlayerSpeedPreset::Fast: return 20.f;
        case PlayerSpeedPreset::Custom: break;
    }
    return m_CustomPlayerSpeed;
}

void PlayerController::ResetPlayer() {
    if (m_Transform == nullptr) return;  // a duplicate that removed itself
    m_Transform->SetPosition(m_StartPosition);
    m_XPos = 0.f;
    m_TargetPosition = 0.f;
    m_ZPos = m_StartPosition.z;
    // The last position jumps along, or the next Update would take the return to the start for one
    // huge movement.
    m_LastPosition = m_Transform->position();
    m_HasInput = false;
    if (eng::Animator* animator = m_Animator.Get()) animator->SetTrigger(s_Next);
    eng::DORotate(*m_Transform, Vector3::zero(), 1.f);
    ResetSpeed();
    ResetScale();
    SetEnabled(true);
}

void PlayerController::ResetSpeed() {
    m_Speed = 0.f;
    m_TargetSpeed = GetDefaultSpeed();
}

void PlayerController::ResetScale() {
    m_Scale = m_TargetScale = m_DefaultScale;
    if (m_Transform != nullptr) m_Transform->SetLocalScale(m_Scale);
}

// Only the target changes here. It stops at 0, so 10 less 15 gives 0 and the player never runs
// backwards.
void PlayerController::AdjustSpeed(float speed) { m_TargetSpeed = std::max(m_TargetSpeed + speed, 0.f); }

void PlayerController::AdjustScale(float scale) {
    m_TargetScale = m_TargetScale + Vector3{scale, scale, scale};
    // Each axis stops at k_MinimumScale, however much is taken away.
    m_TargetScale = {std::max(m_TargetScale.x, k_MinimumScale), std::max(m_TargetScale.y, k_MinimumScale),
                     std::max(m_TargetScale.z, k_MinimumScale)};
    AudioManager::Instance()->PlayEffect(SoundID::ButtonSound);
}

void PlayerController::PlayerWon() {
    m_HasInput = false;
    if (eng::Animator* animator = m_Animator.Get()) animator->SetTrigger(s_win);
    SetEnabled(false);
}

Vector3 PlayerController::GetPlayerTop() const {
    // Only growth beyond scale 1 lifts the point: a start height of 2 at scale 1.5 puts it 1 unit
    // above the transform, and at scale 1 it is the transform's own position.
    return transform().position() + Vector3::up() * (m_StartHeight * (m_Scale.y - 1.f));
}

void PlayerController::SetDeltaPosition(float n) {
    m_HasInput = true;
    // A share of the lane's width: with m_MaxXPosition 1, an n of 0.25 moves the target by 0.5.
    m_TargetPosition = Mathf::Clamp(m_TargetPosition + 2.f * m_MaxXPosition * n, -m_MaxXPosition, m_MaxXPosition);
}

void PlayerController::Update() {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->state() != GameManager::eGameState::Play) return;
    const float dt = eng::Time::deltaTime();

    // The tolerance lets the easing end, since a Lerp by a share below 1 comes ever closer without
    // quite arriving.
    if (!Approximately(m_Transform->localScale(), m_TargetScale)) {
        m_Scale = Vector3::Lerp(m_Scale, m_TargetScale, Mathf::Clamp01(dt * m_ScaleVelocity));
        m_Transform->SetLocalScale(m_Scale);
    }

    float d = 0.f;
    if (m_HasInput) {
        // Both branches stop exactly at the target speed, so a long frame cannot carry the speed
        // past it.
        if (m_Speed > m_TargetSpeed) m_Speed = std::max(m_Speed - dt * m_DecelerationSpeed, m_TargetSpeed);
        else if (m_Speed < m_TargetSpeed) m_Speed = std::min(m_Speed + dt * m_AccelerationSpeed, m_TargetSpeed);
        d = dt * m_Speed;
        m_ZPos += d;
        // The sideways step is capped by the forward one: the player steers only while it
        // runs, and the faster it runs the faster it steers.
        const float c = d * m_HorizontalSpeedFactor;
        // With d 0.2 and a factor of 0.5, c is 0.1: from x 0 towards 3 the Lerp asks for 0.3 and
        // the clamp allows 0.1. Within one unit of the target the Lerp's own step is the smaller,
        // so the approach softens.
        const float wanted = Mathf::Lerp(m_XPos, m_TargetPosition, Mathf::Clamp01(c)) - m_XPos;
        m_XPos += Mathf::Clamp(wanted, -c, c);
    } else {
        // Without input the player coasts straight ahead to a standstill, keeping its x.
        m_Speed = std::max(m_Speed - dt * m_DecelerationSpeed, 0.f);
        d = dt * m_Speed;
        m_ZPos += d;
    }

    const Vector3 position{m_XPos, m_Transform->position().y, m_ZPos};
    m_Transform->SetPosition(position);

    const Vector3 moved = position - m_LastPosition;
    // A frame of no duration would divide by zero.
    if (dt > 0.f) {
        if (eng::Animator* animator = m_Animator.Get()) animator->SetFloat(s_Speed, moved.magnitude() / dt);
    }
    // A move shorter than 0.00001 units gives no usable direction, so the facing stays.
    if (moved.sqrMagnitude() >= 1e-10f) {
        const Vector3 direction = moved.normalized();
        // The turn's share is the distance run: slow running turns gently, and a unit or more in
        // one frame turns all the way.
        m_Transform->SetForward(Vector3::Lerp(m_Transform->forward(), direction, Mathf::Clamp01(d)));
    }
    m_LastPosition = position;

    // A released drag stops steering where the player is: no drift towards an old target.
    if (Finger::Released()) m_TargetPosition = m_Transform->localPosition().x;
}

}  // namespace Lanekit::Runner
