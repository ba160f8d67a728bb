#pragma once
#include <string_view>

#include "battle/PlayerPersistentData.h"
#include "engine/util/BigInteger.h"

// The stored progress as the menus show it. A stored value out of its range (an edited or
// damaged store) reads as the nearest sound value, with an error line naming the key; nothing is
// written back: the store is repaired only by the player's next purchase or evolution.
class MenuProgress {
public:
    static constexpr int kStages = PlayerPersistentData::kStages;
    static constexpr float kFirstCost = 8.f;  // every upgrade cost starts here and only grows

    // "TimeLine", at least 1.
    [[nodiscard]] static int Timeline();
    // "BattleInTimeLine", 1 to 6.
    [[nodiscard]] static int Stage();
    // "BattleEnemyInTimeLine", at least 1 (7 and up once battle 6 is won).
    [[nodiscard]] static int EnemyBattle();

    // The coin price of an upgrade whose stored cost is `stored` (under `key`), truncated
    // toward zero, however large. Below the first cost or not a number: the first cost;
    // infinite: the largest float. Either with an error line naming the key.
    [[nodiscard]] static eng::BigInteger Price(float stored, std::string_view key);
    // The stored cost to multiply for the next price: the stored one, the first cost when it
    // is below it or not a number, the largest float when it is infinite.
    [[nodiscard]] static float SoundCost(float stored);
    // The cost to store after a purchase: SoundCost(stored) x growth, kept at the largest float
    // rather than stored as infinity (which would read back as the first cost).
    [[nodiscard]] static float NextCost(float stored, float growth);
};
