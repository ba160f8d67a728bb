#pragma once
#include "engine/app/GUI.h"
#include "engine/core/Behaviour.h"

// Debug overlay: the smoothed frame rate, top right.
class DisplayFPS : public eng::Behaviour {
public:
    float deltaTime = 0;  // smoothed frame time
    eng::GUIStyle style;  // built at the first frame

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};
