#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "runner/effects/CollectableParticleManager.h"
#include "runner/runner/SoundID.h"

namespace eng {
class Collider;
}

namespace Lanekit::Runner {

// A piece of the track. Pieces act when the object tagged "Player" touches them.
//
// Pieces are placed by the level's builder and never move in play; the editor's grid snapping
// and rescaling (the original's per-frame step outside play) have nothing to do in a running
// game, so a piece costs nothing per frame.
class Spawnable : public eng::Behaviour {
public:
    static constexpr const char* k_PlayerTag = "Player";

    bool m_SnapToGrid = true;

    virtual void SetScale(const eng::Vector3& scale);
    virtual void ResetSpawnable() {}
    [[nodiscard]] eng::Vector3 RecordedPosition() const { return m_Position; }

protected:
    void Awake() override;
    // Records where the piece stands.
    void OnEnable() override;
    // Puts the piece back where it was recorded.
    void Snap();

    eng::Transform* m_Transform = nullptr;
    eng::Vector3 m_Position;
};

// Changes the player's target speed or size by m_Value, once.
class Gate : public Spawnable {
public:
    enum class GateType : int { ChangeSpeed = 0, ChangeSize = 1 };

    GateType m_GateType = GateType::ChangeSpeed;
    float m_Value = 0.f;
    eng::Ref<eng::RectTransform> m_Text;  // the label; optional

    void ActivateGate();
    void ResetSpawnable() override { m_Applied = false; }
    // The label keeps its proportions on a stretched gate.
    void SetScale(const eng::Vector3& scale) override;
    [[nodiscard]] bool Applied() const { return m_Applied; }

protected:
    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    bool m_Applied = false;
    eng::Vector3 m_TextInitialScale{1.f, 1.f, 1.f};
};

// A coin: the first touch flies a coin to the counter, hides the piece, bursts, plays its sound
// and adds exactly one coin to the profile.
class Collectable : public Spawnable {
public:
    SoundID m_Sound = SoundID::CoinSound;
    CollectableParticleID m_Particle = CollectableParticleID::Coin;

    void Collect();
    void ResetSpawnable() override;
    [[nodiscard]] bool Collected() const { return m_Collected; }

protected:
    // Every renderer of the piece: the scene is built.
    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    bool m_Collected = false;
    std::vector<eng::Ref<eng::Renderer>> m_Renderers;
};

// Ends the run as lost, while a run is being played.
class Obstacle : public Spawnable {
protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

// Ends the run as won, while a run is being played: the outro, then the win.
class FinishLine : public Spawnable {
protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace Lanekit::Runner

namespace Lanekit::Gameplay {

// Disappears at the player's touch.
class ItemPickupTrigger : public Runner::Spawnable {
public:
    std::string m_PlayerTag = "Player";

protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace Lanekit::Gameplay
