#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/window/Picture.h"

namespace eng {
class Engine;
}

// The desktop front-end: a window in which a person plays, and pictures of frames.
namespace gorran::window {

struct WindowOptions {
    std::string title;            // "": the application's product name
    int frames = 0;               // stop after this many frames; 0: until closed or the game quits
    int targetFrameRate = 0;      // 0: Application::targetFrameRate() when set, else 60
    float desktopFraction = 0.9f; // the most of the desktop's usable area the window first takes
    // Called at the start of every frame, before the window's events are read and the frame
    // runs (scripted runs and tests drive the window from here).
    std::function<void(int frame)> beforeFrame;
};

// A display a person can see is there: SDL's video starts on it (SDL_VIDEODRIVER, when set,
// is taken as the user's choice; its dummy and offscreen drivers do not count otherwise).
// `why` says what is missing when there is none.
[[nodiscard]] bool DisplayAvailable(std::string* why = nullptr);

// A display found and kept: SDL's video stays started, and so the connection to the display
// open, for the hold's life. Hold one from the probe to the window: an X server that resets
// when its last client leaves would otherwise drop everything between the two.
class DisplayHold {
public:
    explicit DisplayHold(std::string* why = nullptr);  // why: what is missing when there is none
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;
    [[nodiscard]] bool ok() const { return held_ != nullptr; }

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

enum class Frontend { Auto, Window, Headless };
struct FrontendChoice {
    bool window = false;  // open the window; else run headless
    bool failed = false;  // the window was asked for and cannot be had: exit with `message`
    std::string message;  // one line to print, or ""
};
// What `gorran play` runs: Auto opens the window when a display is available and otherwise
// falls back to headless with a line saying so; Headless never opens one; Window fails with a
// clear line when there is no display.
[[nodiscard]] FrontendChoice ChooseFrontend(Frontend requested);

// Opens a window of the engine's screen shape (scaled down to fit the desktop, resizable)
// and runs the engine in it at the target frame rate, in real time, until the window is
// closed, the game quits (Application::Quit) or `options.frames` have run. The engine's
// screen follows the window's size; mouse and touch become its pointer input; minimising the
// window pauses the application. The game's sound plays through the default sound device
// (SDL_AUDIODRIVER picks the driver; without a device it plays on silent). Returns the exit
// code: the game's, 0 when closed, 1 (with a line on stderr) when no window can be opened.
// The engine is left with the headless backends. The quit hooks (Engine::Quit) stay the
// caller's to run.
int RunWindow(eng::Engine& engine, const WindowOptions& options = {});

// Runs frames 1 .. frames-1 headless and draws frame `frames` (at least 1) at the engine's
// screen size with SDL's software renderer (no display needed); frames are 1/60 s.
// `beforeFrame(frame)` runs before each. False with `error` set when it cannot draw.
bool CaptureFrame(eng::Engine& engine, int frames, Picture& out, std::string& error,
                  const std::function<void(int frame)>& beforeFrame = {});
// The same, written to a PNG file. False on failure, with a line in `error`, or on stderr
// when `error` is null.
bool RenderScreenshot(eng::Engine& engine, int frames, const std::string& pngPath, std::string* error = nullptr,
                      const std::function<void(int frame)>& beforeFrame = {});

}  // namespace gorran::window
