#include "battle/BaseData.h"

void ReadBaseData(asset_json::Reader& r, BaseData& d) {
    r("id", d.id)("name", d.name)("icon", d.icon)("description", d.description);
}
