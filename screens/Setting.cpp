/*
 * Runs three switches through one shared Flip, which reads the current state from the knob's
 * position and keeps no flag.
 */
#include "screens/Setting.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "screens/UIManager.h"

namespace {
constexpr eng::Vector3 kOff{-57.f, 6.f, 0.f};
constexpr eng::Vector3 kOn{57.f, 6.f, 0.f};
}  // namespace

void Setting::Flip(eng::Image* pane, eng::Image* circular) const {
    // Both images are needed, so with one missing the other keeps its look.
    if (pane == nullptr || circular == nullptr) return;
    // The knob went through the layout's float arithmetic since it was placed: near is equal.
    const bool wasOff = eng::Vector3::Approximately(circular->transform().localPosition(), kOff);
    pane->SetSprite(wasOff ? paneOn : paneOff);
    circular->SetSprite(wasOff ? circularOn : circularOff);
    // The move is what records the new state: a knob at -57 goes to 57, and the next tap, finding
    // it away from kOff, sends it back.
    circular->transform().SetLocalPosition(wasOff ? kOn : kOff);
}

void Setting::SetVibration() { Flip(paneVibration.Get(), circularVibration.Get()); }
void Setting::SetAmbience() { Flip(paneAmbience.Get(), circularAmbience.Get()); }
void Setting::SetSound() { Flip(paneSound.Get(), circularSound.Get()); }

void Setting::OpenRateUs() {
    if (UIManager* ui = UIManager::Instance()) {
        if (UIScreen* rate = ui->screen(Screens::RateUs)) rate->OnOpened();
    }
}
