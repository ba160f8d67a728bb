/*
 * Converts the screen's safe area from pixels into anchor fractions.
 */
#include "runner/core/UIUtils.h"

#include <stdexcept>

#include "engine/app/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Lanekit::Core::UIUtils {

void ResizeToSafeArea(eng::RectTransform* rect, eng::Canvas* /*canvas*/) {
    if (rect == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'rect')");
    const eng::Rect safe = eng::Screen::safeArea();
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // On a screen 1000 pixels wide, a safe area starting at x = 50 and 900 wide gives anchors from
    // 0.05 to 0.95.
    rect->SetAnchorMin({safe.x / w, safe.y / h});
    rect->SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace Lanekit::Core::UIUtils
