/*
 * Fills the upgrades tab from the player's saved data and carries out its coin purchases. SetPane
 * is the centre: it loads both rosters, refreshes the two upgrade buttons through SetUpgradeFood
 * and SetUpgradeBase, and hands the units to the cards in order. UpgradeFood and UpgradeHeathBase
 * check the price, change the saved data or open the out-of-currency popup, then run SetPane
 * again, so the screen is redrawn from what was stored. ClickAction works with the rosters that
 * the last SetPane loaded.
 */
#include "screens/UpgradesPane.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "battle/NumberFormat.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "game/VosselCore/RoutineUtility.h"
#include "screens/EvolutionPane.h"
#include "screens/HolderButton.h"
#include "screens/MenuProgress.h"
#include "screens/OutofCurrency.h"
#include "screens/TotalBoosts.h"
#include "screens/UIManager.h"
#include "screens/UnitDetail.h"

namespace {

constexpr int kRefreshFrames = 2;
constexpr float kFoodStep = 0.02f;
// The growth factors compound with each purchase: five food upgrades multiply the cost by about
// 2.3 (1.18^5), five base upgrades by about 7.6 (1.5^5).
constexpr float kFoodCostGrowth = 1.18f;
constexpr float kBaseGrowth = 1.15f;
constexpr float kBaseCostGrowth = 1.5f;
constexpr float kHintSeconds = 3.f;
constexpr int kPopupAfterPlays = 3;  // the out-of-currency popup only for players past their third battle
// The same key must go to MenuProgress::Price for the button's look, the availability check and
// the purchase; otherwise the price shown and the price charged could differ.
constexpr const char* kFoodCostKey = "Coin Upgrade Food";
constexpr const char* kBaseCostKey = "Coin Upgrade Base";

// Without a TotalBoosts instance the multiplier is 1, which leaves a value unchanged; 0 would wipe
// it out.
float HpBoost() {
    const TotalBoosts* boosts = TotalBoosts::Instance();
    return boosts != nullptr ? boosts->hpBoost : 1.f;
}
float AtkBoost() {
    const TotalBoosts* boosts = TotalBoosts::Instance();
    return boosts != nullptr ? boosts->atkBoost : 1.f;
}

// Rounded to two decimals, halves to even, without trailing zeros: 0.18 -> "0.18", 0.2 -> "0.2".
std::string TwoDecimals(double v) {
    // Rounding first also absorbs the noise of a float widened to double: 0.18f arrives as
    // 0.180000007 and becomes 18, then 0.18. A half goes to the even neighbour: 0.125 gives 12.5,
    // then 12, then "0.12".
    const double rounded = std::nearbyint(v * 100.0) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    std::string s = text;
    // Zeros are stripped only behind a decimal point, and the loop stops at that point: "10.00"
    // becomes "10." and then "10", keeping the zero that belongs to the number.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative value such as -0.001 rounds to negative zero, prints as "-0.00" and is
    // trimmed to "-0"; the sign is dropped here.
    return s == "-0" ? "0" : s;
}

// The float as written, never in exponent form: 2 -> "2", 40.5 -> "40.5".
std::string Plain(float v) {
    char text[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float.
    // The largest float takes 39 digits in this form, so the buffer has room. No terminator is
    // written, hence the string built from `end`.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

// The conversion to double may lose digits, so it serves the label only; Covers compares the exact
// integers.
std::string PriceLabel(const eng::BigInteger& price) { return NumberFormat::FormatNumber(price.ToDouble()); }

// Coins equal to the price are enough, so a purchase may leave exactly zero.
bool Covers(const PlayerPersistentData& data, const eng::BigInteger& price) { return data.coin >= price; }

void OpenOutOfCoins(const PlayerPersistentData& data) {
    if (data.NumberPlay() <= kPopupAfterPlays) return;
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->outofCurrency) {
        ui->outofCurrency->OpenPane(CurrencyType::Coin);
    }
}

// The looks of an upgrade button: the affordable one takes the press and repeats while held,
// the other acts once per click (the out-of-currency popup).
void ShowButton(eng::Image* unlock, eng::Image* lock, bool affordable) {
    if (unlock != nullptr) {
        unlock->SetEnabled(affordable);
        unlock->SetRaycastTarget(affordable);
        // The refresh after each purchase passes here, so a held button loses its repeat as soon
        // as the coins no longer cover the next price.
        if (auto* button = unlock->gameObject().GetComponent<HolderButton>()) button->isHoldeble = affordable;
    }
    if (lock != nullptr) lock->SetEnabled(!affordable);
}

}  // namespace

void UpgradesPane::OnEnable() {
    StartRoutine(VosselCore::RoutineUtility::JumpFrame(*this, [this] { SetPane(); }, kRefreshFrames));
}

// Needs no pane, only the saved data, and computes the prices as the two buttons do, so its answer
// agrees with their looks. Without player data it answers false.
bool UpgradesPane::HasUpgradeAvailble() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return false;
    eng::Debug::Log(data->coin.ToString());
    return Covers(*data, MenuProgress::Price(data->CoinUpgradeFood(), kFoodCostKey)) ||
           Covers(*data, MenuProgress::Price(data->CoinUpgradeBase(), kBaseCostKey));
}

