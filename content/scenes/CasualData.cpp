#include "content/scenes/CasualData.h"

#include <nlohmann/json.hpp>

#include "game/AssetJson.h"

namespace content::casual {

void from_json(const nlohmann::json& j, WheelData& d) {
    asset_json::Reader r(j);
    // The wheel is cut into 360 / segments degrees, and a spin holds the menu while it turns.
    r.Required("segments", d.segments, 1, 9)
        .Required("rewardTakeIndex", d.rewardTakeIndex, 0, 8)
        .Required("timeSpin", d.timeSpin, 0.1f, 60.f)
        .Required("curve", d.curve);
    r.Finish();
}


}  // namespace content::casual
