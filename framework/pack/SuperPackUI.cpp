/*
 * Shows the super pack offer, starts its purchase and grants its contents. A buy press hands the
 * services facade an event, and raising that event runs BuySuccess, which pays the rewards and
 * then calls Init to redraw the menu. The bought flag in the player profile governs all three
 * steps: it disables the button, stops a new purchase and stops a second grant.
 */
#include "framework/pack/SuperPackUI.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "framework/data/GameDataHolder.h"
#include "framework/reward/Inventory.h"
#include "framework/save/PlayerProfile.h"
#include "framework/ui/NoticeController.h"
#include "framework/ui/UIController.h"
#include "services/FerrowBridge.h"

namespace VosselCore::CasualGame::Pack {

void SuperPackUI::Init() {
    packReward = Data::GameDataHolder::instance()->superPack;
    if (packName) packName->SetText(packReward ? packReward->name : std::string());
    if (packIcon) packIcon->SetSprite(packReward ? packReward->Icon : eng::Ref<eng::Sprite>());
    const bool bought = PlayerProfile::instance().IsBuySuperPack();
    if (buyBtn) {
        if (bought) {
            if (auto* caption = buyBtn->GetComponentInChildren<eng::Text>()) caption->SetText("Already Bought");
        }
        // The facade is looked for only when the pack could otherwise be bought, so the warning is
        // not logged for a pack already owned or absent.
        bool canBuy = !bought && packReward;
        if (canBuy && FerrowBridge::Instance() == nullptr) {
            eng::Debug::LogWarning("SuperPackUI: no services facade in the scene, so nothing can be bought");
            canBuy = false;
        }
        buyBtn->SetInteractable(canBuy);
    }
}

void SuperPackUI::OnClick_Buy() {
    if (PlayerProfile::instance().IsBuySuperPack()) return;
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr) {
        eng::Debug::LogWarning("SuperPackUI: no services facade in the scene, so nothing can be bought");
        return;
    }
    // Each press makes a new event with a single listener. Adding to the old event instead would
    // run BuySuccess once for every press so far. The listener is added before the hand-over, so a
    // purchase that completes inside the call still finds it.
    purchaseCompleted_ = std::make_shared<eng::Callback<>>();
    purchaseCompleted_->AddListener(this, [this] { BuySuccess(); });
    bridge->PurchaseIAP(kProductId, purchaseCompleted_);
}

void SuperPackUI::BuySuccess() {
    PlayerProfile& profile = PlayerProfile::instance();
    // Tested again here because several events can be outstanding, one per press, and each may
    // report success.
    if (profile.IsBuySuperPack()) {
        eng::Debug::LogWarning("SuperPackUI: the super pack is bought already; nothing more is granted");
        return;
    }
    if (!packReward) packReward = Data::GameDataHolder::instance()->superPack;
    // Closed first: closing pops the top of the stack, which must be this menu.
    UI::UIController* ui = UI::UIController::instance();
    // When another menu is on top, this one stays open and the grant goes ahead all the same.
    if (ui->GetCurrentMenu() == this) OnClick_Close();

    std::string contents;
    {
        // Each reward granted here, not through popups: a popup shown over another replaces its
        // reward, so all but the last would be lost.
        eng::PrefsTransaction purchase;
        if (packReward) {
            for (const auto& reward : packReward->rewards) {
                if (!reward) continue;
                Inventory::ClaimReward(reward.Get());
                if (!contents.empty()) contents += ", ";
                contents += reward->Name;
            }
        }
        // Committed together with the rewards: a flag stored alone would lose them, and rewards
        // stored alone could be granted again.
        profile.SetIsBuySuperPack(true);
        purchase.Commit();
    }
    // Runs after the commit, so it reads the new flag and turns the button to its bought state.
    Init();
    UI::NoticeController::instance()->Notice(contents.empty() ? "Super pack bought" : "Super pack: " + contents);
}

}  // namespace VosselCore::CasualGame::Pack
