/*
 * Reads one calendar day from JSON: the shared asset fields first, then the required day number
 * and reward.
 */
#include "framework/daily/DailyRewardData.h"

#include <nlohmann/json.hpp>

namespace VosselCore::CasualGame::DaiyReward {

void from_json(const nlohmann::json& j, DailyRewardData& d) {
    asset_json::Reader r(j);
    d.ReadBase(r);
    r.Required("day", d.day).Required("reward", d.reward);
    r.Finish();
}

}  // namespace VosselCore::CasualGame::DaiyReward
