#include "battle/CardData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, Buff& b) {
    asset_json::Reader r(j);
    r("buff", b.buff)("baseBuff", b.baseBuff)("levelMultiplier", b.levelMultiplier);
    r.Finish();
}

void from_json(const nlohmann::json& j, CardData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    r("type", d.type)("buffs", d.buffs);
    r.Finish();
}

void from_json(const nlohmann::json& j, CardInfo& d) {
    asset_json::Reader r(j);
    r("infos", d.infos);
    r.Finish();
}
