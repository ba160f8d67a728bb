#pragma once
#include <array>

#include "battle/CardBoosts.h"
#include "battle/CardData.h"
#include "game/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

// The five battle multipliers earned by every collected card (the stored "Card List"), and
// their summary pane. The figures live in the battle's CardBoosts, which the battle reads when
// its objects start.
//
// Health, damage and base boosts multiply over cards, baseBuff x levelMultiplier ^ level each;
// food and coin boosts add baseBuff + levelMultiplier x spare copies to 1.
class TotalBoosts : public Singleton<TotalBoosts, CardBoosts> {
public:
    // Before any battle object starts, so that the first reader sees the recomputed totals.
    static constexpr int kExecutionOrder = -50;

    eng::Ref<eng::GameObject> shadow;
    eng::Ref<CardInfo> allCards;              // indexed by card id
    eng::TemplateRef itemTemplate;            // a BoostItem row
    eng::Ref<eng::RectTransform> content;     // parent of the rows
    eng::Ref<eng::GameObject> totalBoostsPane;
    std::array<eng::Ref<eng::Sprite>, 5> icons;  // indexed by BuffCard

    // Recomputes the five totals from the collection, the card levels and the spare copies.
    void SetCardBoosts();
    // Shows the pane with one row per positive total. Opening it twice adds a second set.
    void OpenBoostPane();
    // Destroys every row and hides the pane.
    void CloseBoostPane();

protected:
    void Start() override;
};
