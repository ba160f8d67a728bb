/*
 * Reads the shared fields through the caller's reader and leaves Finish to the caller.
 */
#include "battle/BaseData.h"

#include "game/AssetJson.h"

void ReadBaseData(asset_json::Reader& r, BaseData& d) {
    r.Required("id", d.id).Required("name", d.name).Required("icon", d.icon).Required("description", d.description);
}
