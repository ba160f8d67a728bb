/*
 * Smooths the frame time in Update and draws its inverse in OnGUI, in the style built by Start.
 */
#include "battle/DisplayFPS.h"

#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/math/Rect.h"
#include "engine/time/Time.h"

void DisplayFPS::Start() {
    eng::Application::SetTargetFrameRate(60);
    style = eng::GUIStyle{};
    style.fontSize = 40;
    style.normal.textColor = eng::Color{1.f, 1.f, 1.f, 1.f};
}

// Moves a tenth of the way to the newest frame time. From 0, a first frame of 0.02 s gives 0.002,
// shown as 500, so the number needs some frames to settle.
void DisplayFPS::Update() { deltaTime = deltaTime + (eng::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void DisplayFPS::OnGUI() {
    // Before the first measured frame there is no rate to show.
    const int fps = deltaTime > 1e-6f ? static_cast<int>(std::nearbyint(1.f / deltaTime)) : 0;
    const eng::Rect rect{static_cast<float>(eng::Screen::width() - 200), 10.f, 100.f, 20.f};
    eng::GUI::Label(rect, "FPS: " + std::to_string(fps), style);
}
