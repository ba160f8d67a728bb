/*
 * Reads buffs, cards and the card list from JSON. A card takes its common head through
 * ReadBaseData before its own fields, and Finish comes after the last field of each reader.
 */
#include "battle/CardData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, Buff& b) {
    asset_json::Reader r(j);
    r.Required("buff", b.buff).Required("baseBuff", b.baseBuff).Required("levelMultiplier", b.levelMultiplier);
    r.Finish();
}

void from_json(const nlohmann::json& j, CardData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    r.Required("type", d.type).Required("buffs", d.buffs);
    r.Finish();
}

void from_json(const nlohmann::json& j, CardInfo& d) {
    asset_json::Reader r(j);
    r.Required("infos", d.infos);
    r.Finish();
}
