#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

// Keeps the battle camera's visible width fixed whatever the screen's shape, so that the bases
// stand at the view's edges on every device.
class FixedWidthCamera : public eng::Behaviour {
public:
    float targetWidth = 10.f;  // world units
    eng::Ref<eng::Camera> cam;

    // Orthographic size = (screen height / width) x targetWidth / 2; a perspective camera keeps
    // its size. Screen changes after start-up are not followed.
    void UpdateOrthographicSize();

    // Before the battle controller's first frame, which reads the camera's size.
    static constexpr int kExecutionOrder = -200;

protected:
    void Start() override;
};
