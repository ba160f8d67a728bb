#pragma once
#include "battle/UnitData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// One unit card, used three ways: on the upgrades screen, in the unit detail popup and as the
// in-battle summon button (of a battle and of a Zombie Rush run).
class UnitItem : public eng::Behaviour {
public:
    // The player's units appear this far to the left of the player's base.
    static constexpr float kSummonOffsetX = 0.3f;

    eng::Ref<UnitData> unitInfo;  // the unit shown
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> unlockBtn;
    eng::Ref<eng::Image> lockBtn;
    eng::Ref<eng::GameObject> infoUnit;
    eng::Ref<eng::Text> foodSummon;  // in battle: the food price
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> hp;
    eng::Ref<eng::Text> damage;
    eng::Ref<eng::Text> price;
    eng::Ref<eng::RectTransform> arrow;  // the in-battle hint arrow
    eng::Ref<eng::Image> paneObj;        // the in-battle button's background
    eng::Ref<eng::Sprite> paneImg;       // its look while the unit is affordable
    eng::Ref<eng::Sprite> paneLockImg;   // its look while food is short
    eng::Ref<eng::GameObject> shadow;
    eng::TweenHandle tween;  // the arrow's bounce, started at most once

    // On the upgrades screen: a locked unit shows its unlock button (its affordable or
    // unaffordable look), an unlocked one its stats with the card boosts applied.
    void SetInUpgrades(UnitData& info);
    // Buys the unit shown for its coin price, or opens the out-of-currency popup.
    void UnlockUnit();
    // In the detail popup: the unit's boosted stats and the boosts themselves.
    void ShowUnitDetail(UnitData& info);
    // The enemy's counterpart, its stats times `difficulty`.
    void ShowEnemyDetail(UnitData& info, float difficulty);

    // In a battle, each frame: the button follows the unit's lock and the food in hand; during
    // the first two battles ever it gets its hint arrow the first time it is affordable.
    void SetInGame(UnitData& info);
    // Spends the unit's food, places the unit left of the player's base and counts the quest.
    void SummonUnit();
    // In a Zombie Rush run, each frame: the same against the run's food counter, every roster
    // unit usable, no arrows.
    void SetInZombieGame(UnitData& info);
    // The run's summon: below the battle controller, which clears it at the run's end.
    void SummoninZombieGame();

private:
    // The affordable and food-short looks of the in-battle button.
    void ShowAffordable(bool affordable);
    void ShowIcon(UnitData& info, float scale);
    void ShowDetail(UnitData& info, float hpMultiplier, float atkMultiplier);
};
