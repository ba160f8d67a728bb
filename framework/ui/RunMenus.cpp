/*
 * Continue on either menu returns to the main menu; a win then invokes resetLevel, after the menu
 * change.
 */
#include "framework/ui/RunMenus.h"

#include "framework/ui/UIController.h"

namespace VosselCore::CasualGame::UI {

void WinUI::OnClick_Continue() {
    UIController::instance()->ShowMainMenu();
    resetLevel.Invoke();
}

void LoseUI::OnClick_Continue() { UIController::instance()->ShowMainMenu(); }

}  // namespace VosselCore::CasualGame::UI