void UpgradesPane::IsEvole() {
    if (noticeIcon) noticeIcon->SetActive(EvolutionPane::HasEvolutionAvailable());
}

void UpgradesPane::SetPane() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    const int timeline = MenuProgress::Timeline();
    const int stage = MenuProgress::Stage();
    // A battle number beyond the last stage still selects the last stage's roster.
    const int enemy = std::min(MenuProgress::EnemyBattle(), MenuProgress::kStages);
    const std::string enemyPath = ResourcePaths::EnemyRoster(timeline, enemy);
    const std::string allyPath = ResourcePaths::PlayerRoster(timeline, stage);
    enemyInfo = eng::Resources::Load<UnitInfo>(enemyPath);
    info = eng::Resources::Load<UnitInfo>(allyPath);
    // The cards are filled even without the enemy roster; only the comparison opened by
    // ClickAction needs it.
    if (!enemyInfo) eng::Debug::LogError("UpgradesPane: no enemy roster at '" + enemyPath + "'");

    if (hpBoost) hpBoost->SetText("x" + NumberFormat::FormatNumber(HpBoost()));
    if (atkBoost) atkBoost->SetText("x" + NumberFormat::FormatNumber(AtkBoost()));
    SetUpgradeFood();
    SetUpgradeBase();
    IsEvole();

    unitItems.clear();
    for (UnitItem* item : gameObject().GetComponentsInChildren<UnitItem>()) unitItems.emplace_back(item);
    if (!info) {
        eng::Debug::LogError("UpgradesPane: no roster at '" + allyPath + "': the unit cards stay as they are");
    } else {
        for (size_t i = 0; i < unitItems.size(); ++i) {
            // Cards and units are paired by position. A roster that is too short and an empty
            // entry both end as null here, so one check handles both.
            UnitData* unit = i < info->unitInfos.size() ? info->unitInfos[i].Get() : nullptr;
            if (unit == nullptr) {
                // A short roster leaves its extra cards out of sight rather than showing stale units.
                eng::Debug::LogError("UpgradesPane: roster '" + allyPath + "' has no unit " + std::to_string(i));
                unitItems[i]->gameObject().SetActive(false);
                continue;
            }
            unitItems[i]->SetInUpgrades(*unit);
        }
    }
    if (foodProductionTxt) foodProductionTxt->SetText(TwoDecimals(static_cast<double>(data->FoodProduction())) + "/s");
    if (baseHealthTxt) baseHealthTxt->SetText(Plain(data->AllyBaseHealth()));
}

void UpgradesPane::SetUpgradeFood() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    const eng::BigInteger price = MenuProgress::Price(data->CoinUpgradeFood(), kFoodCostKey);
    const bool affordable = Covers(*data, price);
    ShowButton(unlockFoodBtn.Get(), lockFoodBtn.Get(), affordable);
    // The arrow appears the first time the upgrade is affordable. The tutorial mark is set in the
    // same pass, so the next refresh that finds the price covered takes the other branch and hides
    // the arrow, as a purchase does.
    if (affordable && data->GetNumberTutorial(Functions::UpgradeFood) == 0) {
        if (upgradeFoodArrow) {
            upgradeFoodArrow->gameObject().SetActive(true);
            // The bounce loops without end, so it is started once and its handle kept; a second
            // tween would fight over the same position.
            if (!arrowTween_) {
                arrowTween_ = eng::DOAnchorPosY(*upgradeFoodArrow, 100.f, 0.3f)
                                  .SetEase(eng::EaseType::InOutSine)
                                  .SetLoops(-1, eng::LoopType::Yoyo);
            }
        }
        data->SetNumberTutorial(Functions::UpgradeFood, 1);
    } else if (affordable && upgradeFoodArrow) {
        upgradeFoodArrow->gameObject().SetActive(false);
    }
    if (coinUpgradeFood) coinUpgradeFood->SetText(PriceLabel(price));
    eng::Canvas::ForceUpdateCanvases();
}

