#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Makes the button on the same object load a scene by name.
class switch_scenes : public eng::Behaviour {
public:
    std::string sceneName;

protected:
    // Adds the listener only when the object carries a button and a scene is named.
    void Start() override;
};
