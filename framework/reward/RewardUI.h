#pragma once
#include "framework/reward/RewardData.h"
#include "framework/ui/MenuBase.h"
#include "framework/ui/UIController.h"

namespace VosselCore::CasualGame::Reward {

// A popup that shows a reward before granting it. Each display (each Init) grants at most once,
// whatever the player presses, together with the claim's own record when the dispatcher gave
// one (UI::ClaimRecord), in one store transaction.
class RewardUI : public UI::MenuBase {
public:
    eng::Ref<RewardData> rewardData;

    // The base keeps the reward and starts a new display.
    virtual void Init(RewardData* reward);
    virtual void UpdateUI() = 0;
    virtual void OnClick_ClaimReward() = 0;
    virtual void Claim() = 0;

    // Set by the dispatcher right after Init; a new display drops the last one's record.
    void SetClaimRecord(UI::ClaimRecord record) { record_ = std::move(record); }
    // This display has granted its reward (or refused to, its record no longer holding).
    [[nodiscard]] bool granted() const { return granted_; }

protected:
    // Grants `what` with the record, once per display; false when it had been done already or
    // the record refused.
    bool GrantOnce(const std::function<void()>& what);
    [[nodiscard]] int display() const { return display_; }

private:
    UI::ClaimRecord record_;
    bool granted_ = false;
    int display_ = 0;
};

}  // namespace VosselCore::CasualGame::Reward
