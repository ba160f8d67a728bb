#pragma once
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/VosselCore/SceneSingleton.h"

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
    [[nodiscard]] static T* Instance() {
        if (T* live = s_Instance.Get()) return live;
        s_Instance = eng::FindObjectOfType<T>();
        if (!s_Instance) {
            // The creation hook runs inside AddComponent and registers the new component.
            T* made = eng::GameObject::Create(VosselCore::detail::ShortTypeName(typeid(T)))->template AddComponent<T>();
            s_Instance = made;
        }
        return s_Instance.Get();
    }

protected:
    // The registration. Subclasses with a creation hook of their own call it first (or, like
    // the runner's audio manager, leave it out and are found by the scene search instead).
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* stored = s_Instance.Get(); stored != nullptr && stored != self) {
            eng::Destroy(&gameObject());
            return;
        }
        s_Instance = self;
    }

    // One per closed type T. A handle from an earlier engine or an unloaded scene reads empty.
    static inline eng::Ref<T> s_Instance;
};

}  // namespace Lanekit::Core
