#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/ParticleSystem.h"
#include "runner/core/AbstractSingleton.h"
#include "runner/core/FieldCheck.h"

// Which burst a collectable plays.
enum class CollectableParticleID : int { None = 0, Coin = 1, Key = 2 };

// Pooled bursts played where a piece was collected: the pools are made once, at the first
// frame, and their entries reused in turn.
class CollectableParticleManager : public Lanekit::Core::AbstractSingleton<CollectableParticleManager> {
public:
    eng::TemplateRef keyParticleTemplate, coinParticleTemplate;
    int keyParticleCount = 0, coinParticlesCount = 0;  // at least 1 each

    void PlayParticle(const eng::Transform& collectable, CollectableParticleID id);

    [[nodiscard]] const std::vector<eng::Ref<eng::ParticleSystem>>& coinParticles() const { return coinParticles_; }
    [[nodiscard]] const std::vector<eng::Ref<eng::ParticleSystem>>& keyParticles() const { return keyParticles_; }
    [[nodiscard]] int coinIndex() const { return coinIndex_; }
    [[nodiscard]] int keyIndex() const { return keyIndex_; }

protected:
    // The templates are registered: both pools are made.
    void Start() override;

private:
    void BuildPool(const eng::TemplateRef& t, int count, std::vector<eng::Ref<eng::ParticleSystem>>& pool,
                   const char* templateField, const char* countField);
    void Play(std::vector<eng::Ref<eng::ParticleSystem>>& pool, int& index, const eng::Vector3& at, const char* poolField);

    std::vector<eng::Ref<eng::ParticleSystem>> keyParticles_, coinParticles_;
    int coinIndex_ = 0, keyIndex_ = 0;
    Lanekit::Core::FieldCheck m_Missing;
};
