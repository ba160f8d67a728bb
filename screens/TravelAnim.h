#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

// The missile that flies down the screen when the base travels to the next timeline.
class TravelAnim : public eng::Behaviour {
public:
    eng::Ref<eng::Image> missile;

    // Falls in 1 s, then turns, shrinks and fades in 1 s, and closes. The turn, the scale and
    // the fade are not undone before the next Show (the scene reload after a battle does that).
    void Show();
    void OnOpen();
    void OnClose();
};
