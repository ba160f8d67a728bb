#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The no-internet popup: [0] the checking view, [1] the no-internet view. It closes itself when
// the app comes back to the foreground (typically from the Wi-Fi settings it opened).
class InternetConection : public eng::Behaviour {
public:
    std::array<eng::Ref<eng::GameObject>, 2> panes;

    void OpenInernetChekingPane() { Open(0); }
    void OpenNoInternetNotice() { Open(1); }
    void ClosePane();
    // For the popup's button: the device's Wi-Fi settings.
    void CheckInternet();

protected:
    void OnApplicationPause(bool paused) override;

private:
    void Open(int shown);
};
