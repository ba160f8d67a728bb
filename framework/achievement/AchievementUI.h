#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/achievement/AchievementData.h"
#include "framework/ui/Interfaces.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::Achievement {

class AchievementUI;

// One achievement: name, description, progress towards the next milestone as a bar and "P/t",
// its reward, and a claim button enabled while a milestone is claimable.
class AchievementItemUI : public eng::Behaviour, public UI::IUIItem {
public:
    eng::Ref<AchievementData> achieData;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> bgImg;
    eng::Ref<eng::Text> achieNameTxt;
    eng::Ref<eng::Text> achieDescriptionTxt;
    eng::Ref<eng::Text> progressTxt;
    eng::Ref<eng::Text> amountTxt;
    eng::Ref<eng::Image> progressBar;
    eng::Ref<eng::Button> claimButton;
    eng::Ref<Reward::RewardData> curReward;

    [[nodiscard]] Data::GameAssetData* info() const override { return info_.Get(); }
    void Init(Data::GameAssetData* info) override;
    [[nodiscard]] UI::IUIItemContainer* container() const override;
    void SetContainer(AchievementUI* menu);
    void UpdateUI() override;
    void OnItemSelected() override {}
    // Claims the next milestone, if one is claimable now: the milestone is recorded with the
    // reward's grant, in one store transaction.
    void OnClick_Claim();
    [[nodiscard]] eng::Component& mono() override { return *this; }

private:
    eng::Ref<Data::GameAssetData> info_;
    eng::Ref<AchievementUI> container_;
};

// The achievements menu: one cell per achievement of the registry. Its own close removes the
// cells; progress comes from the +1 hook (Test_UpdateAcchie) until the game reports real progress.
class AchievementUI : public UI::MenuBase, public UI::IUIItemContainer {
public:
    eng::TemplateRef itemTemplate;
    eng::Ref<eng::Transform> container;

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::Achievement; }
    [[nodiscard]] std::vector<UI::UIItemRef>& items() override { return items_; }
    void Init();
    void Open() { Init(); }
    void OnClick_Close() override;
    // Adds 1 to the achievement's progress; open cells are not refreshed.
    void Test_UpdateAcchie(eAchievementID id);

private:
    std::vector<UI::UIItemRef> items_;
};

}  // namespace VosselCore::CasualGame::Achievement
