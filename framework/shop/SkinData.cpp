/*
 * Reads a skin from JSON through one Reader: the collectible fields first, then the price, ads
 * count and material.
 */
#include "framework/shop/SkinData.h"

#include <nlohmann/json.hpp>

namespace VosselCore::CasualGame::Shop {

void from_json(const nlohmann::json& j, SkinData& d) {
    asset_json::Reader r(j);
    d.ReadCollectible(r);
    r.Required("coinPrice", d.coinPrice, 0, 1'000'000'000).Required("totalAds", d.totalAds, 0, 1000).Required("skinMaterial", d.skinMaterial);
    r.Finish();
}

}  // namespace VosselCore::CasualGame::Shop
