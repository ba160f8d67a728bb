#include "runner/runner/Spawnable.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics3d/Collider.h"
#include "framework/save/PlayerProfile.h"
#include "runner/effects/CoinEffectManager.h"
#include "runner/effects/OutroAnimationController.h"
#include "runner/endcard/PlayableSettings.h"
#include "runner/runner/AudioManager.h"
#include "runner/runner/GameManager.h"
#include "runner/runner/PlayerController.h"

namespace Lanekit::Runner {
namespace {
bool Playing() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->state() == GameManager::eGameState::Play;
}
}  // namespace

void Spawnable::Awake() { m_Transform = &transform(); }

void Spawnable::OnEnable() {
    m_Position = m_Transform != nullptr ? m_Transform->position() : transform().position();
    if (!eng::Application::isPlaying() && LevelManager::Instance() != nullptr) Snap();
}

void Spawnable::Snap() {
    if (m_SnapToGrid && m_Transform != nullptr) m_Transform->SetPosition(m_Position);
}

void Spawnable::SetScale(const eng::Vector3& scale) { transform().SetLocalScale(scale); }

void Gate::Awake() {
    Spawnable::Awake();
    if (eng::RectTransform* text = m_Text.Get()) m_TextInitialScale = text->localScale();
}

void Gate::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag(k_PlayerTag) && !m_Applied) ActivateGate();
}

void Gate::ActivateGate() {
    if (PlayerController* player = PlayerController::Instance()) {
        if (m_GateType == GateType::ChangeSize) player->AdjustScale(m_Value);
        else player->AdjustSpeed(m_Value);
    }
    m_Applied = true;
}

void Gate::SetScale(const eng::Vector3& scale) {
    eng::RectTransform* text = m_Text.Get();
    if (text == nullptr) return;
    const float sx = scale.x != 0.f ? scale.y / scale.x : 1.f;
    const float sy = scale.y != 0.f ? scale.x / scale.y : 1.f;
    text->SetLocalScale({std::min(sx, 1.f) * m_TextInitialScale.x, std::min(sy, 1.f) * m_TextInitialScale.y, m_TextInitialScale.z});
    transform().SetLocalScale(scale);
}

void Collectable::Awake() {
    Spawnable::Awake();
    m_Renderers.clear();
    for (eng::Renderer* r : GetComponentsInChildren<eng::Renderer>()) m_Renderers.emplace_back(r);
}

void Collectable::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag(k_PlayerTag) && !m_Collected) Collect();
}

void Collectable::Collect() {
    // Collected first: the effects below may fail, and a second contact meanwhile (another
    // collider of the piece, the player re-entering) must not count the coin again.
    m_Collected = true;
    eng::Guard("Collectable coin flight", this, [] { CoinEffectManager::Instance()->CollectedCoin(); });
    for (const eng::Ref<eng::Renderer>& r : m_Renderers)
        if (eng::Renderer* renderer = r.Get()) renderer->SetEnabled(false);
    eng::Guard("Collectable burst", this,
               [this] { CollectableParticleManager::Instance()->PlayParticle(transform(), m_Particle); });
    eng::Guard("Collectable sound", this, [this] { AudioManager::Instance()->PlayEffect(m_Sound); });
    // On the stored total itself, so that no coin is lost to the range of an int.
    VosselCore::PlayerProfile::instance().AddCoin(1);
}

void Collectable::ResetSpawnable() {
    m_Collected = false;
    for (const eng::Ref<eng::Renderer>& r : m_Renderers)
        if (eng::Renderer* renderer = r.Get()) renderer->SetEnabled(true);
}

// Both act only while a run is played: the first verdict of a run stands (a finish and an
// obstacle touched in one step, or an obstacle touched again after the loss, change nothing).
void Obstacle::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag(k_PlayerTag) || !Playing()) return;
    GameManager::Instance()->Lose();
    PlayableSettings::Instance()->CallDeathAnalytics();
}

void FinishLine::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag(k_PlayerTag) || !Playing()) return;
    OutroAnimationController::Instance()->PlayOutro();
    GameManager::Instance()->Win();
}

}  // namespace Lanekit::Runner

namespace Lanekit::Gameplay {

void ItemPickupTrigger::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag(m_PlayerTag)) gameObject().SetActive(false);
}

}  // namespace Lanekit::Gameplay
