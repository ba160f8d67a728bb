/*
 * Reads the fields shared by casual content from JSON, and loads a collectible whose kind is known
 * only from the file. Each from_json makes one reader, passes it down through the readers of the
 * base classes, and finishes it once at the end.
 */
#include "framework/data/GameAssetData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "framework/shop/SkinData.h"

namespace VosselCore::CasualGame::Data {

// Leaves the reader unfinished, so a derived kind can go on reading its own fields from the same
// object.
void GameAssetData::ReadBase(asset_json::Reader& r) {
    r.Required("ID", id_)("Icon", Icon).Required("Name", Name)("Description", Description);
}

void CollectibleData::ReadCollectible(asset_json::Reader& r) {
    ReadBase(r);
    r("IsBanned", IsBanned);
}

void from_json(const nlohmann::json& j, CollectibleData& d) {
    asset_json::Reader r(j);
    d.ReadCollectible(r);
    r.Finish();
}

void from_json(const nlohmann::json& j, GameToken& d) {
    asset_json::Reader r(j);
    d.ReadCollectible(r);
    r.Finish();
}

void from_json(const nlohmann::json& j, Coin& d) {
    asset_json::Reader r(j);
    d.ReadCollectible(r);
    r.Finish();
}

namespace {
// The result is typed as the base, but the object stays a T, so a later dynamic_cast, such as
// Inventory's test for a skin, still finds the real kind.
template <class T>
eng::Ref<CollectibleData> LoadAs(const nlohmann::json& path) {
    std::string p;
    asset_json::Read(path, p);
    eng::Ref<T> loaded = eng::Resources::Load<T>(p);
    if (!loaded) asset_json::FailValue(path, "no asset at '" + p + "' (missing or malformed)");
    return eng::Ref<CollectibleData>(loaded.Get());
}
}  // namespace

eng::Ref<CollectibleData> LoadCollectible(const nlohmann::json& kind, const nlohmann::json& path) {
    std::string k;
    asset_json::Read(kind, k);
    if (k == "SkinData") return LoadAs<Shop::SkinData>(path);
    if (k == "Coin") return LoadAs<Coin>(path);
    if (k == "GameToken") return LoadAs<GameToken>(path);
    if (k == "CollectibleData") return LoadAs<CollectibleData>(path);
    // The match is exact and case-sensitive: "coin" ends here, "Coin" does not.
    asset_json::FailValue(kind, "'" + k + "' is no kind of collectible (SkinData, Coin, GameToken, CollectibleData)");
}

}  // namespace VosselCore::CasualGame::Data