void UpgradesPane::SetUpgradeBase() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    const eng::BigInteger price = MenuProgress::Price(data->CoinUpgradeBase(), kBaseCostKey);
    ShowButton(unlockBaseBtn.Get(), lockBaseBtn.Get(), Covers(*data, price));
    if (coinUpgradeBase) coinUpgradeBase->SetText(PriceLabel(price));
    eng::Canvas::ForceUpdateCanvases();
}

void UpgradesPane::UpgradeFood() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    const float cost = data->CoinUpgradeFood();
    // The price is fixed before anything is stored. Raising the cost further down therefore can't
    // change what this purchase charges.
    const eng::BigInteger price = MenuProgress::Price(cost, kFoodCostKey);
    if (Covers(*data, price)) {
        data->SetFoodProduction(data->FoodProduction() + kFoodStep);
        StartRoutine(ShowTutorNotice());
        if (foodProductionTxt) foodProductionTxt->SetText(TwoDecimals(static_cast<double>(data->FoodProduction())) + "/s");
        data->SetCurrency(CurrencyType::Coin, -price);
        data->SetCoinUpgradeFood(MenuProgress::NextCost(cost, kFoodCostGrowth));
        if (upgradeFoodArrow) upgradeFoodArrow->gameObject().SetActive(false);
    } else {
        OpenOutOfCoins(*data);
    }
    // Runs after a refused purchase too, so a button whose look was out of date is corrected.
    SetPane();
}

// Example: health 10 gives 11.5 + 1 = 12.5, stored as 12. The added 1 matters for small values: 6
// x 1.15 = 6.9 would truncate back to 6 and never grow.
void UpgradesPane::UpgradeHeathBase() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    const float cost = data->CoinUpgradeBase();
    const eng::BigInteger price = MenuProgress::Price(cost, kBaseCostKey);
    if (Covers(*data, price)) {
        // Truncated in float, as stored: no int cast, which a damaged stored health would break;
        // kept at the largest float rather than stored as infinity, which reads back as 2.
        data->SetAllyBaseHealth(std::min(std::trunc(data->AllyBaseHealth() * kBaseGrowth + 1.f), std::numeric_limits<float>::max()));
        if (baseHealthTxt) baseHealthTxt->SetText(Plain(data->AllyBaseHealth()));
        data->SetCurrency(CurrencyType::Coin, -price);
        data->SetCoinUpgradeBase(MenuProgress::NextCost(cost, kBaseCostGrowth));
    } else {
        OpenOutOfCoins(*data);
    }
    SetPane();
}

eng::Routine UpgradesPane::ShowTutorNotice() {
    if (!isFirst) co_return;
    if (tutorNotice) tutorNotice->SetActive(true);
    // Cleared before the wait, not after it: a held button can buy again within the three seconds,
    // and that call must return at once instead of starting a second timer.
    isFirst = false;
    co_await eng::WaitSeconds{kHintSeconds};
    if (tutorNotice) tutorNotice->SetActive(false);
}

// The click may land on a child of the card, so the card is looked up through the parents, while
// the tag of the object hit decides the action.
bool UpgradesPane::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    _item = clicked.GetComponentInParent<UnitItem>();
    // A hit outside every card (the pane's own labels) has nothing to act on.
    if (!_item) return true;
    if (clicked.tag == "FirstItem") {
        _item->UnlockUnit();
    } else if (clicked.tag == "SecondItem") {
        // Both rosters are dereferenced below, so the click does nothing until both have loaded.
        // The index passed on is the card's place among its siblings, not its place in unitItems.
        if (UnitDetail* detail = UnitDetail::Instance(); detail != nullptr && info && enemyInfo) {
            detail->Show(*info, *enemyInfo, _item->transform().GetSiblingIndex());
        }
    }
    return true;
}
