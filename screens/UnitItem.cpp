/*
 * Serves one unit button in several places: the upgrades card, the detail popup, and the summon
 * bars of the normal and the zombie battle. The SetIn methods store the unit in unitInfo and draw
 * its state, and the press handlers act on that stored unit. What was drawn is as old as the last
 * SetIn call, so the handlers compare the coins, food or sausages with the cost again before
 * taking anything. Both summons go through SummonBase and SummonPoint and differ in the currency,
 * the parent of the new unit and the quest counting.
 */
#include "screens/UnitItem.h"

#include <string>

#include "battle/CardBoosts.h"
#include "battle/Food.h"
#include "battle/GameController.h"
#include "battle/PlayerPersistentData.h"
#include "battle/NumberFormat.h"
#include "battle/Sausage.h"
#include "game/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "screens/OutofCurrency.h"
#include "screens/QuestProgress.h"
#include "screens/UIManager.h"

namespace {
constexpr float kInBattleIconScale = 2.f;
constexpr float kCardIconScale = 3.f;  // the upgrades card and the detail popup

// The defaults of 1 leave health and damage unchanged when multiplied.
struct UnitBoosts {
    float hpBoost = 1.f;
    float atkBoost = 1.f;
};
// The card boosts of the units, or none (1 and 1) in a scene without them.
UnitBoosts Boosts() {
    const CardBoosts* boosts = CardBoosts::Instance();
    return boosts != nullptr ? UnitBoosts{boosts->hpBoost, boosts->atkBoost} : UnitBoosts{};
}
constexpr int kArrowBattles = 2;  // battles ever played during which the hint arrows show

// Where a summon appears, or null (with the reason in the log) when it cannot appear: checked
// before any food is spent, so that a summon that cannot happen costs nothing.
const Base* SummonBase(const UnitData& unit, GameController*& game) {
    // Handed back through the reference as well, for the caller that needs the controller as a
    // parent; it is non-null whenever a base is returned.
    game = GameController::Instance();
    if (game == nullptr || !game->playerBase) {
        eng::Debug::LogError("Cannot summon '" + unit.name + "': no player base");
        return nullptr;
    }
    if (!unit.unitObject) {
        eng::Debug::LogError("Cannot summon '" + unit.name + "': template '" + unit.unitObject.name +
                             "' is not registered");
        return nullptr;
    }
    return game->playerBase.Get();
}

// Moves only x, so the unit keeps the height and depth of the base.
eng::Vector3 SummonPoint(const Base& base) {
    eng::Vector3 p = base.transform().position();
    p.x -= UnitItem::kSummonOffsetX;
    return p;
}

void PlaySummonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::SFX_SummonUnit);
}
}  // namespace

void UnitItem::ShowIcon(UnitData& info, float scale) {
    if (!icon) return;
    icon->SetSprite(info.icon.Get());
    // The size is reset to the sprite's own before scaling. Without this, each further call on the
    // same button would enlarge the icon again: a 100-wide sprite at scale 3 would go from 300 to
    // 900.
    icon->SetNativeSize();
    if (eng::RectTransform* rect = icon->rectTransform()) rect->SetSizeDelta(rect->sizeDelta() * scale);
}

// Shared by both battle modes, which differ only in the currency they compare with the cost.
void UnitItem::ShowAffordable(bool affordable) {
    if (paneObj) {
        paneObj->SetSprite(affordable ? paneImg : paneLockImg);
        // A food-short button lets the press through: it cannot even be held.
        paneObj->SetRaycastTarget(affordable);
    }
    if (shadow) shadow->SetActive(!affordable);
}

void UnitItem::SetInUpgrades(UnitData& info) {
    unitInfo = &info;
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    // Without stored data the unit counts as locked, and further down as not affordable.
    const bool unlocked = data != nullptr && data->GetUnitUsed(info.id) == 1;
    if (unlockBtn) unlockBtn->gameObject().SetActive(!unlocked);
    if (infoUnit) infoUnit->SetActive(unlocked);
    if (!unlocked) {
        const bool affordable = data != nullptr && data->coin >= info.price;
        // Exactly one of the two images is enabled while the unit is locked: unlockBtn when the
        // coins cover the price, lockBtn when they do not.
        if (unlockBtn) unlockBtn->SetEnabled(affordable);
        if (lockBtn) lockBtn->SetEnabled(!affordable);
    }
    if (price) price->SetText(NumberFormat::FormatNumber(info.price));
    eng::Canvas::ForceUpdateCanvases();
    ShowIcon(info, kCardIconScale);
    if (name) name->SetText(info.name);
    // The card shows boosted figures: health 200 with an hpBoost of 1.5 is formatted from 300.
    if (hp) hp->SetText(NumberFormat::FormatNumber(info.health * Boosts().hpBoost));
    if (damage) damage->SetText(NumberFormat::FormatNumber(info.atk * Boosts().atkBoost));
}

