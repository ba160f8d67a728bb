#pragma once

namespace eng {
class Canvas;
class RectTransform;
}  // namespace eng

namespace Lanekit::Core::UIUtils {

// Anchors the rectangle to the screen's safe area (the part no notch or rounded corner covers):
// its anchors become the safe area's corners as fractions of the screen. The canvas is not
// used. Throws std::invalid_argument for an absent rectangle.
void ResizeToSafeArea(eng::RectTransform* rect, eng::Canvas* canvas);

}  // namespace Lanekit::Core::UIUtils
