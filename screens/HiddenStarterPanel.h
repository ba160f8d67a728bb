#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Hides the start panel once per run: the first panel survives every reload of "Main" and the
// reloaded scene's copies destroy themselves.
class HiddenStarterPanel : public eng::Behaviour {
public:
    static inline eng::Ref<HiddenStarterPanel> instance;
    eng::Ref<eng::GameObject> panelStarter;

    void HiddenStarter();

protected:
    void Start() override;
};
