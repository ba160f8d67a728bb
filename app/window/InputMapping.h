#pragma once
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace gorran::window {

// Between SDL's window coordinates (points from the top-left, y down) and the engine's screen
// points (pixels from the bottom-left, y up). The two differ in scale on a high-density
// display, and for the frame in which a resize arrives.
struct ViewMapping {
    int windowWidth = 1, windowHeight = 1;
    int screenWidth = 1, screenHeight = 1;

    // The window's size and the current engine's screen.
    [[nodiscard]] static ViewMapping Of(SDL_Window* window);
    // A window point (fractional: a pixel's centre is x + 0.5).
    [[nodiscard]] eng::Vector2 ToScreen(float x, float y) const;
    // The window pixel that holds the screen point.
    [[nodiscard]] SDL_Point ToWindow(eng::Vector2 screen) const;
};

// Turns SDL's input events into the engine's input: the mouse (PointerSource::Mouse, every
// button, hover moves, the wheel), the first finger on a touch screen (PointerSource::Touch;
// the mouse events SDL makes up from touches are dropped, so a tap counts once), keys, and
// releases of the primary button for the immediate-mode GUI's buttons.
class InputTranslator {
public:
    // True when the event was input; it is queued for the next frame.
    bool Handle(const SDL_Event& event, const ViewMapping& view);
    // The finger or a mouse button is down (a press must be let go if the window loses it).
    [[nodiscard]] bool pressing() const { return fingerDown_ || buttonsDown_ != 0; }
    // Sends the release of whatever is down, at the last place it was seen.
    void ReleaseAll();

private:
    void Pointer(eng::PointerInput::Kind kind, eng::Vector2 at, int button, eng::PointerSource source);

    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    unsigned buttonsDown_ = 0;  // bit per engine button
    eng::Vector2 last_;
    eng::PointerSource lastSource_ = eng::PointerSource::Mouse;
};

// The engine's key for an SDL key, KeyCode::None for keys the engine does not know.
[[nodiscard]] eng::KeyCode ToKeyCode(SDL_Keycode key);

}  // namespace gorran::window
