#pragma once
#include "engine/core/Subsystem.h"
#include "engine/events/Callback.h"
#include "engine/math/Rect.h"

namespace eng {

// Values as the platform numbers them, so that stored settings keep their meaning.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,   // the device turned a quarter counter-clockwise: its top is on the left
    LandscapeRight = 4,  // a quarter clockwise: its top is on the right
    AutoRotation = 5,
};

// The display of the current engine: its size in pixels, orientation, safe area and density.
// Headless runs and tests start on a 1080 x 1920 portrait phone; the window front-end and
// tests change it with the setters. Screen points are pixels from the bottom-left corner.
class Screen : public Subsystem {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.f;

    [[nodiscard]] static int width() { return Get().width_; }
    [[nodiscard]] static int height() { return Get().height_; }
    [[nodiscard]] static float dpi() { return Get().dpi_; }
    // The orientation of the display now; never AutoRotation (see autorotate()).
    [[nodiscard]] static ScreenOrientation orientation() { return Get().orientation_; }
    // True after SetOrientation(AutoRotation): the platform may turn the display by itself.
    [[nodiscard]] static bool autorotate() { return Get().autorotate_; }
    // The part of the screen not covered by notches and rounded corners; the whole screen
    // unless SetSafeArea said otherwise.
    [[nodiscard]] static Rect safeArea() { return Get().safeArea_; }

    // A new display size (at least 1 x 1). The orientation follows the shape (a square is
    // landscape) and keeps its side when the shape agrees; the safe area becomes the whole screen.
    static void SetResolution(int width, int height);
    // Turns the display: between portrait and landscape the width and height swap, and the safe
    // area's insets turn with the device. AutoRotation only allows turning; nothing moves.
    static void SetOrientation(ScreenOrientation orientation);
    // Clipped to the screen.
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);

    // Raised after every change of size, orientation, safe area or density.
    [[nodiscard]] static Callback<>& changed() { return Get().changed_; }

    [[nodiscard]] static Screen& Get();

private:
    void Changed() { changed_.Invoke(); }
    [[nodiscard]] Rect FullScreen() const {
        return {0.f, 0.f, static_cast<float>(width_), static_cast<float>(height_)};
    }

    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = kDefaultDpi;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    bool autorotate_ = false;
    Rect safeArea_{0.f, 0.f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
    Callback<> changed_;
};

}  // namespace eng
