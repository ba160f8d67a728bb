/*
 * Reads battles and the timelines that list them from JSON.
 */
#include "battle/TimelineData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, BattleData& d) {
    asset_json::Reader r(j);
    // The inherited fields go through the same reader, so they are taken before Finish.
    ReadBaseData(r, d);
    r.Required("goldEvolve", d.goldEvolve).Required("time", d.time).Required("difficulty", d.difficulty);
    r.Finish();
}

void from_json(const nlohmann::json& j, TimelineData& d) {
    asset_json::Reader r(j);
    r.Required("battleDatas", d.battleDatas);
    r.Finish();
}
