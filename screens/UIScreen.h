#pragma once
#include "engine/core/Behaviour.h"

// Marks the root object of one menu screen; a screen is open exactly while its object is active.
class UIScreen : public eng::Behaviour {
public:
    void OnOpened();
    void OnClosed();
};
