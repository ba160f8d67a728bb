/*
 * Builds two pools of particle systems in Start, then plays one entry per request at the
 * collectable's position. PlayParticle picks the pool and its cursor by id, and Play moves the
 * entry, starts it and steps the cursor. Until Start has filled the pools, a request plays
 * nothing.
 */
#include "runner/effects/CollectableParticleManager.h"

#include "engine/core/GameObject.h"

void CollectableParticleManager::Start() {
    BuildPool(coinParticleTemplate, coinParticlesCount, coinParticles_, "coinParticleTemplate", "coinParticlesCount");
    BuildPool(keyParticleTemplate, keyParticleCount, keyParticles_, "keyParticleTemplate", "keyParticleCount");
}

void CollectableParticleManager::BuildPool(const eng::TemplateRef& t, int count, std::vector<eng::Ref<eng::ParticleSystem>>& pool,
                                           const char* templateField, const char* countField) {
    pool.clear();
    if (!m_Missing.Require(static_cast<bool>(t), *this, "CollectableParticleManager", templateField)) return;
    if (!m_Missing.Require(count >= 1, *this, "CollectableParticleManager", countField)) return;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* copy = eng::Instantiate(t);
        // A copy without a particle system is skipped, so a pool may hold fewer entries than its
        // count; Play therefore wraps by the pool's size.
        eng::ParticleSystem* ps = copy != nullptr ? copy->GetComponentInChildren<eng::ParticleSystem>(true) : nullptr;
        if (ps != nullptr) pool.emplace_back(ps);
    }
}

void CollectableParticleManager::PlayParticle(const eng::Transform& collectable, CollectableParticleID id) {
    switch (id) {
        case CollectableParticleID::Key: Play(keyParticles_, keyIndex_, collectable.position(), "keyParticleCount"); break;
        case CollectableParticleID::Coin: Play(coinParticles_, coinIndex_, collectable.position(), "coinParticlesCount"); break;
        case CollectableParticleID::None: break;
    }
}

void CollectableParticleManager::Play(std::vector<eng::Ref<eng::ParticleSystem>>& pool, int& index, const eng::Vector3& at,
                                      const char* poolField) {
    if (!m_Missing.Require(!pool.empty(), *this, "CollectableParticleManager", poolField)) return;
    // BuildPool refills a pool without touching its cursor, so the range is checked before the
    // subscript.
    if (index < 0 || static_cast<size_t>(index) >= pool.size()) index = 0;
    if (eng::ParticleSystem* ps = pool[static_cast<size_t>(index)].Get()) {
        ps->transform().SetPosition(at);
        ps->Play();
    }
    // With 3 entries the cursor runs 0, 1, 2, 0. It steps even when the entry is gone, so a dead
    // one doesn't block the rest.
    index = (index + 1) % static_cast<int>(pool.size());
}
