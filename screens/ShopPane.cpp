/*
 * Sells the three bundles in two steps: a button starts the store purchase, and the goods follow
 * when the bundle's event calls its grant method. ListenForGrants has to run before such an event
 * fires for the pane to hear it. Both steps look at the bundle's stored flag, which the grant
 * sets, so a repeated grant adds nothing. Taps on single offers are passed on to the ShopItem they
 * belong to.
 */
#include "screens/ShopPane.h"

#include <climits>
#include <memory>
#include <string>

#include "battle/Notification.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"
#include "screens/UIManager.h"
#include "services/FerrowBridge.h"
#include "services/InAppPurchaseManager.h"

namespace {

constexpr const char* kOfferTag = "FirstItem";
constexpr int kDemonicKeys = 350;

void Toast(const std::string& message) {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->notification) ui->notification->ShowNotification(message);
}

void Buy(const std::string& product) {
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr || !bridge->iap) {
        eng::Debug::LogError("ShopPane: no purchase manager to buy " + product);
        return;
    }
    // The callback is left without listeners; the result of the purchase arrives through the
    // bundle's event.
    bridge->iap->BuyProduct(product, std::make_shared<eng::Callback<>>());
}

// "Coin Gained Forever" times `factor`, held at the int range rather than wrapping into a
// factor that would take coins away.
void MultiplyCoinGain(PlayerPersistentData& stored, int factor) {
    // Widened before multiplying, so the product itself cannot overflow: 1500000000 times 3 is
    // 4500000000, which is then stored as INT_MAX. Factors of several bundles compound: a stored 1
    // becomes 2 with the Lucky Bundle and 6 with the Ultimate Bundle on top.
    const long long product = static_cast<long long>(stored.CoinGainedForever()) * factor;
    stored.SetCoinGainedForever(product > INT_MAX ? INT_MAX : product < INT_MIN ? INT_MIN : static_cast<int>(product));
}

void SetText(const eng::Ref<eng::Text>& text, const char* value) {
    if (text) text->SetText(value);
}

}  // namespace

void ShopPane::ListenForGrants() {
    // A second set of listeners would answer a fresh grant with an "Owned" message right after
    // paying it.
    if (listening_) return;
    listening_ = true;
    const eng::Ref<ShopPane> self(this);
    if (luckyPackEvent) luckyPackEvent->AddListener(this, [self] { if (self) self->LuckyBundle(); });
    if (ultiMatePackEvent) ultiMatePackEvent->AddListener(this, [self] { if (self) self->UltimateBundle(); });
    if (demonticPackEvent) demonticPackEvent->AddListener(this, [self] { if (self) self->DemonicContract(); });
}

void ShopPane::OnEnable() {
    for (ShopItem* offer : gameObject().GetComponentsInChildren<ShopItem>()) offer->Set();
    Refresh();
}

void ShopPane::Refresh() {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored == nullptr) return;
    if (dungeonPack) dungeonPack->SetActive(stored->TimeLine() > 1);
    // The texts are written only for owned bundles; for the others the text already in place
    // stays.
    if (stored->LuckyBundle() != 0) SetText(bundlePurchaseTxt, "Purchased");
    if (stored->UltimateBundle() != 0) SetText(ultimatePurchaseTxt, "Purchased");
    if (stored->DemonicContract() != 0) SetText(contractPurchaseTxt, "Purchased");
}

bool ShopPane::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    // The tapped object may be a part of the offer, so the offer is looked up through its parents.
    // A tap outside any offer leaves _item null.
    _item = clicked.GetComponentInParent<ShopItem>();
    // The tag decides which part of an offer buys; a tap on an untagged part selects the offer and
    // does nothing more.
    if (_item && clicked.CompareTag(kOfferTag)) _item->OnClick_BonusCoin();
    return true;
}

void ShopPane::DownAction(eng::Transform& holding) {
    if (holding.gameObject().CompareTag(kOfferTag)) ScaleDown(holding);
}

void ShopPane::UpAction(eng::Transform& holding) {
    // Uses the same tag test as DownAction, so what was scaled down on the press is what gets
    // scaled up again.
    if (holding.gameObject().CompareTag(kOfferTag)) ScaleUp(holding);
}

void ShopPane::OnClick_PurchaseLuckyPack() {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    // Tested before the store is called, so the player is not asked to pay for a bundle already
    // owned.
    if (stored != nullptr && stored->LuckyBundle() != 0) {
        Toast("Owned");
        return;
    }
    Buy(InAppPurchaseManager::kLuckyBundle);
}

void ShopPane::OnClick_PurchaseUltimatePack() {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored != nullptr && stored->UltimateBundle() != 0) {
        Toast("Owned");
        return;
    }
    Buy(InAppPurchaseManager::kUltimateBundle);
}

void ShopPane::OnClick_PurchaseDemonicContract() {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored != nullptr && stored->DemonicContract() != 0) {
        Toast("Owned");
        return;
    }
    Buy(InAppPurchaseManager::kDemonicContract);
}

void ShopPane::LuckyBundle() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored == nullptr) return;
    // Tested again at the grant, since this method can be called without the button. Without it a
    // second grant would double the coin gain again, making it four times the first value.
    if (stored->LuckyBundle() != 0) {
        Toast("Owned");
        return;
    }
    eng::Debug::Log("in app");
    MultiplyCoinGain(*stored, 2);
    stored->SetCurrency(CurrencyType::Gem, eng::BigInteger(1000));
    // From here on both the button and a further grant stop at their "Owned" branch.
    stored->SetLuckyBundle(1);
    SetText(bundlePurchaseTxt, "Purchased");
}

void ShopPane::UltimateBundle() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored == nullptr) return;
    if (stored->UltimateBundle() != 0) {
        Toast("Owned");
        return;
    }
    eng::Debug::Log("in app");
    MultiplyCoinGain(*stored, 3);
    stored->SetCurrency(CurrencyType::Gem, eng::BigInteger(4500));
    SetText(ultimatePurchaseTxt, "Purchased");
    stored->SetUltimateBundle(1);
}

void ShopPane::DemonicContract() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored == nullptr) return;
    if (stored->DemonicContract() != 0) {
        Toast("Owned");
        return;
    }
    eng::Debug::Log("in app");
    // Stacks with the Ultimate Bundle's factor: a player with both has nine times the coin gain,
    // unless the int range cuts it short.
    MultiplyCoinGain(*stored, 3);
    stored->SetCurrency(CurrencyType::Gem, eng::BigInteger(4500));
    stored->SetKeyDungeon(0, kDemonicKeys);
    SetText(contractPurchaseTxt, "Purchased");
    stored->SetDemonicContract(1);
}
