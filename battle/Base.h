#pragma once
#include <string>

#include "battle/HealthBar.h"
#include "battle/Unit.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

// A side's base: takes damage like a unit (hits on the enemy base drop as many coins as the
// damage) and decides the fight when it dies.
class Base : public Unit {
public:
    eng::Ref<eng::SkeletonAnimation> anim;       // hit and death animations
    eng::Ref<eng::SkeletonAnimation> smokeAnim;  // shown at death
    std::string atkAnim;                         // played on each hit
    std::string dieAnim;
    eng::Ref<eng::GameObject> sprite;            // the still image, hidden at death
    eng::Ref<eng::GameObject> damageFx;          // hit flash, 0.1 s
    eng::TemplateRef healthBarTemplate;          // a HealthBar template
    int timeLine = 0;
    int battle = 0;

    // Instantiates the bar under the base and colours it for the base's faction (hidden).
    void SetHealthBar();
    void TakenDamage(float damage) override;
    void Die() override;
    // Dresses the skeleton in the skin of the stored timeline and stage or battle.
    void SetInterface();

protected:
    // Starting health from storage times the base-health card boost.
    void Start() override;

private:
    eng::Routine HitFlash();
};
