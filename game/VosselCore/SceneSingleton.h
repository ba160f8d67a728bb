#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace VosselCore {

namespace detail {
// The class name without its namespaces ("VosselCore::UIController" -> "UIController");
// template arguments are kept as they are.
[[nodiscard]] std::string ShortTypeName(const std::type_info& type);

template <class T>
T* FindOrCreate(eng::Ref<T>& cache) {
    if (!cache) cache = eng::FindObjectOfType<T>();
    if (!cache) {
        const std::string name = ShortTypeName(typeid(T));
        eng::Debug::LogWarning("There is no object of type " + name + " in the scene, create new one");
        // Stored only after AddComponent returns: an instance() read from T's own creation
        // hook finds the new component through the scene search above.
        cache = eng::GameObject::Create(name)->AddComponent<T>();
    }
    return cache.Get();
}
}  // namespace detail

// A scene-object singleton that never reads null: `instance()` finds an active object of type T
// in the loaded scenes, or creates one (with a warning) when there is none. The cache follows
// its object: once that is destroyed (a scene load), the next read searches again.
template <class T>
class SceneSingleton : public eng::Behaviour {
public:
    [[nodiscard]] static T* instance() { return detail::FindOrCreate(_instance); }

protected:
    static inline eng::Ref<T> _instance;
};

}  // namespace VosselCore
