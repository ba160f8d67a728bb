#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/reward/RewardData.h"
#include "framework/ui/Interfaces.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::LuckySpin {

// The wheel: its segments carry the registry's spin rewards in order. Opening the menu resets it
// and draws the coming spin's angle; a spin turns it along `curve`, one physics step at a time,
// and then pays segment `rewardTakeIndex`, whatever the draw: only the extra turns and the
// offset inside the segment are random.
class LuckySpin : public eng::Behaviour, public UI::IUIItemContainer, public UI::IMono {
public:
    int rewardTakeIndex = 0;
    float timeSpin = 4.f;
    eng::AnimationCurve curve;  // progress over normalised time 0..1
    std::vector<eng::Ref<Reward::RewardData>> spinRewards;
    float finalAngle = 0.f;  // degrees; negative: clockwise

    [[nodiscard]] std::vector<UI::UIItemRef>& items() override { return items_; }
    void SetItems(std::vector<UI::UIItemRef> segments) { items_ = std::move(segments); }
    [[nodiscard]] eng::Component& mono() override { return *this; }

    // Fills the segments and draws the angle; leaves the wheel unprepared (logged) when the
    // segments and the rewards do not pair up.
    void Init();
    // Whether the last Init filled the wheel: a spin is only offered then.
    [[nodiscard]] bool prepared() const { return prepared_; }
    void StartSpin();
    [[nodiscard]] eng::Routine Spin();

    // What the last drawn angle was made of (for the run's transcript and tests).
    struct Draw {
        int turns = 0;
        int offset = 0;
    };
    [[nodiscard]] const Draw& lastDraw() const { return draw_; }

private:
    void ComputeFinalAngle(bool clockwise);

    std::vector<UI::UIItemRef> items_;
    bool prepared_ = false;
    Draw draw_;
};

// One segment of the wheel.
class LuckySpinItem : public eng::Behaviour, public UI::IUIItem {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> amountTxt;
    eng::Ref<eng::GameObject> tick;
    eng::Ref<Reward::RewardData> rewardInfo;

    [[nodiscard]] Data::GameAssetData* info() const override { return info_.Get(); }
    void Init(Data::GameAssetData* info) override;
    [[nodiscard]] UI::IUIItemContainer* container() const override { return nullptr; }
    void UpdateUI() override;
    // A segment cannot be chosen: throws, as the wheel alone picks.
    void OnItemSelected() override;
    [[nodiscard]] eng::Component& mono() override { return *this; }

private:
    eng::Ref<Data::GameAssetData> info_;
};

// The lucky spin's menu: one spin per opening.
class LuckySpinUI : public UI::MenuBase {
public:
    eng::Ref<LuckySpin> spin;
    eng::Ref<eng::Button> spinButton;

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::LuckySpin; }
    // Prepares the wheel; the Spin button takes a press only when it is prepared.
    void Init();
    void OnClick_Spin();
};

}  // namespace VosselCore::CasualGame::LuckySpin
