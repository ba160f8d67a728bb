#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/events/GameEvent.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "runner/core/FieldCheck.h"

namespace Lanekit::Runner {

class InputManager;

// The runner's player. While the game is in its play state it runs forward along the track
// while the finger is held (accelerating to its target speed, coasting to a stop when let
// go), steers sideways towards its target within the lane, and grows or shrinks towards its
// target scale. Gates move the targets; the input manager moves the sideways target.
class PlayerController : public eng::Behaviour {
public:
    enum class PlayerSpeedPreset : int { Slow = 0, Medium = 1, Fast = 2, Custom = 3 };

    static constexpr float k_MinimumScale = 0.1f;
    static constexpr const char* s_Speed = "Speed";
    static constexpr const char* s_win = "Win";
    static constexpr const char* s_Next = "Next";

    // The play event: the player goes back to the start when a run begins. Required.
    eng::Ref<eng::GameEvent<>> playGameEvent;
    eng::Ref<eng::Animator> m_Animator;
    // Its bounds give the player's height; 1 without it.
    eng::Ref<eng::SkinnedMeshRenderer> m_SkinnedMeshRenderer;
    PlayerSpeedPreset m_PlayerSpeed = PlayerSpeedPreset::Custom;
    float m_CustomPlayerSpeed = 10.f;
    float m_AccelerationSpeed = 10.f;  // per second, below the target
    float m_DecelerationSpeed = 20.f;  // per second, above the target or without the finger
    float m_HorizontalSpeedFactor = 0.5f;
    float m_ScaleVelocity = 2.f;
    // The lane's half-width: the sideways target stays within plus and minus this.
    float m_MaxXPosition = 1.f;

    [[nodiscard]] static PlayerController* Instance() { return eng::Registry::Current().Find<PlayerController>(eng::Absent::ReadNull); }

    // Back to the start: position, speed, scale, facing (turned back over 1 s), the animator
    // told "Next", and the component enabled again.
    void ResetPlayer();
    // Target speed + speed, never below 0.
    void AdjustSpeed(float speed);
    // Target scale + scale on every axis, each at least 0.1; plays the button sound.
    void AdjustScale(float scale);
    // Input off, the animator told "Win", and the component disabled until the next reset.
    void PlayerWon();
    // The player's feet at its normal size, raised as it grows.
    [[nodiscard]] eng::Vector3 GetPlayerTop() const;
    // A drag of n times the lane's width (the finger is held).
    void SetDeltaPosition(float normalizedDeltaPosition);
    void CancelMovement() { m_HasInput = false; }
    void ResetSpeed();
    [[nodiscard]] float GetDefaultSpeed() const;
    void ResetScale();
    [[nodiscard]] eng::Vector3 DefaultScale() const { return m_DefaultScale; }
    void SetDefaultScale(const eng::Vector3& scale) { m_DefaultScale = scale; }

    [[nodiscard]] float Speed() const { return m_Speed; }
    [[nodiscard]] float TargetSpeed() const { return m_TargetSpeed; }
    void SetTargetSpeed(float speed) { m_TargetSpeed = speed; }
    [[nodiscard]] float TargetPosition() const { return m_TargetPosition; }
    [[nodiscard]] float XPosition() const { return m_XPos; }
    [[nodiscard]] bool HasInput() const { return m_HasInput; }
    [[nodiscard]] eng::Vector3 TargetScale() const { return m_TargetScale; }
    [[nodiscard]] eng::Vector3 StartPosition() const { return m_StartPosition; }

protected:
    // Registers the one player (a second destroys itself), takes the start pose and listens to
    // the play event.
    void Awake() override;
    void Update() override;

private:
    friend class InputManager;

    eng::Vector3 m_LastPosition;
    float m_StartHeight = 1.f;
    eng::Transform* m_Transform = nullptr;
    eng::Vector3 m_StartPosition;
    bool m_HasInput = false;
    float m_XPos = 0.f;
    float m_ZPos = 0.f;
    float m_TargetPosition = 0.f;
    float m_Speed = 0.f;
    float m_TargetSpeed = 0.f;
    eng::Vector3 m_Scale{1.f, 1.f, 1.f};
    eng::Vector3 m_TargetScale{1.f, 1.f, 1.f};
    eng::Vector3 m_DefaultScale{1.f, 1.f, 1.f};
    Core::FieldCheck m_Missing;
};

}  // namespace Lanekit::Runner
