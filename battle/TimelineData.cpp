#include "battle/TimelineData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, BattleData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    r("goldEvolve", d.goldEvolve)("time", d.time)("difficulty", d.difficulty);
    r.Finish();
}

void from_json(const nlohmann::json& j, TimelineData& d) {
    asset_json::Reader r(j);
    r("battleDatas", d.battleDatas);
    r.Finish();
}
