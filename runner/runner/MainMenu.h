#pragma once
#include "runner/core/View.h"

namespace Lanekit::Runner {

// A button the kit's scenes bind in the editor; its listener calls do nothing here.
class LanekitButton : public eng::Behaviour {
public:
    void AddListener() {}
    void RemoveListener() {}
};

// The kit's main-menu view; its start button only plays the button sound.
class MainMenu : public Core::View {
public:
    eng::Ref<LanekitButton> m_StartButton;

    void OnStartButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Lanekit::Runner
