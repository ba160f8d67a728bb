#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/reward/RewardUI.h"
#include "framework/shop/SkinData.h"

namespace VosselCore::CasualGame::Shop {

// The popup of a skin reward. While it shows, the shop's model preview is hidden (only when the
// shop is open), and shown again after the claim.
class SkinClaimPopup : public Reward::RewardUI {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> skinName;
    eng::Ref<eng::Button> claimButton;
    std::vector<eng::Ref<eng::GameObject>> effects;
    // The game's model of the player, used as the shop's preview (set by the game's builder).
    eng::Ref<eng::Component> modelPreview;
    eng::Ref<SkinData> skinData;

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::SkinClaimPopup; }
    void Init(Reward::RewardData* reward) override;
    void UpdateUI() override;
    // Grants, closes the popup, shows the preview again.
    void OnClick_ClaimReward() override;
    void Claim() override;

private:
    void ShowModelPreview(bool show);
};

}  // namespace VosselCore::CasualGame::Shop
