/*
 * Reads the common head first, then the reward and unlock fields, and finishes the reader.
 */
#include "battle/DungeonData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, DungeonData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    r.Required("baseReward", d.baseReward).Required("rewardMultiplier", d.rewardMultiplier).Required("timelineUnlock", d.timelineUnlock);
    r.Finish();
}