// The pair of widgets is switched here directly, so the card shows the unlocked state without
// another SetInUpgrades.
void UnitItem::UnlockUnit() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (!unitInfo || data == nullptr) return;
    if (data->coin < unitInfo->price) {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->outofCurrency) {
            ui->outofCurrency->OpenPane(CurrencyType::Coin);
        }
        return;
    }
    // The price is passed as a negative change, and turned into a BigInteger before the minus is
    // applied.
    data->SetCurrency(CurrencyType::Coin, -eng::BigInteger(unitInfo->price));
    data->SetUnitUsed(unitInfo->id);
    if (unlockBtn) unlockBtn->gameObject().SetActive(false);
    if (infoUnit) infoUnit->SetActive(true);
}

void UnitItem::ShowDetail(UnitData& info, float hpMultiplier, float atkMultiplier) {
    ShowIcon(info, kCardIconScale);
    // Large white figure with the multiplier behind it in smaller grey: a value of 100 and a
    // multiplier of 1.5 are formatted from 150 and 1.5. The multiplier is written even when it is
    // 1.
    auto line = [](float value, float multiplier) {
        return "<size=60><color=#FFFFFF>" + NumberFormat::FormatNumber(value * multiplier) +
               "</color></size> <size=50><color=#BBBBBB>(x" + NumberFormat::FormatNumber(multiplier) +
               ")</color></size>";
    };
    if (hp) hp->SetText(line(info.health, hpMultiplier));
    if (damage) damage->SetText(line(info.atk, atkMultiplier));
}

void UnitItem::ShowUnitDetail(UnitData& info) { ShowDetail(info, Boosts().hpBoost, Boosts().atkBoost); }

// One difficulty scales both health and damage, and the player's card boosts stay out of it.
void UnitItem::ShowEnemyDetail(UnitData& info, float difficulty) { ShowDetail(info, difficulty, difficulty); }

void UnitItem::SetInGame(UnitData& info) {
    unitInfo = &info;
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    // Only a stored 0 hides the button; without stored data it stays visible, unlike the upgrades
    // card, which then shows the unit as locked.
    if (data != nullptr && data->GetUnitUsed(info.id) == 0) gameObject().SetActive(false);
    ShowIcon(info, kInBattleIconScale);
    if (foodSummon) foodSummon->SetText(std::to_string(info.food));
    const Food* food = Food::Instance();
    const bool affordable = food != nullptr && food->food >= info.food;
    ShowAffordable(affordable);
    // The test of tween keeps repeated calls from starting a second endless loop on the same
    // arrow. The arrow waits for the first moment the unit is affordable, and swings 0.3 s each
    // way.
    if (affordable && data != nullptr && data->NumberPlay() <= kArrowBattles && !tween && arrow) {
        arrow->gameObject().SetActive(true);
        tween = eng::DOAnchorPosY(*arrow, 100.f, 0.3f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void UnitItem::SummonUnit() {
    Food* food = Food::Instance();
    if (!unitInfo || food == nullptr || food->food < unitInfo->food) return;
    GameController* game = nullptr;
    const Base* base = SummonBase(*unitInfo, game);
    // Returning before the subtraction is what keeps a failed summon free of charge.
    if (base == nullptr) return;
    food->food -= unitInfo->food;
    eng::Instantiate(unitInfo->unitObject, SummonPoint(*base), eng::Quaternion::identity());
    PlaySummonSound();

    CountQuestProgress(QuestType::SpawnUnit, 1);
    // The remainder keeps the sign of the id, as the quest table expects.
    switch (unitInfo->id % 3) {
        case 0: CountQuestProgress(QuestType::SpawnUnit1, 1); break;
        case 1: CountQuestProgress(QuestType::SpawnUnit2, 1); break;
        case 2: CountQuestProgress(QuestType::SpawnUnit3, 1); break;
        default: break;
    }
}

// Compared with SetInGame, this does not look at whether the unit is unlocked and shows no hint
// arrow; the cost is the same food figure, but paid in sausages.
void UnitItem::SetInZombieGame(UnitData& info) {
    unitInfo = &info;
    ShowIcon(info, kInBattleIconScale);
    if (foodSummon) foodSummon->SetText(std::to_string(info.food));
    const Sausage* sausage = Sausage::Instance();
    ShowAffordable(sausage != nullptr && sausage->sausage >= info.food);
}

void UnitItem::SummoninZombieGame() {
    Sausage* sausage = Sausage::Instance();
    if (!unitInfo || sausage == nullptr || sausage->sausage < unitInfo->food) return;
    // Filled by SummonBase; past the null test of base it is known to be set, so its transform can
    // be used below without another check.
    GameController* game = nullptr;
    const Base* base = SummonBase(*unitInfo, game);
    if (base == nullptr) return;
    sausage->sausage -= unitInfo->food;
    // Below the controller, whose end of the run clears every unit of it.
    eng::Instantiate(unitInfo->unitObject, SummonPoint(*base), eng::Quaternion::identity(), &game->transform());
    PlaySummonSound();
}
