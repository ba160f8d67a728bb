/*
 * Fills two unit panels, ally and enemy, from the same index in two rosters. Show remembers the
 * rosters and the page, and Next and Prev call it again with the neighbouring index; before a
 * first Show they do nothing.
 */
#include "screens/UnitDetail.h"

#include <string>

#include "engine/core/Log.h"
#include "screens/MenuProgress.h"

void UnitDetail::Show(UnitInfo& allyInfo, UnitInfo& enemyInfo, int index) {
    const auto at = static_cast<size_t>(index);
    UnitData* allyData = index >= 0 && at < allyInfo.unitInfos.size() ? allyInfo.unitInfos[at].Get() : nullptr;
    UnitData* enemyData = index >= 0 && at < enemyInfo.unitInfos.size() ? enemyInfo.unitInfos[at].Get() : nullptr;
    // Tested before any state or widget changes, so a page turn past a roster's end keeps the
    // present page and numberUnit.
    if (allyData == nullptr || enemyData == nullptr) {
        eng::Debug::LogError("UnitDetail: no unit " + std::to_string(index) + " in the rosters (" +
                             std::to_string(allyInfo.unitInfos.size()) + " and " +
                             std::to_string(enemyInfo.unitInfos.size()) + " units)");
        return;
    }
    if (mainPane) mainPane->SetActive(true);
    if (shadow) shadow->SetActive(true);
    ally = &allyInfo;
    enemy = &enemyInfo;
    numberUnit = index;
    // Index 2 is the last page, so only 0 and 1 can go forward.
    if (nextPage) nextPage->SetEnabled(index < 2);
    if (prevPage) prevPage->SetEnabled(index > 0);
    if (name) name->SetText(allyData->name);
    if (timeline) timeline->SetText("Timeline " + std::to_string(MenuProgress::Timeline()));
    if (allyUnit) allyUnit->ShowUnitDetail(*allyData);
    // The multiplier 1 shows the enemy's plain figures, while the ally's include the card boosts.
    if (enemyUnit) enemyUnit->ShowEnemyDetail(*enemyData, 1.f);
}

void UnitDetail::Next() {
    if (ally && enemy) Show(*ally, *enemy, numberUnit + 1);
}

void UnitDetail::Prev() {
    if (ally && enemy) Show(*ally, *enemy, numberUnit - 1);
}

void UnitDetail::Hide() {
    if (mainPane) mainPane->SetActive(false);
    if (shadow) shadow->SetActive(false);
}
