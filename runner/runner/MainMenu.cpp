/*
 * Plays the button sound on a start click and ties the start button's listener calls to the view's
 * enabling and disabling.
 */
#include "runner/runner/MainMenu.h"

#include "runner/runner/AudioManager.h"

namespace Lanekit::Runner {

void MainMenu::OnEnable() {
    if (LanekitButton* b = m_StartButton.Get()) b->AddListener();
}

void MainMenu::OnDisable() {
    if (LanekitButton* b = m_StartButton.Get()) b->RemoveListener();
}

void MainMenu::OnStartButtonClick() { AudioManager::Instance()->PlayEffect(SoundID::ButtonSound); }

}  // namespace Lanekit::Runner
