/*
 * Reads a pack from JSON through one reader: the shared base fields first, then the pack's own,
 * all of them required.
 */
#include "framework/pack/PackReward.h"

#include <nlohmann/json.hpp>

namespace VosselCore::CasualGame::Pack {

void from_json(const nlohmann::json& j, PackReward& d) {
    asset_json::Reader r(j);
    d.ReadBase(r);
    r.Required("rewards", d.rewards).Required("price", d.price).Required("ads", d.ads).Required("levelToShow", d.levelToShow);
    r.Finish();
}

}  // namespace VosselCore::CasualGame::Pack
