#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/events/Callback.h"
#include "engine/ui/EventInterfaces.h"

namespace VosselCore::CasualGame::UI::Component {

// A button with a press effect: pressed it shrinks to 0.9, released it springs back, clicked it
// plays the click sound and invokes onClick. It does nothing at all unless interactable and
// active in the hierarchy.
class ExtendButton : public eng::Behaviour,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IPointerClickHandler {
public:
    eng::Callback<> onClick;
    bool interactable = false;

    [[nodiscard]] eng::Callback<>& OnClick() { return onClick; }
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    void AddListener(std::function<void()> action) { onClick.AddListener(std::move(action)); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;

private:
    [[nodiscard]] bool Live() const;
};

// A two-state switch: `on` shows in the on state, `off` in the off state. A click flips it and
// plays the click sound; the lists toggleOn and toggleOff carry the change to whoever listens.
class ToggleButton : public eng::Behaviour, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::GameObject> on;
    eng::Ref<eng::GameObject> off;
    eng::Callback<> toggleOn;
    eng::Callback<> toggleOff;
    bool isOn = false;

    // Invokes toggleOn (true) or toggleOff (false).
    void SetToggle(bool value);
    void OnPointerClick(eng::PointerEventData& eventData) override;

protected:
    // Its own state changes come first in the lists.
    void Awake() override;

private:
    void ToggleOn();
    void ToggleOff();
};

}  // namespace VosselCore::CasualGame::UI::Component
