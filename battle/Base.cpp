/*
 * Gives a base its health, skin and bar, takes hits and reports its fall to the GameController.
 * TakenDamage lowers the health, refreshes the effects and the bar, and calls Die once nothing is
 * left. Die sets isDie, which makes TakenDamage ignore later hits. Start fills the bar only if
 * SetHealthBar has already created it.
 */
#include "battle/Base.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/CardBoosts.h"
#include "battle/GameController.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "battle/TotalCoin.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

void Base::Start() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    float h = 0.f;
    // Without stored data the health stays 0, whatever the boost. Otherwise 100 stored with a
    // boost of 1.5 starts at 150, for either faction.
    if (data != nullptr) h = faction == Faction::Red ? data->EnemyBaseHealth() : data->AllyBaseHealth();
    if (CardBoosts* boosts = CardBoosts::Instance()) h *= boosts->baseBoost;
    currentHealth = maxHealth = h;
    if (healthBar) healthBar->HealthChange(h, h);
}

void Base::SetHealthBar() {
    eng::GameObject* bar = eng::Instantiate(healthBarTemplate, &transform());
    healthBar = bar != nullptr ? bar->GetComponent<HealthBar>() : nullptr;
    if (!healthBar) {
        eng::Debug::LogError("Base '" + gameObject().name + "': the health bar template '" + healthBarTemplate.name +
                             "' holds no HealthBar");
        return;
    }
    healthBar->SetHealthBar(faction);
}

void Base::TakenDamage(float damage) {
    // Hits can still arrive after the fall; without this test they would drop coins and report the
    // result again.
    if (isDie) return;
    currentHealth -= damage;
    if (anim && !atkAnim.empty()) anim->SetAnimation(0, atkAnim, false);
    if (damageFx) StartRoutine(HitFlash());
    if (healthBar) healthBar->HealthChange(currentHealth, maxHealth);
    if (faction == Faction::Red) {
        // The fraction is cut off, so 12.7 damage drops 12. The full damage counts, even where it
        // exceeds the health that was left.
        if (TotalCoin* coins = TotalCoin::Instance()) coins->DropGold(eng::Mathf::TruncToInt(damage), transform().position());
    }
    if (currentHealth <= 0.f) {
        eng::Debug::Log("die");
        Die();
    }
}

eng::Routine Base::HitFlash() {
    damageFx->SetActive(true);
    co_await eng::WaitSeconds{0.1f};
    // The effect may have been destroyed during the wait, so the reference is tested again.
    if (damageFx) damageFx->SetActive(false);
}

void Base::Die() {
    // Set before anything else, so that a hit caused by the steps below is already ignored.
    isDie = true;
    if (sprite) sprite->SetActive(false);
    if (anim) {
        if (auto* renderer = anim->GetComponent<eng::Renderer>()) renderer->SetEnabled(true);
    }
    if (smokeAnim) smokeAnim->gameObject().SetActive(true);
    if (anim && !dieAnim.empty()) anim->SetAnimation(0, dieAnim, false);

    GameController* game = GameController::Instance();
    if (game == nullptr) return;
    // The mode is tested before the faction: in Zombie Rush the controller makes the loss check
    // itself, and neither WinGame nor LoseGame is called from here.
    if (game->curMode == GameMode::ZombieRush) {
        game->CheckLoseZombieMode();
    } else if (faction == Faction::Red) {
        game->WinGame();
    } else {
        game->LoseGame();
    }
}

void Base::SetInterface() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    timeLine = ResourcePaths::VisualTimeline(data->TimeLineInRange());
    // The enemy battle is capped at 6 for the skin name, so a stored battle 8 in visual timeline 2
    // gives "Timeline_2_Battle_6".
    battle = faction == Faction::Red ? std::min(data->EnemyBattleInRange(), 6) : data->StageInRange();
    const std::string skin = "Timeline_" + std::to_string(timeLine) + "_Battle_" + std::to_string(battle);
    eng::Debug::Log(skin);
    if (!anim) return;
    anim->SetSkin(skin);
    if (eng::Skeleton* skeleton = anim->skeleton()) skeleton->SetToSetupPose();
}
