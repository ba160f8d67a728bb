#include "app/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/window/InputMapping.h"
#include "app/window/SdlAudio.h"
#include "app/window/SdlBackend.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace gorran::window {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr float kCaptureFrame = 1.f / 60.f;
// The longest step of game time one frame takes: after a stall (a dragged window, a debugger)
// the battle moves on by one long frame, not by the whole stall.
constexpr double kMaxFrameSeconds = 0.1;

bool IsSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Without these SDL would still try the console's own display (KMS), which no desktop user
// means, and fail slowly.
bool EnvironmentNamesDisplay(std::string& why) {
    if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
    why = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
}

std::string VideoError() {
    std::string what = "no display";
    if (IsSet("DISPLAY")) what += std::string(" at DISPLAY=") + std::getenv("DISPLAY");
    else if (IsSet("WAYLAND_DISPLAY")) what += std::string(" at WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    return what + " (" + SDL_GetError() + ")";
}

// SDL's own fallbacks draw nowhere: a window on them shows nothing and hears no pointer.
bool ShownDriver(const char* driver) {
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

// Starts SDL's video on the display the environment names. When the display cannot be
// reached SDL does not fail: it falls back to its off-screen driver, on which a window opens
// invisibly and never hears the pointer. That counts as no display here, unless the user chose
// the driver (SDL_VIDEODRIVER).
bool StartVideo(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = VideoError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (ShownDriver(driver) || IsSet("SDL_VIDEODRIVER")) return true;
    why = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")
              ? VideoError() + ": SDL fell back to its '" + (driver ? driver : "?") + "' driver"
              : std::string("no display (only SDL's '") + (driver ? driver : "?") + "' video driver started)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// Holds SDL's video for a scope. An X server that resets when its last client leaves (Xvfb
// without -noreset, as a bare test display runs) refuses connections for a moment after the
// display probe has let go: a start that meets that moment lands on SDL's off-screen driver,
// so a failed start is tried again for a while before it counts.
class Video {
public:
    explicit Video(double retrySeconds = 0.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(retrySeconds);
        while (!(ok_ = StartVideo(why_)) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~Video() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] const std::string& why() const { return why_; }

private:
    bool ok_ = false;
    std::string why_;
};

// How long a window waits for a display that the environment names but that does not answer.
constexpr double kDisplayRetrySeconds = 2.0;

void SyncScreen(const SdlBackend& backend) {
    const int w = backend.outputWidth(), h = backend.outputHeight();
    if (w > 0 && h > 0 && (w != eng::Screen::width() || h != eng::Screen::height())) eng::Screen::SetResolution(w, h);
}

int FrameRate(const WindowOptions& o) {
    if (o.targetFrameRate > 0) return o.targetFrameRate;
    const int game = eng::Application::targetFrameRate();
    return game > 0 ? game : kDefaultFrameRate;
}

}  // namespace

struct DisplayHold::Held {
    Video video;
};

DisplayHold::DisplayHold(std::string* why) {
    std::string reason;
    if (EnvironmentNamesDisplay(reason)) {
        auto held = std::make_unique<Held>();
        if (held->video.ok()) held_ = std::move(held);
        else reason = held->video.why();
    }
    if (why != nullptr) *why = held_ ? std::string() : reason;
}

DisplayHold::~DisplayHold() = default;

bool DisplayAvailable(std::string* why) { return DisplayHold(why).ok(); }

FrontendChoice ChooseFrontend(Frontend requested) {
    FrontendChoice c;
    if (requested == Frontend::Headless) return c;
    std::string why;
    if (DisplayAvailable(&why)) {
        c.window = true;
        return c;
    }
    if (requested == Frontend::Window) {
        c.failed = true;
        c.message = "gorran: --window: cannot open a window: " + why;
    } else {
        c.message = "gorran: " + why + ": playing headless with the autopilot";
    }
    return c;
}

int RunWindow(eng::Engine& engine, const WindowOptions& o) {
    std::string why;
    if (!EnvironmentNamesDisplay(why)) {
        std::fprintf(stderr, "gorran: cannot open a window: %s\n", why.c_str());
        return 1;
    }
    // The first click on the window already plays, even before it has the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Video video(kDisplayRetrySeconds);  // outlives the window: declared before it
    if (!video.ok()) {
        std::fprintf(stderr, "gorran: cannot open a window: %s\n", video.why().c_str());
        return 1;
    }

    // The engine's screen shape, as large as fits the desktop, never larger than the screen.
    const int sw = std::max(eng::Screen::width(), 1), sh = std::max(eng::Screen::height(), 1);
    SDL_Rect desk{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0 || desk.w <= 0 || desk.h <= 0) desk = {0, 0, 1280, 720};
    const float fraction = std::clamp(o.desktopFraction, 0.1f, 1.f);
    const float scale = std::min({1.f, fraction * static_cast<float>(desk.w) / static_cast<float>(sw),
                                  fraction * static_cast<float>(desk.h) / static_cast<float>(sh)});
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(sw) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(sh) * scale)));
    const std::string title = o.title.empty() ? eng::Application::productName() : o.title;
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (win == nullptr) {
        std::fprintf(stderr, "gorran: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(win, 90, 160);
    std::string error;
    std::unique_ptr<SdlBackend> made = SdlBackend::CreateForWindow(win, error);
    if (!made) {
        std::fprintf(stderr, "gorran: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    SdlBackend& backend = *made;
    eng::RenderSystem& render = engine.Get<eng::RenderSystem>();
    render.SetBackend(std::move(made));
    struct Restore {
        eng::RenderSystem& render;
        ~Restore() { render.SetBackend(nullptr); }  // the window closes here, before the video
    } restore{render};
    SyncScreen(backend);
    // Without a sound device the game plays on, silent, as it does headless.
    eng::AudioSystem& mixer = engine.Get<eng::AudioSystem>();
    std::string noSound;
    if (std::unique_ptr<SdlAudio> audio = SdlAudio::Open(noSound)) mixer.SetBackend(std::move(audio));
    else std::fprintf(stderr, "gorran: playing without sound: %s\n", noSound.c_str());
    struct RestoreSound {
        eng::AudioSystem& mixer;
        ~RestoreSound() { mixer.SetBackend(nullptr); }
    } restoreSound{mixer};

    using Clock = std::chrono::steady_clock;
    const int fps = FrameRate(o);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start, next = start;
    const int64_t realBase = engine.clock().realMicros;

    InputTranslator input;
    ViewMapping view = ViewMapping::Of(win);
    bool quit = false, paused = false;
    auto handle = [&](const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!paused) engine.SetApplicationPaused(paused = true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (paused) engine.SetApplicationPaused(paused = false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        SyncScreen(backend);
                        view = ViewMapping::Of(win);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!paused) engine.SetApplicationPaused(paused = true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (paused) engine.SetApplicationPaused(paused = false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A press held while the focus goes away would never be released.
                        if (input.pressing()) input.ReleaseAll();
                        break;
                    default: break;
                }
                break;
            default: (void)input.Handle(e, view); break;
        }
    };

    int exitCode = 0;
    for (int frame = 0; o.frames <= 0 || frame < o.frames; ++frame) {
        if (o.beforeFrame) o.beforeFrame(frame);
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        // A minimised game is a phone app in the background: it stands still.
        while (paused && !quit) {
            if (SDL_WaitEventTimeout(&e, 250)) handle(e);
        }
        if (quit) break;

        const Clock::time_point now = Clock::now();
        const double seconds = frame == 0 ? 1.0 / fps : std::chrono::duration<double>(now - last).count();
        last = now;
        const float dt = static_cast<float>(std::min(seconds, kMaxFrameSeconds));
        // The real clock reads the wall clock, whatever the step of game time.
        const int64_t step = std::llround(static_cast<double>(dt) * 1e6);
        const int64_t elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - start).count();
        engine.clock().realMicros = std::max(engine.clock().realMicros, realBase + elapsed - step);
        engine.Tick(dt);

        if (eng::Application::quitRequested()) {
            exitCode = eng::Application::exitCode();
            break;
        }
        next += period;
        const Clock::time_point after = Clock::now();
        // Behind by more than a frame: start the beat again instead of rushing to catch up.
        if (next + period < after) next = after;
        else std::this_thread::sleep_until(next);
    }
    return exitCode;
}

bool CaptureFrame(eng::Engine& engine, int frames, Picture& out, std::string& error,
                  const std::function<void(int)>& beforeFrame) {
    frames = std::max(frames, 1);
    std::unique_ptr<SdlBackend> made =
        SdlBackend::CreateOffscreen(std::max(eng::Screen::width(), 1), std::max(eng::Screen::height(), 1), error);
    if (!made) return false;
    for (int f = 0; f + 1 < frames; ++f) {
        if (beforeFrame) beforeFrame(f);
        engine.Tick(kCaptureFrame);
    }
    SdlBackend& backend = *made;
    eng::RenderSystem& render = engine.Get<eng::RenderSystem>();
    render.SetBackend(std::move(made));
    if (beforeFrame) beforeFrame(frames - 1);
    engine.Tick(kCaptureFrame);
    out = backend.framesDrawn() > 0 ? backend.ReadPixels() : Picture{};
    render.SetBackend(nullptr);
    if (out.empty()) {
        error = "the frame was not drawn";
        return false;
    }
    return true;
}

bool RenderScreenshot(eng::Engine& engine, int frames, const std::string& pngPath, std::string* error,
                      const std::function<void(int)>& beforeFrame) {
    Picture picture;
    std::string why;
    const bool ok = CaptureFrame(engine, frames, picture, why, beforeFrame) && WritePng(picture, pngPath, why);
    if (ok) return true;
    // A failed picture is never silent: without a place for the line it goes to stderr.
    const std::string line = "gorran: --screenshot: " + why;
    if (error != nullptr) *error = line;
    else std::fprintf(stderr, "%s\n", line.c_str());
    return false;
}

}  // namespace gorran::window
