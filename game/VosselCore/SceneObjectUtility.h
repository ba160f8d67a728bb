#pragma once
#include "engine/core/GameObject.h"

namespace VosselCore::SceneObjectUtility {

// The object's T component, added first when it has none (a destroyed one counts as none).
template <class T>
T* GetOrAddComponent(eng::GameObject& gameObject) {
    if (T* existing = gameObject.GetComponent<T>()) return existing;
    return gameObject.AddComponent<T>();
}

}  // namespace VosselCore::SceneObjectUtility
