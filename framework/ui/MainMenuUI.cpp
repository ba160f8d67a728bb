/*
 * Sends the notice button's click to the scene's NoticeController, which may drop it.
 */
#include "framework/ui/MainMenuUI.h"

#include "framework/ui/NoticeController.h"

namespace VosselCore::CasualGame::UI {

void MainMenuUI::OnClick_Notice() { NoticeController::instance()->Notice("nothing"); }

}  // namespace VosselCore::CasualGame::UI
