/*
 * Builds the shop's list of skins and handles the presses on its cells. Pressing the skin tab runs
 * ShopSkin::Init, which drops the old cells and makes new ones from the registry. A cell stores no
 * ownership, ads count or equipped state of its own: UpdateUI reads them from the shared
 * PlayerProfile, so a handler changes the profile first and redraws afterwards. Colours leave
 * through two event assets, one for the player's model and one for the preview.
 */
#include "framework/shop/ShopUI.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "framework/data/GameDataHolder.h"
#include "framework/reward/RewardData.h"
#include "framework/save/PlayerProfile.h"
#include "framework/ui/NoticeController.h"
#include "framework/ui/UIController.h"
#include "game/VosselCore/RoutineUtility.h"

namespace VosselCore::CasualGame::Shop {

void ShopUI::OnClick_ShopSkin() {
    if (shopSkin) shopSkin->Init();
}

// --- the list ----------------------------------------------------------------------------------

void ShopSkin::Clear() {
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i]) eng::Destroy(&items_[i]->monoGameObject());
    items_.clear();
}

// Starts with Clear, since a second press on the tab would otherwise add a second set of cells
// below the first.
void ShopSkin::Init() {
    Clear();
    eng::Transform* parent = itemContainer ? itemContainer.Get() : &transform();
    for (const auto& skin : Data::GameDataHolder::instance()->skins) {
        if (!skin || skin->IsBanned) continue;
        eng::GameObject* copy = eng::Instantiate(itemTemplate, parent);
        auto* cell = copy != nullptr ? copy->GetComponent<ShopSkin_Item>() : nullptr;
        // A template without the cell component would fail for each skin in turn, so the first
        // failure ends the loop with one error line, and the useless copy is destroyed rather than
        // left under the parent.
        if (cell == nullptr) {
            eng::Debug::LogError("ShopSkin: the item template '" + itemTemplate.name + "' makes no ShopSkin_Item");
            if (copy != nullptr) eng::Destroy(copy);
            return;
        }
        cell->Init(skin.Get());
        items_.emplace_back(cell);
        // The cell needs its list to redraw the other cells when it is selected; the UpdateUI run
        // by Init does not use it.
        cell->SetContainer(this);
    }
}

// Runs from inside a cell's OnItemSelected, so it redraws the cells in place: rebuilding the list
// here would destroy the cell whose handler is still running.
void ShopSkin::UpdateAllItemUI() {
    for (const auto& item : items_)
        if (item) item->UpdateUI();
}

void ShopSkin::OnDisable() { Clear(); }

// --- a cell ------------------------------------------------------------------------------------

void ShopSkin_Item::Init(Data::GameAssetData* info) {
    info_ = info;
    // The cast gives null for an asset that is not a skin, and the handlers below then return
    // without doing anything.
    skinInfo = dynamic_cast<SkinData*>(info);
    UpdateUI();
}

void ShopSkin_Item::UpdateUI() {
    if (!info_ && !skinInfo) return;
    if (!skinInfo) return;  // another kind of asset has no price or ads to show
    PlayerProfile& profile = PlayerProfile::instance();
    const SkinData& skin = *skinInfo;
    if (icon) icon->SetSprite(skin.Icon);
    if (itemNameTxt) itemNameTxt->SetText(skin.Name);
    if (itemDescriptionTxt) itemDescriptionTxt->SetText(skin.Description);
    if (itemCoinPriceTxt) itemCoinPriceTxt->SetText(std::to_string(skin.coinPrice));
    if (itemAdsTxt) itemAdsTxt->SetText(std::to_string(profile.GetSkinAdsCount(skin.ID())) + "/" + std::to_string(skin.totalAds));
    const bool owned = profile.CheckSkinObtain(skin.ID());
    if (buyBtn) buyBtn->SetActive(!owned);
    if (adsBtn) adsBtn->SetActive(!owned);
    if (equippedGO) equippedGO->SetActive(profile.CheckSkinEquipped(skin.ID()));
}

void ShopSkin_Item::RaiseColour(const eng::Ref<ChangeSkinEvent>& event) const {
    if (event && skinInfo) event->Raise(skinInfo->SkinColor());
}

void ShopSkin_Item::Start() {
    // Only the cell of the equipped skin goes on, so the other cells cannot send their own colours
    // over it.
    if (!skinInfo || !PlayerProfile::instance().CheckSkinEquipped(skinInfo->ID())) return;
    StartRoutine(RoutineUtility::JumpFrame(*this, [this] {
        RaiseColour(changeSkinEvent);
        RaiseColour(preivewChangeSkinEvent);
    }, 1));
}

void ShopSkin_Item::OnItemSelected() {
    if (!skinInfo) return;
    eng::Debug::Log("select skin item: " + skinInfo->Name);
    PlayerProfile& profile = PlayerProfile::instance();
    if (profile.CheckSkinObtain(skinInfo->ID())) {
        profile.EquipSkin(skinInfo->ID());
        RaiseColour(changeSkinEvent);
    }
    // The whole list is redrawn, because equipping this skin must also take the mark off the cell
    // that had it before.
    if (container_) container_->UpdateAllItemUI();
    RaiseColour(preivewChangeSkinEvent);
}

void ShopSkin_Item::OnClick_Buy() {
    if (!skinInfo) return;
    PlayerProfile& profile = PlayerProfile::instance();
    if (profile.CheckSkinObtain(skinInfo->ID())) return;  // a press left over from before the buy
    // A balance equal to the price is enough: 100 coins buy a skin at 100 and leave 0.
    if (profile.Coin() < skinInfo->coinPrice) {
        UI::NoticeController::instance()->Notice("Not enough coin");
        return;
    }
    {
        // Paid and owned together: a crash between the two can neither give the skin away nor
        // take the coins for nothing.
        eng::PrefsTransaction buy;
        profile.GainSkin(skinInfo->ID());
        profile.AddCoin(-static_cast<int64_t>(skinInfo->coinPrice));
        buy.Commit();
    }
    Claim();
    UpdateUI();
}

void ShopSkin_Item::OnClick_Ads() {
    if (!skinInfo) return;
    eng::Debug::Log("watch ads to get skin item: " + skinInfo->Name);
    PlayerProfile& profile = PlayerProfile::instance();
    {
        eng::PrefsTransaction watched;
        profile.WatchAdsForSkin(skinInfo->ID());
        // The count is read after the ad has been added, so with totalAds 3 the third press reads
        // 3 and gains the skin in the same transaction.
        if (profile.GetSkinAdsCount(skinInfo->ID()) >= skinInfo->totalAds) profile.GainSkin(skinInfo->ID());
        watched.Commit();
    }
    UpdateUI();
}

void ShopSkin_Item::Claim() {
    if (!skinInfo) return;
    auto* reward = eng::CreateAsset<Reward::RewardData>();
    // The skin goes into an ItemWallet because SkinClaimPopup looks for that type to find the skin
    // again.
    reward->Setup(skinInfo->Name, skinInfo->Description, skinInfo->Icon,
                  std::make_shared<Reward::ItemWallet>(eng::Ref<Data::CollectibleData>(skinInfo.Get()), 1), false);
    UI::UIController::instance()->ShowRewardUI(reward);
}

void ShopSkin_Item::OnClick_Claim() {
    Claim();
    UpdateUI();
}

}  // namespace VosselCore::CasualGame::Shop
