/*
 * Shows a battle's result and turns its coins into currency exactly on the way out. Show opens the
 * popup unless another one holds the result; after that both the plain exit and the completed ad
 * lead to Bank, which stores the coins and loads "Main". The flags shown_ and banked_ guard this
 * order: nothing is banked before showing, and nothing twice.
 */
#include "battle/ResultPopup.h"

#include "battle/NumberFormat.h"
#include "battle/PlayerPersistentData.h"
#include "game/SoundManager.h"
#include "battle/TotalCoin.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/BigInteger.h"

namespace {
void LogGameEvent(const std::string& name) {
    if (FerrowBridge* bridge = FerrowBridge::Instance()) bridge->LogEvent(name);
}
}  // namespace

void ResultPopup::Show() {
    if (shown_ || !MayShow()) return;
    // The battle's one verdict is already on screen: a second popup would bank the coins twice.
    for (ResultPopup* other : eng::FindObjectsOfType<ResultPopup>()) {
        if (other != this && other->shown_) {
            eng::Debug::LogWarning("'" + gameObject().name + "' not shown: '" + other->gameObject().name +
                                   "' already holds this battle's result");
            return;
        }
    }
    // Set before activation, so a Show call made while the object is being activated returns at
    // the first check.
    shown_ = true;
    gameObject().SetActive(true);
    // Without a counter or a label the popup still opens, just without the number.
    if (TotalCoin* coins = TotalCoin::Instance(); coins != nullptr && coinCollected) {
        coinCollected->SetText(NumberFormat::FormatNumber(static_cast<double>(coins->CoinCollected())));
    }
    if (PlayerPersistentData* data = PlayerPersistentData::Instance()) {
        LogGameEvent("Play_Battle_" + std::to_string(data->GetBattleEnemyinTimeLine()));
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(sound_);
}

void ResultPopup::BackBtn() { Bank(false); }

void ResultPopup::X2_OnClick() {
    // The button banks nothing itself. It may be pressed again while no ad has completed, and each
    // press replaces the stored event with a new one.
    if (banked_) return;
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr) return;
    // Owned by this popup: a completion that arrives after the reload has destroyed it is dropped.
    doubleCoinsAd_ = std::make_shared<eng::Callback<>>();
    doubleCoinsAd_->AddListener(this, [this] { OnDoubleCoinsAd(); });
    bridge->ShowRewarded(doubleCoinsAd_, nullptr);
}

void ResultPopup::OnDoubleCoinsAd() { Bank(true); }

void ResultPopup::Bank(bool doubled) {
    if (banked_) return;
    if (!shown_) {
        eng::Debug::LogWarning("'" + gameObject().name + "' banks nothing: it was never shown");
        return;
    }
    // Set before the currency changes and the scene load, so any repeated call stops at the check
    // above.
    banked_ = true;
    if (doubled) LogGameEvent("Reward_Coin_Ads");
    TotalCoin* coins = TotalCoin::Instance();
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (coins != nullptr && data != nullptr) {
        const eng::BigInteger collected(coins->CoinCollected());
        // The doubling is done in BigInteger: 2,000,000,000 coins become 4,000,000,000, which an
        // int could not hold.
        data->SetCurrency(CurrencyType::Coin, doubled ? collected * eng::BigInteger(2) : collected);
        if (!doubled && logCollected_) eng::Debug::Log(collected.ToString());
    }
    // Reached even when the counter or the player data is missing: nothing is banked then, but the
    // player still leaves the battle.
    eng::SceneManager::LoadScene("Main");
}
