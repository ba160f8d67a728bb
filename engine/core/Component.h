#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

// A part of a scene object. Created only through GameObject::AddComponent.
class Component : public Object {
public:
    [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Position of this component in the engine's creation order.
    [[nodiscard]] uint64_t CreationSeq() const { return seq_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;  // reads marked_ as the owner check of each resume
    GameObject* gameObject_ = nullptr;
    uint64_t seq_ = 0;
    bool marked_ = false;  // destroyed, hooks stopped; freed at the end of the frame
};

}  // namespace eng
