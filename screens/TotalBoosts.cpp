/*
 * Folds the buffs of the collected cards into five totals once at start, and again whenever
 * SetCardBoosts is called. The pane only reads those totals: OpenBoostPane builds its rows from
 * them and fits the height, and CloseBoostPane removes the rows, so a later opening shows the
 * figures of that moment.
 */
#include "screens/TotalBoosts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "screens/BoostItem.h"
#include "screens/CardCollection.h"

namespace {
constexpr float kPaneWidth = -460.f;
constexpr float kRowHeight = 150.f;
constexpr float kPaneBaseHeight = 550.f;
}  // namespace

void TotalBoosts::Start() { SetCardBoosts(); }

void TotalBoosts::SetCardBoosts() {
    // Back to the neutral 1 before the loop; without this a second call would compound the boosts
    // of the first.
    hpBoost = atkBoost = foodBoost = coinBoost = baseBoost = 1;
    for (const int id : CardCollection::Ids(allCards.Get())) {
        // Dereferenced without a check, so this relies on Ids giving only ids that Card can find
        // in the same allCards.
        const CardData& card = *CardCollection::Card(allCards.Get(), id);
        const auto level = static_cast<float>(CardCollection::Level(id));
        const auto copies = static_cast<float>(CardCollection::Copies(id));
        for (const Buff& b : card.buffs) {
            switch (b.buff) {
                // A card with baseBuff 1, levelMultiplier 1.1 and level 2 contributes a factor of
                // 1.21; two such cards make about 1.46.
                case BuffCard::HP: hpBoost = hpBoost * (b.baseBuff * std::pow(b.levelMultiplier, level)); break;
                case BuffCard::ATK: atkBoost = atkBoost * (b.baseBuff * std::pow(b.levelMultiplier, level)); break;
                case BuffCard::Base: baseBoost = baseBoost * (b.baseBuff * std::pow(b.levelMultiplier, level)); break;
                // Additive and driven by copies, not by level: baseBuff 0.5, levelMultiplier 0.1
                // and 3 copies add 0.8, taking the total from 1 to 1.8.
                case BuffCard::Food: foodBoost = foodBoost + (b.baseBuff + b.levelMultiplier * copies); break;
                case BuffCard::Coin: coinBoost = coinBoost + (b.baseBuff + b.levelMultiplier * copies); break;
            }
        }
    }
}

void TotalBoosts::OpenBoostPane() {
    if (totalBoostsPane) totalBoostsPane->SetActive(true);
    if (shadow) shadow->SetActive(true);
    // Each row shows the icon of its own kind (icons is indexed by BuffCard, whose order puts
    // Base before Coin), not the icon at its row position.
    struct Row {
        float value;
        BuffCard icon;
        const char* label;
    };
    const Row rows[] = {
        {hpBoost, BuffCard::HP, "All Unit Health x"},   {atkBoost, BuffCard::ATK, "All Unit Damage x"},
        {foodBoost, BuffCard::Food, "Food Production x"}, {coinBoost, BuffCard::Coin, "Coin Gained x"},
        {baseBoost, BuffCard::Base, "Base Health x"},
    };
    for (const Row& row : rows) {
        // Written as a negation so that a NaN total is skipped as well as zero and negative ones.
        if (!(row.value > 0)) continue;
        eng::GameObject* obj = eng::Instantiate(itemTemplate, content.Get());
        BoostItem* item = obj != nullptr ? obj->GetComponent<BoostItem>() : nullptr;
        if (item == nullptr) {
            eng::Debug::LogError("TotalBoosts' row template '" + itemTemplate.name + "' holds no BoostItem");
            return;
        }
        item->Set(icons[static_cast<size_t>(row.icon)], row.label, row.value);
    }
    // Counted from the hierarchy, not from the loop, so that rows left from an earlier opening get
    // room too. Five rows give a height of 5 x 150 + 550 = 1300.
    const auto n = static_cast<float>(gameObject().GetComponentsInChildren<BoostItem>().size());
    if (totalBoostsPane) {
        if (auto* rect = dynamic_cast<eng::RectTransform*>(&totalBoostsPane->transform())) {
            rect->SetSizeDelta({kPaneWidth, n * kRowHeight + kPaneBaseHeight});
        }
    }
}

void TotalBoosts::CloseBoostPane() {
    for (BoostItem* item : gameObject().GetComponentsInChildren<BoostItem>(true)) eng::Destroy(&item->gameObject());
    if (totalBoostsPane) totalBoostsPane->SetActive(false);
    if (shadow) shadow->SetActive(false);
}
