#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

// The settings screen: three on/off switches (vibration, ambience, sound) that change only their
// own look, and the way to the rating prompt. A switch is on while its knob stands at
// (57, 6, 0) and off at (-57, 6, 0); a knob anywhere else (as placed) counts as on. Nothing is
// stored and nothing else reads the switches.
class Setting : public eng::Behaviour {
public:
    eng::Ref<eng::Sprite> paneOn, paneOff;          // the switch track
    eng::Ref<eng::Sprite> circularOn, circularOff;  // the knob
    eng::Ref<eng::Image> paneVibration, circularVibration;
    eng::Ref<eng::Image> paneAmbience, circularAmbience;
    eng::Ref<eng::Image> paneSound, circularSound;

    void SetVibration();
    void SetAmbience();
    void SetSound();
    // Opens the rating prompt over the screen beneath.
    void OpenRateUs();

private:
    void Flip(eng::Image* pane, eng::Image* circular) const;
};
