#include "battle/UnitData.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, UnitData& d) {
    asset_json::Reader r(j);
    ReadBaseData(r, d);
    // Far above any balanced figure, far below where the arithmetic on them (boosts, sums of
    // coins) could leave its type.
    constexpr float kStat = 1e6f;
    constexpr float kLength = 100.f;
    r.Required("health", d.health, 0.f, kStat)
        .Required("atk", d.atk, 0.f, kStat)
        .Required("range", d.range, 0.f, kLength)
        .Required("moveSpeed", d.moveSpeed, 0.f, kLength)
        .Required("atkSpeed", d.atkSpeed, 0.f, kLength)
        .Required("timeDelayAnim", d.timeDelayAnim, 0.f, kLength)
        .Required("gold", d.gold, 0, 1'000'000)
        .Required("food", d.food, 0, 1000)
        .Required("price", d.price, 0, 1'000'000)
        .Required("unitObject", d.unitObject);
    r.Finish();
    // A unit without health would die of its first blow, or of none.
    if (d.health <= 0.f) asset_json::FailValue(j.at("health"), "a unit's health is above 0");
}

void from_json(const nlohmann::json& j, UnitInfo& d) {
    asset_json::Reader r(j);
    r.Required("unitInfos", d.unitInfos);
    r.Finish();
}
