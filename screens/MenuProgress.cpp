#include "screens/MenuProgress.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"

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
constexpr float kIntLimit = 2147483648.f;  // 2^31: the first float past the int range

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
    return std::isnan(stored) || stored < kFirstCost ? kFirstCost : stored;
}

std::optional<eng::BigInteger> MenuProgress::Price(float stored, std::string_view key) {
    const std::string what = "Stored \"" + std::string(key) + "\" " + Shown(stored);
    if (std::isnan(stored) || stored < kFirstCost) {
        eng::Debug::LogError(what + " is not a price: read as " + std::to_string(static_cast<int>(kFirstCost)));
        return eng::BigInteger(static_cast<int64_t>(kFirstCost));
    }
    if (stored >= kIntLimit) {
        eng::Debug::LogError(what + " is past the int range: the upgrade cannot be bought");
        return std::nullopt;
    }
    return eng::BigInteger(static_cast<int64_t>(std::trunc(stored)));
}
