#pragma once
#include "runner/core/View.h"

// The call-to-action view of the playable build, which the sequence manager asks for when play
// starts and the settings want it.
class CTAScreen : public Lanekit::Core::View {
protected:
    void OnDisable() override {}
};
