#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

struct Scene;

// A scene object: a name, tag, layer, active flag, a transform and its components.
class GameObject final : public Object {
public:
    // Creates an object in the scene being built (inside a scene builder) or in the active
    // scene, under `parent` when given. TransformT may be a RectTransform for UI objects.
    template <class TransformT = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    [[nodiscard]] Transform& transform() const { return *transform_; }
    std::string tag = "Untagged";
    int layer = 0;

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs enable/disable hooks (and Awake on first activation) in the subtree whose state changes.
    void SetActive(bool value);
    [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }
    [[nodiscard]] Scene scene() const;

    // Adds a component. On an active object outside a scene build its Awake and OnEnable run
    // inside this call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    [[nodiscard]] const std::vector<Component*>& components() const { return components_; }

    // The template this object was instantiated from ("" for objects made in code or a scene).
    [[nodiscard]] const std::string& templateName() const { return templateName_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject() = default;
    void Attach(Component* c, int executionOrder, uint8_t hooks, bool isBehaviour);
    template <class T, class F>
    void WalkChildren(bool includeInactive, F&& f) const;

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool marked_ = false;
    bool hooksDone_ = false;
    bool freeQueued_ = false;  // in the engine's list of objects freed at the flush
    std::string templateName_;
};

namespace detail {
GameObject* NewGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
// Instantiate names each copy after its template.
void SetTemplateName(GameObject& go, std::string name);
}  // namespace detail

template <class TransformT>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TransformT>);
    return detail::NewGameObject(std::move(name), parent, std::make_unique<TransformT>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "the transform comes with the object");
    T* c = new T(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        Attach(c, detail::ExecutionOrderOf<T>(), detail::HooksOf<T>(), true);
    } else {
        Attach(c, 0, 0, false);
    }
    return c;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_) {
        if (c->marked_) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (c->marked_) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T, class F>
void GameObject::WalkChildren(bool includeInactive, F&& f) const {
    if (marked_ || (!includeInactive && !activeInHierarchy_)) return;
    for (Component* c : components_) {
        if (c->marked_) continue;
        if (auto* t = dynamic_cast<T*>(c)) f(t);
    }
    for (Transform* child : transform_->children()) child->gameObject().WalkChildren<T>(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // Depth-first, in sibling order; the object itself first.
    struct Finder {
        static bool Walk(const GameObject& go, bool inc, T*& out) {
            if (go.marked_ || (!inc && !go.activeInHierarchy_)) return false;
            if (T* c = go.GetComponent<T>()) { out = c; return true; }
            for (Transform* child : go.transform_->children())
                if (Walk(child->gameObject(), inc, out)) return true;
            return false;
        }
    };
    Finder::Walk(*this, includeInactive, found);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    WalkChildren<T>(includeInactive, [&](T* t) { out.push_back(t); });
    return out;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return gameObject_->GetComponentInChildren<T>(includeInactive); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace eng
