#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace VosselCore {

// A scene-object singleton whose object survives scene loads. Every object of the type marks
// itself to survive at creation (no duplicate check); `instance()` keeps returning the one it
// found while it lives, and finds or creates one, with a warning, once it is gone.
template <class T>
class TravellerSingleton : public eng::Behaviour {
public:
    [[nodiscard]] static T* instance() { return eng::Registry::Current().Find<T>(eng::Absent::CreateWithWarning); }

    // An override that still wants its object to survive calls this one first.
    void Awake() override { eng::DontDestroyOnLoad(&gameObject()); }
};

}  // namespace VosselCore
