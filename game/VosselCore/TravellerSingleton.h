#pragma once
#include "game/VosselCore/SceneSingleton.h"

namespace VosselCore {

// A scene-object singleton whose object survives scene loads. Every object of the type marks
// itself to survive at creation (no duplicate check); `instance()` keeps returning the cached
// one while it lives, and finds or creates one, with a warning, once it is gone.
template <class T>
class TravellerSingleton : public eng::Behaviour {
public:
    [[nodiscard]] static T* instance() { return detail::FindOrCreate(_instance); }

    // An override that still wants its object to survive calls this one first.
    void Awake() override { eng::DontDestroyOnLoad(&gameObject()); }

protected:
    static inline eng::Ref<T> _instance;
};

}  // namespace VosselCore
