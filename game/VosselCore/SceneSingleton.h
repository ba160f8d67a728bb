#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace VosselCore {

// A scene-object singleton that never reads null: `instance()` finds an active object of type T
// in the loaded scenes, or creates one (with a warning) when there is none. The engine's
// registry follows the object: once that is destroyed (a scene load), the next read searches
// again.
template <class T>
class SceneSingleton : public eng::Behaviour {
public:
    [[nodiscard]] static T* instance() { return eng::Registry::Current().Find<T>(eng::Absent::CreateWithWarning); }
};

}  // namespace VosselCore
