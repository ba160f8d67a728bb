#include "framework/shop/SkinData.h"

#include <nlohmann/json.hpp>

namespace VosselCore::CasualGame::Shop {

void from_json(const nlohmann::json& j, SkinData& d) {
    asset_json::Reader r(j);
    d.ReadCollectible(r);
    r("coinPrice", d.coinPrice)("totalAds", d.totalAds)("skinMaterial", d.skinMaterial);
    r.Finish();
}

}  // namespace VosselCore::CasualGame::Shop
