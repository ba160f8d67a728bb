#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace Lanekit::Core {

// The kit's component singleton: Instance() finds the first active T in the loaded scenes, or
// makes one, silently, on an object named after the class. A T made that way has none of the
// fields a scene would set: the managers built on this base check theirs before they use them.
//
// At creation an object registers itself, or destroys itself when another T is registered
// already. Nothing marks the object to survive a scene load: once the scene that held it is
// gone, the next Instance() looks again.
template <class T>
class AbstractSingleton : public eng::Behaviour {
public:
    [[nodiscard]] static T* Instance() { return eng::Registry::Current().Find<T>(eng::Absent::CreateSilently); }

protected:
    // The registration. Subclasses with a creation hook of their own call it first (or, like
    // the runner's audio manager, leave it out and are found by the scene search instead).
    void Awake() override { (void)eng::Registry::Current().Register<T>(static_cast<T*>(this), eng::Duplicate::Drop); }
};

}  // namespace Lanekit::Core
