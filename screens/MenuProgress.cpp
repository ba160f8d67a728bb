#include "screens/MenuProgress.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace {

int Clamped(int stored, int low, int high, const char* key) {
    if (stored >= low && stored <= high) return stored;
    const int sound = stored < low ? low : high;
    eng::Debug::LogError(std::string("Stored \"") + key + "\" " + std::to_string(stored) + " is out of range: read as " +
                         std::to_string(sound));
    return sound;
}

std::string Shown(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

constexpr int kNoLimit = std::numeric_limits<int>::max();

}  // namespace

int MenuProgress::Timeline() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    return data != nullptr ? Clamped(data->TimeLine(), 1, kNoLimit, "TimeLine") : 1;
}

int MenuProgress::Stage() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    return data != nullptr ? Clamped(data->GetBattleinTimeLine(), 1, kStages, "BattleInTimeLine") : 1;
}

int MenuProgress::EnemyBattle() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    return data != nullptr ? Clamped(data->GetBattleEnemyinTimeLine(), 1, kNoLimit, "BattleEnemyInTimeLine") : 1;
}

float MenuProgress::SoundCost(float stored) {
    return !std::isfinite(stored) || stored < kFirstCost ? kFirstCost : stored;
}

float MenuProgress::NextCost(float stored, float growth) {
    const float next = SoundCost(stored) * growth;
    return std::isfinite(next) ? next : std::numeric_limits<float>::max();
}

eng::BigInteger MenuProgress::Price(float stored, std::string_view key) {
    const std::string what = "Stored \"" + std::string(key) + "\" " + Shown(stored);
    if (!std::isfinite(stored) || stored < kFirstCost) {
        eng::Debug::LogError(what + " is not a price: read as " + std::to_string(static_cast<int>(kFirstCost)));
        return eng::BigInteger(static_cast<int64_t>(kFirstCost));
    }
    const int64_t price = eng::Mathf::TruncToInt64(stored);
    if (price == std::numeric_limits<int64_t>::max()) {
        eng::Debug::LogError(what + " is past the range of a price: read as " + std::to_string(price));
    }
    return eng::BigInteger(price);
}
