#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/daily/DailyRewardData.h"
#include "framework/ui/Interfaces.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::DaiyReward {

class DailyRewardUI;

// One day of the calendar: "Day n", its amount, dimmed unless it is the one claimable day,
// ticked once claimed.
class DailyRewardItem : public eng::Behaviour, public UI::IUIItem {
public:
    eng::Ref<DailyRewardData> dailyRewardData;
    eng::Ref<eng::Text> dayTxt;
    eng::Ref<eng::Text> rewardAmountTxt;
    eng::Ref<eng::Image> rewardIcon;
    eng::Ref<eng::GameObject> blur;
    eng::Ref<eng::GameObject> tick;

    [[nodiscard]] Data::GameAssetData* info() const override { return info_.Get(); }
    void Init(Data::GameAssetData* info) override;
    [[nodiscard]] UI::IUIItemContainer* container() const override;
    void SetContainer(DailyRewardUI* menu);
    void UpdateUI() override;
    void OnItemSelected() override {}
    [[nodiscard]] eng::Component& mono() override { return *this; }

private:
    eng::Ref<Data::GameAssetData> info_;
    eng::Ref<DailyRewardUI> container_;
};

// The login calendar. When the scene starts and a claim is possible, it opens by itself one
// frame later; a claim pays the next day in order, at most once per local calendar day. The
// day and the time of the claim are stored with the reward's grant, in one store transaction:
// a claim is either wholly made or not at all.
class DailyRewardUI : public UI::MenuBase, public UI::IUIItemContainer {
public:
    std::vector<eng::Ref<DailyRewardData>> data;
    eng::TemplateRef dailyRewardItemTemplate;
    eng::Ref<eng::Transform> container;
    eng::Ref<eng::Button> claim;
    eng::Ref<eng::Button> claimX2;
    bool canClaim = false;

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::DailyReward; }
    [[nodiscard]] std::vector<UI::UIItemRef>& items() override { return items_; }
    // Adds a full set of day cells (cells already there stay) and refreshes the buttons.
    void Init();
    void OnClick_Claim();

protected:
    // The registry is set: decides whether today's claim is open, and opens the menu if so.
    void Start() override;

private:
    [[nodiscard]] eng::Routine OpenWhenClaimable();
    void RefreshButtons();

    std::vector<UI::UIItemRef> items_;
};

}  // namespace VosselCore::CasualGame::DaiyReward
