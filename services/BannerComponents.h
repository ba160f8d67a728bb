#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

// The start-up app-open ad: one attempt at this component's first frame.
class CheckAOA : public eng::Behaviour {
protected:
    void Start() override;
};

// Shows the banner while its object is enabled, when the device is online and a banner has
// loaded; its backdrop follows. The connectivity probe is a blocking request made when the
// object is enabled. A banner that loads later, while the object stays enabled, is shown then.
class ShowBanner : public eng::Behaviour {
public:
    // The last one to reach its first frame.
    [[nodiscard]] static ShowBanner* instance() { return eng::Registry::Current().Find<ShowBanner>(eng::Absent::ReadNull); }
    eng::Ref<eng::GameObject> panelBlack;  // the backdrop behind the banner
    std::string probeUrl;                  // a page of a large, always available site (a setting)

    void CheckMask(bool isActive);
    // True when the probe fetch of the address returns any text.
    [[nodiscard]] static bool IsConnected(const std::string& hostedURL);

protected:
    void Start() override { eng::Registry::Current().Register<ShowBanner>(this); }
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckBanner();
    bool connected_ = false;
    bool shown_ = false;
};

// Hides the banner while its object is enabled (the battle, where it would cover the controls).
class HiddenBanner : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> bg;  // a backdrop this component hides

protected:
    void OnEnable() override;
};
