/*
 * Fills quests and the quest list from JSON, each through one reader that takes the required
 * fields and is then finished.
 */
#include "battle/QuestData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, QuestData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    r.Required("type", d.type).Required("gold", d.gold).Required("maxProgress", d.maxProgress);
    r.Finish();
}

void from_json(const nlohmann::json& j, QuestInfo& d) {
    asset_json::Reader r(j);
    r.Required("questInfos", d.questInfos);
    r.Finish();
}
