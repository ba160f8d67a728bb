/*
 * Takes a token reward from display to payout. Init copies the wallet and resets the display; a
 * press or a completed ad goes through StartClaim, which plays the burst and leaves Claim to its
 * first-particle event. claimStarted_ stops a second start while the burst is in flight, and
 * GrantOnce stops a second payout.
 */
#include "framework/reward/TokenClaimPopup.h"

#include <climits>

#include "engine/core/Log.h"
#include "framework/reward/Inventory.h"
#include "framework/save/PlayerProfile.h"
#include "framework/ui/CoinView.h"
#include "services/FerrowBridge.h"

namespace VosselCore::CasualGame::Reward {

void TokenClaimPopup::Init(RewardData* reward) {
    if (reward == nullptr) return;
    RewardUI::Init(reward);
    claimStarted_ = false;
    if (auto* wallet = dynamic_cast<TokenWallet*>(reward->rewardable.get())) {
        tokenWalletData = std::make_shared<TokenWallet>(*wallet);
    } else {
        eng::Debug::LogError("Rewardable is not TokenWallet but using VosselCore.CasualGame.Reward.TokenClaimPopup to show");
    }
    for (const auto& e : effects)
        if (e) e->SetActive(false);
    if (x5Button) {
        bool offer = reward->CanWatchReward;
        if (offer && FerrowBridge::Instance() == nullptr) {
            eng::Debug::LogWarning("TokenClaimPopup: no services facade in the scene, so no x5 for an ad");
            offer = false;
        }
        x5Button->gameObject().SetActive(offer);
    }
    // The popup can be initialised many times, and a listener added each time would run Claim
    // several times per burst.
    if (coinEffect && !claimRegistered_) {
        claimRegistered_ = true;
        coinEffect->onFirstParticleFinished.AddListener(this, [this] { Claim(); });
    }
    UpdateUI();
}

void TokenClaimPopup::UpdateUI() {
    if (!tokenWalletData) return;
    if (icon) icon->SetSprite(rewardData ? rewardData->Icon : eng::Ref<eng::Sprite>());
    if (coinEffect) {
        coinEffect->Clear();
        coinEffect->Stop();
    }
    if (amount) amount->SetText(std::to_string(tokenWalletData->Amount()));
    if (coinView) coinView->UpdateCoinWithoutEffect(PlayerProfile::instance().Coin());
    for (const auto& e : effects)
        if (e) e->SetActive(true);
}

void TokenClaimPopup::StartClaim() {
    claimStarted_ = true;
    if (!coinEffect) {
        Claim();
        return;
    }
    coinEffect->Play();
    // Under the popup's parent the burst stays visible while the popup's content hides.
    coinEffect->transform().SetParent(transform().parent());
}

void TokenClaimPopup::OnClick_ClaimReward() {
    if (claimStarted_) return;  // one grant per display, however often it is pressed
    StartClaim();
}

void TokenClaimPopup::Claim() {
    eng::Debug::Log("claim");
    // Local copies keep the grant on this display's wallet and reward even if the record or payout
    // led to a new Init.
    std::shared_ptr<TokenWallet> wallet = tokenWalletData;
    eng::Ref<RewardData> reward = rewardData;
    GrantOnce([&] {
        // tokenWalletData outlives an Init whose reward holds no TokenWallet, so the reward's own
        // type decides what is paid.
        if (wallet && reward && dynamic_cast<TokenWallet*>(reward->rewardable.get()) != nullptr) {
            Inventory::ClaimRewardable(wallet.get());
        } else {
            Inventory::ClaimReward(reward.Get());
        }
    });
}

void TokenClaimPopup::OnClick_ClaimX5() {
    if (claimStarted_) {
        eng::Debug::Log("TokenClaimPopup: this reward is being claimed already");
        return;
    }
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr) {
        eng::Debug::LogWarning("TokenClaimPopup: no services facade in the scene, so no ad");
        return;
    }
    // Captured by value: an ad requested in display 3 and finished in display 4 finds the numbers
    // unequal.
    const int display = this->display();
    x5Completed_ = std::make_shared<eng::Callback<>>();
    x5Completed_->AddListener(this, [this, display] {
        // An ad that ends after this display was claimed, or after the popup moved on to another
        // reward, pays nothing more.
        if (display != this->display() || claimStarted_) return;
        if (tokenWalletData) {
            // Multiplied in 64 bits: 500,000,000 gives 2,500,000,000, which is cut to INT_MAX
            // instead of overflowing int.
            const long long five = 5LL * tokenWalletData->Amount();
            tokenWalletData->SetAmount(static_cast<int>(five > INT_MAX ? INT_MAX : (five < INT_MIN ? INT_MIN : five)));
            if (amount) amount->SetText(std::to_string(tokenWalletData->Amount()));
        }
        StartClaim();
    });
    bridge->ShowRewarded(x5Completed_, nullptr);
}

void TokenClaimPopup::OnEvent_UpdateCoin() { UI::CoinView::UpdateAllCoinView(); }

void TokenClaimPopup::OnEvent_ResetEffect() {
    if (!coinEffect) return;
    // StartClaim moved the burst out of the popup; this puts it back for the next display.
    if (pane) coinEffect->transform().SetParent(pane.Get());
    coinEffect->Clear();
}

}  // namespace VosselCore::CasualGame::Reward
