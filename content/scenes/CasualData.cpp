#include "content/scenes/CasualData.h"

#include <nlohmann/json.hpp>

#include "game/AssetJson.h"

namespace content::casual {

void from_json(const nlohmann::json& j, WheelData& d) {
    asset_json::Reader r(j);
    r("segments", d.segments)("rewardTakeIndex", d.rewardTakeIndex)("timeSpin", d.timeSpin)("curve", d.curve);
    r.Finish();
}


}  // namespace content::casual
