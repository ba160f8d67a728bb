/*
 * Dresses a health bar for its side and then shows each change of health: the main fill jumps to
 * the new value while the second one slides after it.
 */
#include "battle/HealthBar.h"

#include <algorithm>

#include "battle/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

void HealthBar::SetHealthBar(Faction faction) {
    if (faction == Faction::Red) {
        if (currentHealthBar) currentHealthBar->SetSprite(redHealthBar);
        if (healthPoint) healthPoint->transform().SetLocalScale({-1.f, 1.f, 1.f});
    } else if (faction == Faction::Blue) {
        if (currentHealthBar) currentHealthBar->SetSprite(blueHealthBar);
    }
    // Stays hidden until someone activates it; for bases, GameController does so when a fight
    // starts.
    gameObject().SetActive(false);
}

void HealthBar::HealthChange(float currentHeal, float maxHealth) {
    // A maximum of 0 gives NaN or infinity here; the image reads NaN as an empty fill.
    const float fill = currentHeal / maxHealth;
    // Health 30 of 120 fills a quarter, 0.25.
    if (currentHealthBar) currentHealthBar->SetFillAmount(fill);
    if (lostHealthBar) eng::DOFillAmount(*lostHealthBar, fill, 0.2f);
    if (healthPoint) healthPoint->SetText(NumberFormat::FormatNumber(std::max(currentHeal, 0.f)));
}
