#pragma once
#include "engine/core/Behaviour.h"

// Keeps its object across scene loads.
class DontDestroyOnload : public eng::Behaviour {
protected:
    void Awake() override;
};
