/*
 * Sets the camera's size from the screen's shape once, at its first frame.
 */
#include "battle/FixedWidthCamera.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"

void FixedWidthCamera::Start() {
    cam = GetComponent<eng::Camera>();
    UpdateOrthographicSize();
}

void FixedWidthCamera::UpdateOrthographicSize() {
    if (!cam || !cam->orthographic) return;
    const float heightOverWidth = static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width());
    // The size is half the visible height: a screen twice as high as wide gives 2 x 10 x 0.5 = 10.
    cam->orthographicSize = heightOverWidth * targetWidth * 0.5f;
}
