#pragma once
#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/reward/RewardUI.h"

namespace VosselCore::CasualGame::Reward {

// The popup of a currency reward: its icon and amount, Claim, and (when the reward allows it)
// x5 for a rewarded ad. Claim plays the coin burst; the grant follows when its first particle
// lands. The popup shows and grants a copy of the reward's wallet, so the x5 multiplies the
// copy and the shared reward asset keeps its amount.
class TokenClaimPopup : public RewardUI {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> amount;
    eng::Ref<eng::Button> claimButton;
    eng::Ref<eng::Button> x5Button;
    std::vector<eng::Ref<eng::GameObject>> effects;
    eng::Ref<eng::ParticleSystem> coinEffect;
    eng::Ref<eng::Transform> pane;  // where the burst returns to
    std::shared_ptr<TokenWallet> tokenWalletData;  // the copy on show

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::TokenClaimPopup; }
    void Init(RewardData* reward) override;
    void UpdateUI() override;
    void OnClick_ClaimReward() override;
    // Grants the wallet on show (through the burst's first-particle event).
    void Claim() override;
    // Asks the services facade for a rewarded ad; when it completes, the amount becomes five
    // times the one shown and the burst plays. Nothing without a facade (logged).
    void OnClick_ClaimX5();
    void OnEvent_UpdateCoin();
    void OnEvent_ResetEffect();

    // The completion event handed to the facade by the last x5 press (null before any). Tests
    // raise it to stand for a watched ad.
    [[nodiscard]] const std::shared_ptr<eng::Callback<>>& x5AdCompleted() const { return x5Completed_; }

private:
    // Plays the burst, or grants at once without one.
    void StartClaim();

    bool claimStarted_ = false;  // Claim or a completed x5 has begun this display's grant
    bool claimRegistered_ = false;
    std::shared_ptr<eng::Callback<>> x5Completed_;
};

}  // namespace VosselCore::CasualGame::Reward
