#pragma once
#include <vector>

#include "battle/BaseData.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"

// One unit kind. Its id keys its unlock ("Unit" + id: ids divisible by 3 start unlocked) and its
// summon quest (id modulo 3).
class UnitData : public BaseData {
public:
    float health = 0;         // times the health boost on the player's side
    float atk = 0;            // damage per hit, times the damage boost on the player's side
    float range = 0;          // attack radius
    float moveSpeed = 0;
    float atkSpeed = 0;       // pause after each attack animation, seconds
    float timeDelayAnim = 0;  // copied into the unit; nothing depends on it
    int gold = 0;             // coins dropped when an enemy of this kind dies in a battle
    int food = 0;             // food price of a summon
    int price = 0;            // coin price of the unlock
    // The template a summon instantiates. By convention it is named like this asset's resource
    // path, so the template's builder finds its stats with Resources::Load<UnitData>(name).
    eng::TemplateRef unitObject;
};

// A roster. Unit buttons pair with it by position, so it is at least as long as a button row.
class UnitInfo : public eng::Asset {
public:
    std::vector<eng::Ref<UnitData>> unitInfos;  // in JSON: resource paths of UnitData assets
};

void from_json(const nlohmann::json& j, UnitData& d);
void from_json(const nlohmann::json& j, UnitInfo& d);
