/*
 * Builds rewards, either from JSON or from values given at run time. When reading a file,
 * from_json takes the display fields and hands the "rewardable" object to ReadRewardable, which
 * picks the wallet type by its "kind" and loads the asset it names. The finished payload is what
 * Inventory later tests to decide the grant.
 */
#include "framework/reward/RewardData.h"

#include <nlohmann/json.hpp>

namespace VosselCore::CasualGame::Reward {
namespace {

std::shared_ptr<IRewardable> ReadRewardable(const nlohmann::json& j) {
    // Tested first, so that a string or an array is reported as the wrong type and not as an
    // object lacking its kind.
    if (!j.is_object()) asset_json::FailType(j, "an object");
    std::string kind;
    if (!j.contains("kind")) asset_json::FailValue(j, "a rewardable names its kind (TokenWallet or ItemWallet)");
    asset_json::Read(j.at("kind"), kind);
    int amount = 0;
    if (kind == "TokenWallet") {
        std::string tokenKind = "Coin";
        asset_json::Reader r(j);
        // "kind" has been read already, and "token" can be loaded only once its kind is known, so
        // the reader passes over both.
        r.Ignore("kind")("tokenKind", tokenKind)("amount", amount).Ignore("token");
        r.Finish();
        // Must come before the load: LoadCollectible also accepts SkinData and CollectibleData,
        // and the static_cast to GameToken below is valid only for the two kinds let through here.
        if (tokenKind != "Coin" && tokenKind != "GameToken") {
            asset_json::FailValue(j.at("tokenKind"), "'" + tokenKind + "' is no kind of token (Coin, GameToken)");
        }
        eng::Ref<Data::GameToken> token;
        // A missing or null token leaves the reference empty. The wallet still pays its amount,
        // because Inventory does not look at the token.
        if (j.contains("token") && !j.at("token").is_null()) {
            eng::Ref<Data::CollectibleData> c = j.contains("tokenKind") ? Data::LoadCollectible(j.at("tokenKind"), j.at("token"))
                                                                        : Data::LoadCollectible(nlohmann::json(tokenKind), j.at("token"));
            token = static_cast<Data::GameToken*>(c.Get());
        }
        return std::make_shared<TokenWallet>(token, amount);
    }
    if (kind == "ItemWallet") {
        // Unlike the token's kind, this one is not narrowed here: the wallet holds the base type,
        // so each kind LoadCollectible knows will fit. Inventory pays out only skins, so an item
        // of kind "Coin" loads but grants nothing.
        std::string itemKind = "SkinData";
        asset_json::Reader r(j);
        r.Ignore("kind")("itemKind", itemKind)("amount", amount).Ignore("item");
        r.Finish();
        eng::Ref<Data::CollectibleData> item;
        if (j.contains("item") && !j.at("item").is_null()) {
            // The kind as written, so that an error points at it in the file.
            if (j.contains("itemKind")) {
                item = Data::LoadCollectible(j.at("itemKind"), j.at("item"));
            } else {
                item = Data::LoadCollectible(nlohmann::json(itemKind), j.at("item"));
            }
        }
        return std::make_shared<ItemWallet>(item, amount);
    }
    asset_json::FailValue(j.at("kind"), "'" + kind + "' is no kind of rewardable (TokenWallet, ItemWallet)");
}

}  // namespace

// Leaves the ID and CanWatchReward alone, so a newly made reward keeps 0 and false. The payload is
// shared, not copied: a caller that keeps its own pointer sees the same object.
void RewardData::Setup(std::string name, std::string description, eng::Ref<eng::Sprite> icon,
                       std::shared_ptr<IRewardable> payload, bool isHideDisplayPopup) {
    Name = std::move(name);
    Description = std::move(description);
    Icon = std::move(icon);
    rewardable = std::move(payload);
    IsHideDisplayPopup = isHideDisplayPopup;
}

void from_json(const nlohmann::json& j, RewardData& d) {
    asset_json::Reader r(j);
    d.ReadBase(r);
    r("IsHideDisplayPopup", d.IsHideDisplayPopup)("CanWatchReward", d.CanWatchReward);
    // The pointer is kept so that a missing payload can be reported after Finish, letting errors
    // in the other fields come first.
    const nlohmann::json* payload = r.Field("rewardable");
    if (payload != nullptr) d.rewardable = ReadRewardable(*payload);
    r.Finish();
    // A reward that pays nothing would be shown and claimed for nothing.
    if (payload == nullptr) asset_json::FailValue(j, "missing field 'rewardable'");
}

}  // namespace VosselCore::CasualGame::Reward
