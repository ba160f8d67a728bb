/*
 * Reads the stored progress and turns stored costs into usable prices. The position getters answer
 * 1 when there is no player data. Both cost functions pass the stored float through SoundCost
 * first, so a damaged value is replaced before it is multiplied or charged.
 */
#include "screens/MenuProgress.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"

namespace {

std::string Shown(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

}  // namespace

int MenuProgress::Timeline() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    return data != nullptr ? data->TimeLineInRange() : 1;
}

int MenuProgress::Stage() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    return data != nullptr ? data->StageInRange() : 1;
}

int MenuProgress::EnemyBattle() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    return data != nullptr ? data->EnemyBattleInRange() : 1;
}

float MenuProgress::SoundCost(float stored) {
    // Negative infinity is caught here as too small, so the isinf test below meets only the
    // positive one.
    if (std::isnan(stored) || stored < kFirstCost) return kFirstCost;
    return std::isinf(stored) ? std::numeric_limits<float>::max() : stored;
}

float MenuProgress::NextCost(float stored, float growth) {
    // Growth applies to the repaired cost: a stored NaN grows from kFirstCost. A product too large
    // for a float becomes the largest finite one.
    const float next = SoundCost(stored) * growth;
    return std::isfinite(next) ? next : std::numeric_limits<float>::max();
}

// The price drops the fraction, so a sound cost of 150.75 charges 150 coins.
eng::BigInteger MenuProgress::Price(float stored, std::string_view key) {
    const float sound = SoundCost(stored);
    if (!(sound == stored)) {  // NaN compares unequal too
        eng::Debug::LogError("Stored \"" + std::string(key) + "\" " + Shown(stored) + " is not a price: read as " + Shown(sound));
    }
    // Every finite float truncates to a whole number of coins, charged in full.
    return eng::BigInteger(std::trunc(static_cast<double>(sound)));
}
