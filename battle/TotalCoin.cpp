/*
 * Drops coins that fly to the counter and adds their value on arrival. DropGold starts one Show
 * routine per drop; its final tween calls Collect, which changes the count, and Update rewrites
 * the label when the count differs from the one shown.
 */
#include "battle/TotalCoin.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/NumberFormat.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Random.h"

namespace {
constexpr float kJumpPower = 0.5f;
constexpr int kJumps = 2;
constexpr float kJumpSeconds = 1.f;
constexpr float kRestUntil = 2.5f;  // from the start of the jump
constexpr float kFlightSeconds = 0.5f;
}  // namespace

void TotalCoin::DropGold(int value, const eng::Vector3& pos) { StartRoutine(Show(value, pos)); }

eng::Routine TotalCoin::Show(int value, eng::Vector3 pos) {
    eng::GameObject* made = eng::Instantiate(coin, pos, eng::Quaternion::identity());
    if (made == nullptr) co_return;
    // The coin may be destroyed during the wait, so it is held by a reference that can be tested
    // afterwards.
    const eng::Ref<eng::GameObject> drop = made;
    const float r1 = eng::Random::Range(0.5f, 0.8f);
    const float r2 = eng::Random::Range(0.5f, 0.8f);
    // The landing height is absolute, not relative to the drop point.
    eng::DOJump(made->transform(), {made->transform().position().x - r1, r2, 0.f}, kJumpPower, kJumps, kJumpSeconds);
    // The wait starts together with the jump: 1 s of jumping leaves 1.5 s of rest, and the flight
    // then ends at 2.5 + 0.5 = 3 s.
    co_await eng::WaitSeconds{kRestUntil};
    if (!drop) co_return;
    // The counter's position is read once here, so the coin does not follow a counter that moves
    // during the flight.
    eng::DOMove(drop->transform(), transform().position(), kFlightSeconds)
        .OnComplete([self = eng::Ref<TotalCoin>(this), drop, value] {
            if (self) self->Collect(value);
            if (drop) drop->SetActive(false);
        });
}

void TotalCoin::Collect(int value) {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    // Without player data the factor is 1 and the value counts as it is.
    const int64_t forever = data != nullptr ? data->CoinGainedForever() : 1;
    // Saturated: a wrapped int would turn a huge haul into a debt.
    const int64_t total = static_cast<int64_t>(coinCollected) + static_cast<int64_t>(value) * forever;
    // With 2,000,000,000 held, 50,000,000 at factor 4 makes 2,200,000,000, which is cut to
    // 2,147,483,647.
    coinCollected = static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

void TotalCoin::Update() {
    // labelled_ forces the first write, as the count and shown_ both start at 0.
    if (coinTxt && (!labelled_ || coinCollected != shown_)) {
        coinTxt->SetText(NumberFormat::FormatNumber(coinCollected));
        shown_ = coinCollected;
        labelled_ = true;
    }
}
