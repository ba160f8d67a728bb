/*
 * Runs the daily calendar: at start it decides whether to open the menu, and on a press it claims
 * the next day. OpenWhenClaimable fills data, so it must have run before Init builds the cells
 * from that list. Days are claimed in sequence, the next being the stored claimed day plus 1, and
 * the profile's CanClaimDailyReward has to agree. The claim is written by a callback given to
 * ShowRewardUI, which then refreshes cells and buttons.
 */
#include "framework/daily/DailyRewardUI.h"

#include <climits>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/util/DateTimeOffset.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"
#include "framework/ui/UIController.h"

namespace VosselCore::CasualGame::DaiyReward {
namespace {

// The day after the last claimed one, past the int range for a stored INT_MAX: no day of a
// calendar is that day.
int64_t NextDay(int claimed) { return int64_t{claimed} + 1; }

}  // namespace

// --- a day ------------------------------------------------------------------------------------

void DailyRewardItem::Init(Data::GameAssetData* info) {
    info_ = info;
    dailyRewardData = dynamic_cast<DailyRewardData*>(info);
    UpdateUI();
}

UI::IUIItemContainer* DailyRewardItem::container() const { return container_.Get(); }
void DailyRewardItem::SetContainer(DailyRewardUI* menu) { container_ = menu; }

void DailyRewardItem::UpdateUI() {
    if (!dailyRewardData) return;
    const DailyRewardData& d = *dailyRewardData;
    PlayerProfile& profile = PlayerProfile::instance();
    if (dayTxt) dayTxt->SetText("Day " + std::to_string(d.day));
    const auto* amount = d.reward ? dynamic_cast<const Reward::IAmount*>(d.reward->rewardable.get()) : nullptr;
    if (rewardAmountTxt) {
        if (amount != nullptr) {
            rewardAmountTxt->SetText(std::to_string(amount->Amount()));
        } else {
            rewardAmountTxt->gameObject().SetActive(false);
        }
    }
    const int claimed = profile.OnlineRewardClaimedDay();
    // With day 2 claimed, only day 3 can be claimable: days 1 and 2 get the tick, and day 4 stays
    // blurred without one.
    const bool claimable = d.day == NextDay(claimed) && profile.CanClaimDailyReward();
    if (blur) blur->SetActive(!claimable);
    if (tick) tick->SetActive(claimed >= d.day);
    if (rewardIcon) rewardIcon->SetSprite(d.Icon);
}

// --- the calendar ------------------------------------------------------------------------------

void DailyRewardUI::Start() { StartRoutine(OpenWhenClaimable()); }

eng::Routine DailyRewardUI::OpenWhenClaimable() {
    data = Data::GameDataHolder::instance()->dailyRewards;
    // The list has to be in ascending day order, as the last entry stands for the end of the
    // calendar here and in RefreshButtons.
    if (data.empty() || !data.back()) co_return;
    PlayerProfile& profile = PlayerProfile::instance();
    if (!profile.CanClaimDailyReward()) {
        canClaim = false;
        co_return;
    }
    const int last = data.back()->day;
    const int c = profile.OnlineRewardClaimedDay();
    canClaim = last >= c;
    if (last < c) co_return;
    // Waiting a frame keeps the menu from being opened inside Start.
    co_await eng::NextFrame{};
    UI::UIController::instance()->ShowDailyRewardUI();
}

void DailyRewardUI::Init() {
    eng::Transform* parent = container ? container.Get() : &transform();
    for (const auto& day : data) {
        eng::GameObject* copy = eng::Instantiate(dailyRewardItemTemplate, parent);
        auto* cell = copy != nullptr ? copy->GetComponent<DailyRewardItem>() : nullptr;
        if (cell == nullptr) {
            eng::Debug::LogError("DailyRewardUI: the item template '" + dailyRewardItemTemplate.name +
                                 "' makes no DailyRewardItem");
            if (copy != nullptr) eng::Destroy(copy);
            // The remaining days use the same template, so the loop ends here; the buttons are
            // still refreshed.
            break;
        }
        cell->Init(day.Get());
        cell->SetContainer(this);
        items_.emplace_back(cell);
    }
    RefreshButtons();
}

void DailyRewardUI::RefreshButtons() {
    PlayerProfile& profile = PlayerProfile::instance();
    const bool open = profile.CanClaimDailyReward() && !data.empty() && data.back() &&
                      data.back()->day >= profile.OnlineRewardClaimedDay();
    if (claim) claim->SetInteractable(open);
    if (claimX2) claimX2->SetInteractable(open);
}

void DailyRewardUI::OnClick_Claim() {
    OnClick_Close();
    // canClaim was set at start and a claim does not change it, so the check inside the record is
    // what stops a second claim of a day.
    if (!canClaim) return;
    PlayerProfile& profile = PlayerProfile::instance();
    if (profile.OnlineRewardClaimedDay() == INT_MAX) return;  // no day comes after it
    const int d = profile.OnlineRewardClaimedDay() + 1;
    eng::Ref<DailyRewardData> entry;
    // Matched by day number, not by position: in a calendar of 7 days, a search for day 8 finds
    // nothing and the claim ends.
    for (const auto& day : data)
        if (day && day->day == d) {
            entry = day;
            break;
        }
    if (!entry) return;

    // Stored together with the grant: both or neither. It checks again when the grant comes
    // (a popup may wait), so that no day is claimed twice.
    eng::Ref<DailyRewardUI> self = this;
    UI::ClaimRecord record = [self, d] {
        PlayerProfile& p = PlayerProfile::instance();
        // If two records wait for day 3, the first stores 3, NextDay becomes 4 and the second
        // returns false without writing.
        if (NextDay(p.OnlineRewardClaimedDay()) != d || !p.CanClaimDailyReward()) return false;
        // Both values are stored before the redraw, because cells and buttons read their state
        // back from the profile.
        p.SetOnlineRewardClaimedDay(d);
        p.SetLastTimeClaimedDaily(eng::DateTimeOffset::Now());
        if (self) {
            for (const auto& item : self->items_)
                if (item) item->UpdateUI();
            self->RefreshButtons();
        }
        return true;
    };
    UI::UIController::instance()->ShowRewardUI(entry->reward.Get(), record);
    // The record may still be waiting at this point; if so, it redraws again once it has stored
    // the claim.
    for (const auto& item : items_)
        if (item) item->UpdateUI();
    RefreshButtons();
}

}  // namespace VosselCore::CasualGame::DaiyReward
