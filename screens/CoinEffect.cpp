/*
 * Runs a separate tween sequence for each coin: scatter, random pause, then the flight, with the
 * coin's end handled in the completion callback. Show only fixes the count, and Effect does the
 * rest. The endpoint's position is read while each sequence is built, so the target is settled at
 * launch.
 */
#include "screens/CoinEffect.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Random.h"

namespace {
constexpr int kShowCoins = 10;
constexpr float kMaxWait = 0.1f;

std::string Text(const eng::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

void CoinEffect::Show(int /*value*/, std::function<void()> onComplete) { Effect(kShowCoins, std::move(onComplete)); }

void CoinEffect::Effect(int count, std::function<void()> onComplete) {
    transform().SetAsLastSibling();
    if (!endpoint || !coinTemplate) {
        // Without a template or an endpoint no coin flies, so onComplete is not called at all.
        eng::Debug::LogError("CoinEffect '" + gameObject().name + "' needs a coin template and an endpoint");
        return;
    }
    eng::Debug::Log("(0, 0) " + Text(endpoint->position()));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* coin =
            eng::Instantiate(coinTemplate, eng::Vector3::zero(), eng::Quaternion::identity(), coinParent.Get());
        // A coin that can't be created ends the batch; those already launched fly on and still
        // report their landing.
        if (coin == nullptr) return;
        coin->SetActive(true);
        eng::Transform& t = coin->transform();
        const eng::Vector2 r = eng::Random::insideUnitCircle();
        eng::Ref<eng::GameObject> coinRef(coin);
        eng::Tween::Sequence()
            .Append(eng::DOMove(t, eng::Vector3{r.x, r.y, 0.f}, t1))
            .AppendInterval(eng::Random::Range(0.f, kMaxWait))
            .Append(eng::DOMove(t, endpoint->position(), t2).SetEase(eng::EaseType::InQuad))
            .SetTarget(coin)
            .OnComplete([onComplete, coinRef] {
                if (onComplete) onComplete();
                // The reference is tested because onComplete runs first and may already have
                // destroyed the coin.
                if (coinRef) eng::Destroy(coinRef.Get());
            });
    }
}
