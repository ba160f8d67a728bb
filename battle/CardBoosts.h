#pragma once
#include "game/Singleton.h"

// The five battle multipliers that the collected cards earn. The card menus work them out
// (TotalBoosts extends this component and writes them at its first frame); the battle reads
// them here when its objects start: units' health and damage (player side only), both bases'
// health, the seconds per food. coinBoost is only shown. A scene without one fights unboosted.
class CardBoosts : public Singleton<CardBoosts> {
public:
    float hpBoost = 1;
    float atkBoost = 1;
    float foodBoost = 1;
    float coinBoost = 1;
    float baseBoost = 1;

    [[nodiscard]] float HPBoost() const { return hpBoost; }
    void SetHPBoost(float v) { hpBoost = v; }
    [[nodiscard]] float ATKBoost() const { return atkBoost; }
    void SetATKBoost(float v) { atkBoost = v; }
    [[nodiscard]] float FoodBoost() const { return foodBoost; }
    void SetFoodBoost(float v) { foodBoost = v; }
    [[nodiscard]] float CoinBoost() const { return coinBoost; }
    void SetCoinBoost(float v) { coinBoost = v; }
    [[nodiscard]] float BaseBoost() const { return baseBoost; }
    void SetBaseBoost(float v) { baseBoost = v; }
};
