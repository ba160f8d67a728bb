#include "framework/achievement/AchievementData.h"

#include <nlohmann/json.hpp>

namespace VosselCore::CasualGame::Achievement {

void from_json(const nlohmann::json& j, Milestone& m) {
    asset_json::Reader r(j);
    r.Required("threshold", m.threshold).Required("reward", m.reward);
    r.Finish();
}

void from_json(const nlohmann::json& j, AchievementData& d) {
    // The ID may name its enumerator, which is how a person reads the asset.
    nlohmann::json base = j;
    if (auto it = j.find("ID"); it != j.end() && it->is_string()) {
        eAchievementID id{};
        asset_json::Read(*it, id);
        base["ID"] = static_cast<int>(id);
    }
    asset_json::Reader r(base);
    d.ReadBase(r);
    r.Required("IsDailyTask", d.IsDailyTask).Required("IsIncremental", d.IsIncremental).Required("Milestones", d.Milestones);
    r.Finish();
}

}  // namespace VosselCore::CasualGame::Achievement
