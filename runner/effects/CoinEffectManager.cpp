/*
 * Runs a ring of pooled coins that fly from the player towards the coin counter. Start builds the
 * pool, and Update keeps this object at the world point that lies under the counter on screen.
 * CollectedCoin takes the next coin, places it at the player and hands it this object's transform
 * through Init. From then on the coin moves itself, in its own Update, towards its target.
 */
#include "runner/effects/CoinEffectManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "runner/runner/PlayerController.h"

void CoinEffectMove::Update() {
    const eng::Transform* to = target.Get();
    if (to == nullptr) return;
    eng::Transform& t = transform();
    // The step is a fraction of the way that remains, so the coin slows as it gets near: at speed
    // 5 and 0.02 seconds a frame it is a tenth.
    t.SetPosition(eng::Vector3::Slerp(t.position(), to->position(), speed * eng::Time::deltaTime()));
}

void CoinEffectManager::Start() {
    const eng::Camera* camera = eng::Camera::main();
    if (m_Missing.Require(camera != nullptr, *this, "CoinEffectManager", "the main camera")) {
        // The depth in front of the camera at which the counter's world point is taken: a near
        // plane of 0.3 and an offsetZ of 2 give 0.6. A factor below 1 would put it in front of the
        // near plane, where nothing is drawn.
        targetZ_ = camera->nearClipPlane * offsetZ;
    }
    coinEffects_.clear();
    if (!m_Missing.Require(static_cast<bool>(coinEffectTemplate), *this, "CoinEffectManager", "coinEffectTemplate")) return;
    if (!m_Missing.Require(effectPoolCount >= 1, *this, "CoinEffectManager", "effectPoolCount")) return;
    // A coin that could not be made still takes its slot, as an empty handle that CollectedCoin
    // tries to fill later.
    for (int i = 0; i < effectPoolCount; ++i) coinEffects_.emplace_back(MakeCoin(i));
}

CoinEffectMove* CoinEffectManager::MakeCoin(int i) {
    eng::GameObject* copy = eng::Instantiate(coinEffectTemplate, transform().position(), eng::Quaternion::identity());
    if (copy == nullptr) return nullptr;
    copy->name = "CoinEffect" + std::to_string(i);
    // As children, the coins are carried along when Update moves this object, and Disable hides
    // them with it.
    copy->transform().SetParent(&transform());
    return copy->GetComponent<CoinEffectMove>();
}

void CoinEffectManager::Update() {
    const eng::RectTransform* counter = coinCounter.Get();
    const eng::Camera* camera = eng::Camera::main();
    if (!m_Missing.Require(counter != nullptr, *this, "CoinEffectManager", "coinCounter") || camera == nullptr) return;
    // An overlay canvas's world positions are screen pixels.
    const eng::Vector3 screen = counter->position();
    transform().SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, targetZ_}));
}

void CoinEffectManager::CollectedCoin() {
    if (coinEffects_.empty()) {
        m_Missing.Require(false, *this, "CoinEffectManager", "the coin pool (coinEffectTemplate, effectPoolCount)");
        return;
    }
    if (index_ < 0 || static_cast<size_t>(index_) >= coinEffects_.size()) index_ = 0;
    eng::Ref<CoinEffectMove>& entry = coinEffects_[static_cast<size_t>(index_)];
    // A coin destroyed since its last use is made again in the same slot, under the same name.
    if (!entry) entry = MakeCoin(index_);
    const Lanekit::Runner::PlayerController* from = player.Get();
    if (CoinEffectMove* coin = entry.Get()) {
        if (m_Missing.Require(from != nullptr, *this, "CoinEffectManager", "player")) coin->transform().SetPosition(from->transform().position());
        coin->Init(&transform(), speed);
    }
    // After the last slot the first is used again, even if its coin is still flying: with a pool
    // of 3, 2 goes to 0.
    index_ = (index_ + 1) % static_cast<int>(coinEffects_.size());
}

void CoinEffectManager::Disable() { gameObject().SetActive(false); }
void CoinEffectManager::Enable() { gameObject().SetActive(true); }
