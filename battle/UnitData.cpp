#include "battle/UnitData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, UnitData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    r("health", d.health)("atk", d.atk)("range", d.range)("moveSpeed", d.moveSpeed)("atkSpeed", d.atkSpeed);
    r("timeDelayAnim", d.timeDelayAnim)("gold", d.gold)("food", d.food)("price", d.price)("unitObject", d.unitObject);
    r.Finish();
}

void from_json(const nlohmann::json& j, UnitInfo& d) {
    asset_json::Reader r(j);
    r("unitInfos", d.unitInfos);
    r.Finish();
}
