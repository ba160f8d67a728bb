#include "battle/BaseData.h"

#include "game/AssetJson.h"

void ReadBaseData(asset_json::Reader& r, BaseData& d) {
    r("id", d.id)("name", d.name)("icon", d.icon)("description", d.description);
}
