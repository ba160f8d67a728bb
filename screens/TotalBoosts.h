#pragma once
#include <array>

#include "battle/CardData.h"
#include "game/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

// The five battle multipliers earned by every collected card (the stored "Card List"). The
// battle reads the fields directly when its objects start: units' health and damage (player
// side only), both bases' health, the seconds per food. coinBoost is only shown.
//
// Health, damage and base boosts multiply over cards, baseBuff x levelMultiplier ^ level each;
// food and coin boosts add baseBuff + levelMultiplier x spare copies to 1.
class TotalBoosts : public Singleton<TotalBoosts> {
public:
    // Before any battle object starts, so that the first reader sees the recomputed totals.
    static constexpr int kExecutionOrder = -50;

    eng::Ref<eng::GameObject> shadow;
    float hpBoost = 1;
    float atkBoost = 1;
    float foodBoost = 1;
    float coinBoost = 1;
    float baseBoost = 1;
    eng::Ref<CardInfo> allCards;              // indexed by card id
    eng::TemplateRef itemTemplate;            // a BoostItem row
    eng::Ref<eng::RectTransform> content;     // parent of the rows
    eng::Ref<eng::GameObject> totalBoostsPane;
    std::array<eng::Ref<eng::Sprite>, 5> icons;  // indexed by BuffCard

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

    // Recomputes the five totals from the collection, the card levels and the spare copies.
    void SetCardBoosts();
    // Shows the pane with one row per positive total. Opening it twice adds a second set.
    void OpenBoostPane();
    // Destroys every row and hides the pane.
    void CloseBoostPane();

protected:
    void Start() override;
};
