#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "framework/data/GameAssetData.h"

namespace VosselCore::CasualGame::Shop {

// A skin of the runner's player: bought with coins or unlocked by watching ads.
class SkinData : public Data::CollectibleData {
public:
    int coinPrice = 0;
    int totalAds = 0;  // rewarded ads that unlock it
    eng::Ref<eng::Material> skinMaterial;

    // The material's colour; white when the skin has no material.
    [[nodiscard]] eng::Color SkinColor() const { return skinMaterial ? skinMaterial->color : eng::Color::white(); }

    friend void from_json(const nlohmann::json& j, SkinData& d);
};

}  // namespace VosselCore::CasualGame::Shop
