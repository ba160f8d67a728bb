/*
 * Reads the odds and pity of a summoning level from JSON.
 */
#include "battle/SummoningData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, SummoningData& d) {
    asset_json::Reader r(j);
    r.Required("id", d.id).Required("rate", d.rate).Required("pity", d.pity);
    r.Finish();
}
