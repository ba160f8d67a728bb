#include "battle/SummoningData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, SummoningData& d) {
    asset_json::Reader r(j);
    r("id", d.id)("rate", d.rate)("pity", d.pity);
    r.Finish();
}
