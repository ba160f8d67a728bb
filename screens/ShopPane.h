#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/GridEventItem.h"
#include "screens/ShopItem.h"
#include "services/IAPEvent.h"

// The shop screen: the offers (ShopItem, tapped through this grid) and the three bundles, each
// a one-time purchase with real money that multiplies "Coin Gained Forever" and gives gems (the
// Demonic Contract also 350 keys of dungeon 0). The bundle grants arrive through their events,
// which the pane hears for as long as "Main" stands (the scene builder calls ListenForGrants),
// so a purchase that completes while the shop is closed is not lost.
class ShopPane : public GridEventItem {
public:
    eng::Ref<eng::GameObject> dungeonPack;  // the Demonic Contract's panel: from timeline 2 on
    eng::Ref<eng::Text> bundlePurchaseTxt, ultimatePurchaseTxt, contractPurchaseTxt;
    eng::Ref<IAPEvent> luckyPackEvent, ultiMatePackEvent, demonticPackEvent;
    eng::Ref<ShopItem> _item;  // the offer last clicked

    void LoadItems() override {}

    // The bundle buttons. An owned bundle's button says so and starts no purchase.
    void OnClick_PurchaseLuckyPack();
    void OnClick_PurchaseUltimatePack();
    void OnClick_PurchaseDemonicContract();
    // The bundle grants; a grant for an owned bundle only says "Owned".
    void LuckyBundle();
    void UltimateBundle();
    void DemonicContract();
    // Starts hearing the three bundle events. Once per pane.
    void ListenForGrants();

protected:
    // Each time the shop opens: every offer and the bundles' texts follow the stored state.
    void OnEnable() override;
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;
    void UpAction(eng::Transform& holding) override;
    void DownAction(eng::Transform& holding) override;

private:
    void Refresh();
    bool listening_ = false;
};
