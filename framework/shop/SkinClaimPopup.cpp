/*
 * Shows a skin reward and grants it when the claim button is pressed. Init hands the reward to
 * RewardUI, looks for the skin inside its wallet and then draws; a reward of another kind is
 * logged as an error but still drawn. Drawing hides the shop's model preview, and the claim press
 * brings it back.
 */
#include "framework/shop/SkinClaimPopup.h"

#include "engine/core/Log.h"
#include "framework/reward/Inventory.h"
#include "framework/ui/UIController.h"

namespace VosselCore::CasualGame::Shop {

void SkinClaimPopup::Init(Reward::RewardData* reward) {
    RewardUI::Init(reward);
    if (reward != nullptr) {
        if (auto* wallet = dynamic_cast<Reward::ItemWallet*>(reward->rewardable.get())) {
            if (auto* skin = dynamic_cast<SkinData*>(wallet->item().Get())) {
                skinData = skin;
            } else {
                eng::Debug::LogError("Rewardable.item is not SkinData but using VosselCore.CasualGame.Shop.SkinClaimPopup to show");
            }
        } else {
            eng::Debug::LogError("Rewardable is not item wallet");
        }
    }
    // Effects are switched off here and on again in UpdateUI, so one left active by an earlier
    // showing is restarted.
    for (const auto& e : effects)
        if (e) e->SetActive(false);
    UpdateUI();
}

void SkinClaimPopup::UpdateUI() {
    // Without a reward the icon and name are emptied, so that nothing of an earlier reward stays
    // visible.
    if (icon) icon->SetSprite(rewardData ? rewardData->Icon : eng::Ref<eng::Sprite>());
    if (skinName) skinName->SetText(rewardData ? rewardData->Name : std::string());
    for (const auto& e : effects)
        if (e) e->SetActive(true);
    ShowModelPreview(false);
}

void SkinClaimPopup::OnClick_ClaimReward() {
    Claim();
    OnClick_Close();
    ShowModelPreview(true);
}

void SkinClaimPopup::Claim() {
    eng::Ref<Reward::RewardData> reward = rewardData;
    GrantOnce([&] { Inventory::ClaimReward(reward.Get()); });
}

void SkinClaimPopup::ShowModelPreview(bool show) {
    // Only while the shop is open: its content is what stands for it on screen (the menu's own
    // object stays active so that its delayed hide can run).
    UI::MenuBase* shop = UI::UIController::instance()->GetMenu(UI::eMenuName::Shop);
    if (shop == nullptr || !modelPreview) return;
    // A shop menu without separate content is judged by its own object.
    const eng::GameObject& shown = shop->screenContent ? *shop->screenContent : shop->gameObject();
    if (!shown.activeInHierarchy()) return;
    modelPreview->gameObject().SetActive(show);
}

}  // namespace VosselCore::CasualGame::Shop
