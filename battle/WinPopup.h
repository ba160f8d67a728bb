#pragma once
#include "battle/ResultPopup.h"
#include "engine/routine/Routine.h"

// The result of a won battle.
class WinPopup : public ResultPopup {
public:
    WinPopup() : ResultPopup(SoundName::SFX_Win, true) {}

    // Waits 2 s of game time, then shows the popup's object; nothing calls it.
    eng::Routine LoadLScene();
};
