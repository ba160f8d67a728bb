#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/reward/RewardData.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::RateUs {

// The rating prompt: choose stars, then Rate; rating pays `rewardData` when `getCoinRate`. The
// close button appears after 2 s of real time; Rate takes a press once a star is chosen.
class RateUsUI : public UI::MenuBase {
public:
    eng::Ref<Reward::RewardData> rewardData;
    eng::Ref<eng::GameObject> rewardObj;
    std::vector<eng::Ref<eng::GameObject>> stars;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Button> close;
    eng::Ref<eng::Button> rate;
    bool getCoinRate = false;
    int star = 0;

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::RateUs; }
    void Init();
    // Star k lights the first k + 1 stars.
    void OnClick_Star(int chosen);
    void Rate();
};

}  // namespace VosselCore::CasualGame::RateUs
