#include "framework/pack/PackReward.h"

#include <nlohmann/json.hpp>

namespace VosselCore::CasualGame::Pack {

void from_json(const nlohmann::json& j, PackReward& d) {
    asset_json::Reader r(j);
    d.ReadBase(r);
    r("rewards", d.rewards)("price", d.price)("ads", d.ads)("levelToShow", d.levelToShow);
    r.Finish();
}

}  // namespace VosselCore::CasualGame::Pack
