/*
 * Changes the current engine's display state while keeping size, orientation and safe area
 * consistent with each other. The setters work on the one Screen subsystem that Get() finds, so an
 * engine must be current. Each finishes its state before raising changed(), so a listener reads
 * the new values together. Two calls to SetOrientation raise nothing: AutoRotation and the
 * orientation already held.
 */
#include "engine/app/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Screen& Screen::Get() { return Engine::Current().Get<Screen>(); }

namespace {

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

// Quarter turns counter-clockwise from portrait.
int QuarterTurns(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::LandscapeLeft: return 1;
        case ScreenOrientation::PortraitUpsideDown: return 2;
        case ScreenOrientation::LandscapeRight: return 3;
        default: return 0;
    }
}

// Distances from each screen edge to the safe area. Unlike the rectangle itself, they can be
// turned by moving values from edge to edge.
struct Insets {
    float left, right, top, bottom;
};

}  // namespace

void Screen::SetResolution(int width, int height) {
    Screen& s = Get();
    // Zero and negative sizes become 1.
    s.width_ = std::max(1, width);
    s.height_ = std::max(1, height);
    if (s.width_ < s.height_) {
        if (!IsPortrait(s.orientation_)) s.orientation_ = ScreenOrientation::Portrait;
    } else if (IsPortrait(s.orientation_)) {
        s.orientation_ = ScreenOrientation::LandscapeLeft;
    }
    s.safeArea_ = s.FullScreen();
    s.Changed();
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    Screen& s = Get();
    if (orientation == ScreenOrientation::AutoRotation) {
        s.autorotate_ = true;
        return;
    }
    // Cleared before the equality test, so asking for the present orientation still ends
    // autorotation.
    s.autorotate_ = false;
    if (orientation == s.orientation_) return;
    const Rect a = s.safeArea_;
    Insets in{a.xMin(), s.width_ - a.xMax(), s.height_ - a.yMax(), a.yMin()};
    // A counter-clockwise quarter turn of the device brings its top edge to the left.
    for (int turns = (QuarterTurns(orientation) - QuarterTurns(s.orientation_) + 4) % 4; turns > 0; --turns) {
        in = Insets{in.top, in.bottom, in.right, in.left};
        // From 1080 x 1920 portrait with a top inset of 100, one turn to LandscapeLeft gives 1920
        // x 1080 and a left inset of 100, so the safe area spans x 100 to 1920.
        std::swap(s.width_, s.height_);
    }
    s.orientation_ = orientation;
    s.safeArea_ = Rect::MinMaxRect(in.left, in.bottom, s.width_ - in.right, s.height_ - in.top);
    s.Changed();
}

void Screen::SetSafeArea(const Rect& area) {
    Screen& s = Get();
    const Rect n = area.Normalized();
    const float w = static_cast<float>(s.width_);
    const float h = static_cast<float>(s.height_);
    const float x0 = std::clamp(n.xMin(), 0.f, w);
    const float y0 = std::clamp(n.yMin(), 0.f, h);
    // The upper edges are clamped from x0 and y0, so an area wholly outside collapses to zero size
    // instead of inverting: on a width of 1080, x 1200 to 1300 becomes 1080 to 1080.
    s.safeArea_ = Rect::MinMaxRect(x0, y0, std::clamp(n.xMax(), x0, w), std::clamp(n.yMax(), y0, h));
    s.Changed();
}

void Screen::SetDpi(float dpi) {
    Screen& s = Get();
    // Zero, negative and NaN densities fall back to the default.
    s.dpi_ = dpi > 0.f ? dpi : kDefaultDpi;
    s.Changed();
}

}  // namespace eng
