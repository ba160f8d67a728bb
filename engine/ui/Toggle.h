#pragma once
#include <vector>

#include "engine/events/Callback.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

// An on/off switch: a click of the primary button flips it. `graphic` (the check mark) is shown
// while on and hidden while off (through its tint's alpha).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Callback<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    // Invokes onValueChanged when the value changes. In a group that allows no switching off,
    // turning the only switched-on toggle off keeps it on (and still reports it).
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    [[nodiscard]] ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    // The check mark is usually assigned after the component is added.
    void Start() override { ShowGraphic(); }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
