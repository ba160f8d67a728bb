#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

// Hides the start panel once per run: the first panel survives every reload of "Main" and the
// reloaded scene's copies destroy themselves.
class HiddenStarterPanel : public eng::Behaviour {
public:
    [[nodiscard]] static HiddenStarterPanel* instance() { return eng::Registry::Current().Find<HiddenStarterPanel>(eng::Absent::ReadNull); }
    eng::Ref<eng::GameObject> panelStarter;

    void HiddenStarter();

protected:
    void Start() override;
};
