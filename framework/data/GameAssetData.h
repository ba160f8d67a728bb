#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "game/AssetJson.h"

namespace VosselCore::CasualGame::Data {

// The shared base of the casual layer's content: skins, tokens, rewards, packs, daily and spin
// rewards, achievements. Authored as JSON under content/resources/Casual and read-only to code.
class GameAssetData : public eng::Asset {
public:
    [[nodiscard]] virtual int ID() const { return id_; }
    eng::Ref<eng::Sprite> Icon;
    std::string Name;
    std::string Description;

protected:
    void SetID(int id) { id_ = id; }
    // The four shared fields ("ID", "Icon", "Name", "Description"), for every kind's reader.
    void ReadBase(asset_json::Reader& r);

private:
    int id_ = 0;
};

// Something a player can own; a banned one is left out of the shop.
class CollectibleData : public GameAssetData {
public:
    bool IsBanned = false;

protected:
    void ReadCollectible(asset_json::Reader& r);
    friend void from_json(const nlohmann::json& j, CollectibleData& d);
};

// The kind of a currency; a token wallet holds one.
class GameToken : public CollectibleData {
    friend void from_json(const nlohmann::json& j, GameToken& d);
};

// The coin currency.
class Coin : public GameToken {
    friend void from_json(const nlohmann::json& j, Coin& d);
};

void from_json(const nlohmann::json& j, CollectibleData& d);
void from_json(const nlohmann::json& j, GameToken& d);
void from_json(const nlohmann::json& j, Coin& d);

// A collectible named by its kind ("SkinData", "Coin", "GameToken", "CollectibleData") and its
// resource path; the asset is loaded as that kind. Throws a JSON error naming the field when
// the kind is unknown or nothing loads at the path.
[[nodiscard]] eng::Ref<CollectibleData> LoadCollectible(const nlohmann::json& kind, const nlohmann::json& path);

}  // namespace VosselCore::CasualGame::Data
