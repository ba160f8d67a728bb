/*
 * Turns pointer events into button behaviour. ExtendButton reacts to them directly, while
 * ToggleButton sends each change through its own callback lists, where its state handlers are
 * subscribed beside outside listeners.
 */
#include "framework/ui/ExtendButton.h"

#include "engine/core/GameObject.h"
#include "framework/audio/AudioController.h"

namespace VosselCore::CasualGame::UI::Component {

bool ExtendButton::Live() const { return interactable && gameObject().activeInHierarchy(); }

void ExtendButton::OnPointerDown(eng::PointerEventData&) {
    if (Live()) transform().SetLocalScale({0.9f, 0.9f, 0.9f});
}

void ExtendButton::OnPointerUp(eng::PointerEventData&) {
    if (Live()) transform().SetLocalScale({1.f, 1.f, 1.f});
}

void ExtendButton::OnPointerClick(eng::PointerEventData&) {
    if (!Live()) return;
    Audio::AudioController::instance()->PlaySound(Audio::eUISound::ButtonClick, false);
    onClick.Invoke();
}

// SetToggle only invokes the lists, so without these two subscriptions neither isOn nor the two
// objects would change.
void ToggleButton::Awake() {
    toggleOn.AddListener(this, [this] { ToggleOn(); });
    toggleOff.AddListener(this, [this] { ToggleOff(); });
}

void ToggleButton::ToggleOn() {
    if (off) off->SetActive(false);
    if (on) on->SetActive(true);
    isOn = true;
}

void ToggleButton::ToggleOff() {
    if (on) on->SetActive(false);
    if (off) off->SetActive(true);
    isOn = false;
}

// The value is not compared with isOn: SetToggle(true) on a switch that is already on runs the
// toggleOn listeners again.
void ToggleButton::SetToggle(bool value) {
    if (value) toggleOn.Invoke();
    else toggleOff.Invoke();
}

void ToggleButton::OnPointerClick(eng::PointerEventData&) {
    // The flip comes before the sound, so listeners have already run when PlaySound is called.
    SetToggle(!isOn);
    Audio::AudioController::instance()->PlaySound(Audio::eUISound::ButtonClick, false);
}

}  // namespace VosselCore::CasualGame::UI::Component
