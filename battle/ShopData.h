#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/EnumNames.h"
#include "engine/assets/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// What a shop item grants.
enum class ShopItemType { Coin = 0, Gem = 1, Key = 2 };
template <>
struct EnumNames<ShopItemType> {
    static constexpr std::array<std::string_view, 3> names{"Coin", "Gem", "Key"};
};

// How a shop item is paid.
enum class WayToBuy { Coin = 0, Gem = 1, Money = 2, Ads = 3 };
template <>
struct EnumNames<WayToBuy> {
    static constexpr std::array<std::string_view, 4> names{"Coin", "Gem", "Money", "Ads"};
};

// One shop item.
class ShopData : public eng::Asset {
public:
    int id = 0;  // keys the ad counter "AdsShopItem" + id
    ShopItemType itemType = ShopItemType::Coin;
    // Gems granted; for coins the base amount that is scaled. Money items of 1000, 3000 and 10000
    // coins select their store product by it.
    int itemAmount = 0;
    WayToBuy wayToBuy = WayToBuy::Coin;
    float price = 0;  // gems, the dollars shown, or the rewarded ads to watch
    // Coin scaling by the stage of the player's base ("Battle 1" to "Battle 6"): fixed, not
    // authored (a JSON field of this name is ignored).
    std::map<std::string, float> battleCoinMultipliers{{"Battle 1", 1.f},        {"Battle 2", 6.5f},
                                                       {"Battle 3", 42.25f},     {"Battle 4", 274.625f},
                                                       {"Battle 5", 1785.063f},  {"Battle 6", 11602.91f}};

    // Coins a coin item grants at a stage: multiplier x itemAmount x food production, in single
    // precision, truncated. A stage without a multiplier grants 0 (with an error line).
    [[nodiscard]] int CoinAmount(int stage, float foodProduction) const;
};

// A scene component of the shop's layout; nothing reads it.
class ShopInfo : public eng::Behaviour {
public:
    std::vector<eng::Ref<ShopInfo>> questInfos;
};

void from_json(const nlohmann::json& j, ShopData& d);
