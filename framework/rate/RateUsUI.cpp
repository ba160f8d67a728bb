/*
 * Runs the rating prompt: Init resets the buttons, a star press unlocks Rate, and Rate closes the
 * menu and may show a reward.
 */
#include "framework/rate/RateUsUI.h"

#include "framework/ui/UIController.h"
#include "game/VosselCore/RoutineUtility.h"

namespace VosselCore::CasualGame::RateUs {

void RateUsUI::Init() {
    if (close) close->gameObject().SetActive(false);
    if (rate) rate->SetInteractable(false);
    if (rewardObj) rewardObj->SetActive(getCoinRate);
    if (icon) icon->SetSprite(rewardData ? rewardData->Icon : eng::Ref<eng::Sprite>());
    // The delayed action holds its own reference to the button and does not capture the menu.
    eng::Ref<eng::Button> closeButton = close;
    StartRoutine(RoutineUtility::DelayAction(*this, [closeButton] {
        if (closeButton) closeButton->gameObject().SetActive(true);
    }, 2.f, /*isRealtime=*/true));
}

void RateUsUI::OnClick_Star(int chosen) {
    if (rate) rate->SetInteractable(true);
    star = chosen;
    // Stars above the choice are switched off too, so a lower second choice works: 2 lights
    // indices 0 to 2 and darkens 3 and up.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(star >= static_cast<int>(i));
}

void RateUsUI::Rate() {
    // Closing pops the top menu, so it must come before the reward is shown.
    OnClick_Close();
    if (getCoinRate) UI::UIController::instance()->ShowRewardUI(rewardData.Get());
}

}  // namespace VosselCore::CasualGame::RateUs
