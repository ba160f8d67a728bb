/*
 * Keeps a switch's value, its check mark and its group's rule in step. Clicks and setters both end
 * in Toggle::Set, where an active group may overrule the new value before the check mark is
 * redrawn and listeners run; the group calls back into Set for its other members.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return !t || t == this; });
    group_ = g;
    if (g == nullptr) return;
    g->toggles_.emplace_back(this);
    if (isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(*this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

// The value is stored before the group is consulted, so AnyTogglesOn sees it: when B goes on, A
// goes off and stays off because B counts. Turning off a lone A without allowSwitchOff finds none
// on and restores it.
void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetTint(g->tint().WithAlpha(isOn_ ? 1.f : 0.f));
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->isOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->isOn()) out.push_back(t.Get());
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Otherwise an active group would switch its last toggle straight back on.
    allowSwitchOff = true;
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (t) t->Set(false, sendCallback);
    }
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Loops over a copy, since a callback may call SetGroup and change toggles_.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (t && t.Get() != &toggle) t->Set(false, sendCallback);
    }
}

}  // namespace eng
