#pragma once
#include "battle/Faction.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The bar of a base or a unit: a fill coloured by side, a trailing fill that shows the health
// just lost, and an optional number.
class HealthBar : public eng::Behaviour {
public:
    eng::Ref<eng::Image> currentHealthBar;  // filled image: current / maximum
    eng::Ref<eng::Image> lostHealthBar;     // filled image: trails the current fill over 0.2 s
    eng::Ref<eng::Sprite> redHealthBar;     // fill sprite of the enemy side
    eng::Ref<eng::Sprite> blueHealthBar;    // fill sprite of the player's side
    eng::Ref<eng::Text> healthPoint;        // may be absent

    // Colours the bar for a side and hides it; the enemy's number is mirrored back so that it
    // reads correctly under the mirrored base.
    void SetHealthBar(Faction faction);
    // The number never shows less than 0.
    void HealthChange(float currentHeal, float maxHealth);
};
