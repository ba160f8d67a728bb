#include "battle/QuestData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, QuestData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    r("type", d.type)("gold", d.gold)("maxProgress", d.maxProgress);
    r.Finish();
}

void from_json(const nlohmann::json& j, QuestInfo& d) {
    asset_json::Reader r(j);
    r("questInfos", d.questInfos);
    r.Finish();
}
