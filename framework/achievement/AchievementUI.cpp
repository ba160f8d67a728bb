/*
 * Draws the achievements menu and turns a press on a cell into a claim. The menu's Init makes a
 * cell from the template for each non-null registry entry, and a cell reads its state afresh from
 * AchievementController and PlayerProfile whenever UpdateUI runs. A claim goes through
 * UIController::ShowRewardUI with a record callback that writes the claim to the profile and
 * returns whether it did. The callback may run later than the press, so it repeats the checks.
 */
#include "framework/achievement/AchievementUI.h"

#include "engine/core/Log.h"
#include "framework/achievement/AchievementController.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"
#include "framework/ui/UIController.h"

namespace VosselCore::CasualGame::Achievement {

// --- a cell ------------------------------------------------------------------------------------

void AchievementItemUI::Init(Data::GameAssetData* info) {
    info_ = info;
    // An asset of another type leaves achieData null, and UpdateUI and OnClick_Claim then return
    // at once.
    achieData = dynamic_cast<AchievementData*>(info);
    UpdateUI();
}

UI::IUIItemContainer* AchievementItemUI::container() const { return container_.Get(); }
void AchievementItemUI::SetContainer(AchievementUI* menu) { container_ = menu; }

void AchievementItemUI::UpdateUI() {
    if (!achieData) return;
    AchievementController& controller = AchievementController::instance();
    const int id = achieData->ID();
    if (achieNameTxt) achieNameTxt->SetText(achieData->Name);
    if (achieDescriptionTxt) achieDescriptionTxt->SetText(achieData->Description);
    const int P = PlayerProfile::instance().GetAchievementProgress(id);
    auto caption = [this]() -> eng::Text* { return claimButton ? claimButton->GetComponentInChildren<eng::Text>() : nullptr; };

    // Completed is handled first: canClaim is false here too, and the code below would go on to
    // ask for a next milestone that may not exist.
    if (controller.isCompleted(id)) {
        if (progressBar) progressBar->SetFillAmount(1.f);
        if (progressTxt) progressTxt->SetText("Completed");
        if (eng::Text* t = caption()) t->SetText("Done");
        if (claimButton) claimButton->SetInteractable(false);
        return;
    }
    std::optional<Milestone> next;
    const bool claimable = controller.canClaim(id);
    if (claimable) {
        next = controller.GetNextCanClaim(id);
    } else {
        next = controller.GetNextCannotClaim(id);
        // A pending milestone without a reward stops here, with only the name and description
        // written; bar, count and button keep what they showed.
        if (!next || !next->reward) return;
    }
    if (!next) return;
    // The casts keep the fraction: 3 of 10 gives 0.3, where int division would give 0. Progress
    // can exceed a claimable threshold, so 12 of 10 passes 1.2 and the text reads 12/10.
    if (progressBar) progressBar->SetFillAmount(static_cast<float>(P) / static_cast<float>(next->threshold));
    if (claimButton) claimButton->SetInteractable(claimable);
    if (progressTxt) progressTxt->SetText(std::to_string(P) + "/" + std::to_string(next->threshold));
    if (!next->reward) return;
    if (const auto* item = dynamic_cast<const Reward::ItemWallet*>(next->reward->rewardable.get())) {
        if (amountTxt) amountTxt->SetText("x" + std::to_string(item->Amount()));
        if (icon && item->item()) icon->SetSprite(item->item()->Icon);
    } else if (amountTxt) {
        amountTxt->SetText("x1");
    }
}

void AchievementItemUI::OnClick_Claim() {
    if (!achieData) return;
    const int id = achieData->ID();
    AchievementController& controller = AchievementController::instance();
    // Checked again at the press: a cell drawn before the last claim would otherwise answer
    // the last milestone, reached or not.
    if (!controller.canClaim(id)) {
        UpdateUI();
        return;
    }
    std::optional<Milestone> next = controller.GetNextCanClaim(id);
    if (!next || !next->reward) return;
    // The index at the press identifies this claim. If two records are made at index 0 and the
    // first moves it, the second sees a different index and returns false, so one milestone is not
    // recorded twice.
    const int claimedBefore = PlayerProfile::instance().GetLastAchievementClaimed(id);
    eng::Ref<AchievementItemUI> self = this;
    UI::ClaimRecord record = [self, id, claimedBefore] {
        PlayerProfile& profile = PlayerProfile::instance();
        if (profile.GetLastAchievementClaimed(id) != claimedBefore || !AchievementController::instance().canClaim(id)) {
            return false;
        }
        profile.ClaimAchievement(id);
        // The cell may be gone by now; the claim needs only the captured id and index, so just the
        // redraw depends on it.
        if (self) self->UpdateUI();
        return true;
    };
    UI::UIController::instance()->ShowRewardUI(next->reward.Get(), record);
    UpdateUI();
}

// --- the menu ----------------------------------------------------------------------------------

void AchievementUI::Init() {
    eng::Transform* parent = container ? container.Get() : &transform();
    for (const auto& a : Data::GameDataHolder::instance()->achies) {
        if (!a) continue;
        eng::GameObject* copy = eng::Instantiate(itemTemplate, parent);
        auto* cell = copy != nullptr ? copy->GetComponent<AchievementItemUI>() : nullptr;
        if (cell == nullptr) {
            eng::Debug::LogError("AchievementUI: the item template '" + itemTemplate.name + "' makes no AchievementItemUI");
            if (copy != nullptr) eng::Destroy(copy);
            return;
        }
        cell->Init(a.Get());
        cell->SetContainer(this);
        // Cells are appended, so OnClick_Close has to clear the list before the menu is opened
        // again.
        items_.emplace_back(cell);
    }
}

void AchievementUI::OnClick_Close() {
    MenuBase::OnClick_Close();
    // Comparing before the decrement keeps the unsigned index in range: three cells are visited as
    // 2, 1, 0, an empty list not at all.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i]) eng::Destroy(&items_[i]->monoGameObject());
    items_.clear();
}

void AchievementUI::Test_UpdateAcchie(eAchievementID id) { AchievementController::instance().UpdateAchie(id, 1); }

}  // namespace VosselCore::CasualGame::Achievement
