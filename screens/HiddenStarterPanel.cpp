/*
 * Registers the first panel for the whole run and switches its start panel off on request.
 */
#include "screens/HiddenStarterPanel.h"


void HiddenStarterPanel::Start() {
    (void)eng::Registry::Current().Register<HiddenStarterPanel>(this, eng::Duplicate::Drop, eng::Lifetime::Run);
}

void HiddenStarterPanel::HiddenStarter() {
    if (panelStarter) panelStarter->SetActive(false);
}
