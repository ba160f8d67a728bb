#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

// Scene data without behaviour; kept because scenes may carry it.
class LevelController : public eng::Behaviour {
public:
    int foodStart = 0;

    // Waits one frame and ends; nothing calls it.
    eng::Routine SetUpLevel();
};
