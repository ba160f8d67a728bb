/*
 * Reads the content asset from JSON, copies it into the scene's registry and looks up skins there.
 */
#include "framework/data/GameDataHolder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace VosselCore::CasualGame::Data {

void from_json(const nlohmann::json& j, CasualGameData& d) {
    asset_json::Reader r(j);
    r("soundConfig", d.soundConfig)("skins", d.skins)("achies", d.achies)("superPack", d.superPack)(
        "dailyRewards", d.dailyRewards)("spinRewards", d.spinRewards);
    r.Finish();
}

// Each list is replaced whole, not appended to. The entries are references, so the registry and
// the asset share the same content objects.
void GameDataHolder::Assign(const CasualGameData& data) {
    soundConfig = data.soundConfig;
    skins = data.skins;
    achies = data.achies;
    superPack = data.superPack;
    dailyRewards = data.dailyRewards;
    spinRewards = data.spinRewards;
}

// Null entries are skipped, and of two skins with one ID the earlier wins. With IDs -1 and 3,
// asking for 7 logs the miss and returns the skin with -1.
Shop::SkinData* GameDataHolder::GetSkin(int skinID) const {
    for (const auto& skin : skins)
        if (skin && skin->ID() == skinID) return skin.Get();
    eng::Debug::Log("Skin ID not found: " + std::to_string(skinID));
    for (const auto& skin : skins)
        if (skin && skin->ID() == -1) return skin.Get();
    return nullptr;
}

}  // namespace VosselCore::CasualGame::Data
