#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace VosselCore::CasualGame::Data {
class GameAssetData;
}

namespace VosselCore::CasualGame::UI {

template <class T>
class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    [[nodiscard]] virtual T id() const = 0;
};

class IToggleableUI {
public:
    virtual ~IToggleableUI() = default;
    virtual void On() = 0;
    virtual void Off() = 0;
};

// A component seen through one of the interfaces below: its place in the hierarchy and its
// scene object.
class IMono {
public:
    virtual ~IMono() = default;
    [[nodiscard]] virtual eng::Component& mono() = 0;
    [[nodiscard]] eng::Transform& monoTransform() { return mono().transform(); }
    [[nodiscard]] eng::GameObject& monoGameObject() { return mono().gameObject(); }
};

class IUIItemContainer;

// One cell of a list menu (a wheel segment, a calendar day, an achievement, a skin).
class IUIItem : public IMono {
public:
    [[nodiscard]] virtual Data::GameAssetData* info() const = 0;
    virtual void Init(Data::GameAssetData* info) = 0;
    [[nodiscard]] virtual IUIItemContainer* container() const = 0;
    virtual void UpdateUI() = 0;
    virtual void OnItemSelected() = 0;
};

// A list entry that reads null once its cell's component has been destroyed.
class UIItemRef {
public:
    UIItemRef() = default;
    template <class T>
        requires std::is_base_of_v<eng::Component, T> && std::is_base_of_v<IUIItem, T>
    UIItemRef(T* item) : component_(item), item_(item) {}  // NOLINT: a cell converts to its entry

    [[nodiscard]] IUIItem* get() const { return component_ ? item_ : nullptr; }
    IUIItem* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The cell as its own class, or null.
    template <class T>
    [[nodiscard]] T* as() const {
        return dynamic_cast<T*>(get());
    }

private:
    eng::Ref<eng::Component> component_;
    IUIItem* item_ = nullptr;
};

class IUIItemContainer {
public:
    virtual ~IUIItemContainer() = default;
    [[nodiscard]] virtual std::vector<UIItemRef>& items() = 0;
};

}  // namespace VosselCore::CasualGame::UI
