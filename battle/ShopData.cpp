/*
 * Computes how many coins a shop item grants at a stage, and reads shop items from JSON.
 */
#include "battle/ShopData.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/AssetJson.h"

int ShopData::CoinAmount(int stage, float foodProduction) const {
    const auto it = battleCoinMultipliers.find("Battle " + std::to_string(stage));
    if (it == battleCoinMultipliers.end()) {
        eng::Debug::LogError("ShopData: no coin multiplier for stage " + std::to_string(stage));
        return 0;
    }
    // With itemAmount 100 and food production 2, stage 2 gives 6.5 x 100 x 2 = 1300 coins. A NaN
    // product fails the comparison below and grants 0.
    const float coins = it->second * static_cast<float>(itemAmount) * foodProduction;
    // Saturated: a product beyond the int range must not wrap into a negative grant.
    if (!(coins < 2147483648.f)) return coins > 0 ? std::numeric_limits<int>::max() : 0;
    // Converting a float outside the int range is undefined in C++, so both ends are settled
    // before the cast.
    if (coins <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(coins);
}

void from_json(const nlohmann::json& j, ShopData& d) {
    asset_json::Reader r(j);
    r.Required("id", d.id).Required("itemType", d.itemType).Required("itemAmount", d.itemAmount).Required("wayToBuy", d.wayToBuy).Required("price", d.price);
    r.Ignore("battleCoinMultipliers");
    r.Finish();
}
