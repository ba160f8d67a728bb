#include "screens/HiddenStarterPanel.h"

#include "engine/core/Engine.h"

void HiddenStarterPanel::Start() {
    if (instance && instance.Get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
}

void HiddenStarterPanel::HiddenStarter() {
    if (panelStarter) panelStarter->SetActive(false);
}
