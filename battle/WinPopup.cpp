/*
 * Shows the popup from a routine, so the caller isn't blocked.
 */
#include "battle/WinPopup.h"

#include "engine/core/GameObject.h"

eng::Routine WinPopup::LoadLScene() {
    co_await eng::WaitSeconds{2.f};
    gameObject().SetActive(true);
}
