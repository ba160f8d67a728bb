/*
 * Derives the canvas scale factor from the screen's size or density, and a matching
 * pixels-per-unit reference. The two compute methods change no state; Apply asks the canvas on the
 * same object to run UpdateRoot, which calls back into ComputeScaleFactor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

// Units per inch, so a dpi divided by it gives pixels per unit: 96 dpi in points is 96 / 72 =
// 1.33.
float TargetDpi(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1.f;
        case CanvasScaler::Unit::Points: return 72.f;
        case CanvasScaler::Unit::Picas: return 6.f;
    }
    return 72.f;
}

float Log2(float v) { return static_cast<float>(std::log(static_cast<double>(v)) / std::log(2.0)); }

}  // namespace

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ScaleWithScreenSize: {
            // Guards the divisions below; written negated so that NaN is refused too.
            if (!(referenceResolution_.x > 0.f) || !(referenceResolution_.y > 0.f)) return 1.f;
            const float rx = screen.x / referenceResolution_.x;
            const float ry = screen.y / referenceResolution_.y;
            switch (matchMode_) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Interpolating the logarithms keeps a half match fair: a screen twice as
                    // wide and half as high as the reference scales by 1, not by 1.25.
                    const float logWeighted = Mathf::Lerp(Log2(rx), Log2(ry), match_);
                    return static_cast<float>(std::pow(2.0, static_cast<double>(logWeighted)));
                }
                // For 1600x600 against 800x600 the ratios are 2 and 1. Expand takes 1, leaving a
                // 1600x600 canvas no smaller than the reference; Shrink takes 2, leaving 800x300,
                // no larger than it.
                case ScreenMatchMode::Expand: return std::min(rx, ry);
                case ScreenMatchMode::Shrink: return std::max(rx, ry);
            }
            return 1.f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float current = dpi > 0.f ? dpi : fallbackDpi_;
            return current / TargetDpi(unit_);
        }
    }
    return 1.f;
}

float CanvasScaler::ComputeReferencePixelsPerUnit() const {
    if (scaleMode_ == ScaleMode::ConstantPhysicalSize && defaultSpriteDpi_ > 0.f) {
        // With the defaults, 100 * 72 / 96 = 75.
        return referencePixelsPerUnit_ * TargetDpi(unit_) / defaultSpriteDpi_;
    }
    return referencePixelsPerUnit_;
}

void CanvasScaler::Apply() {
    if (Canvas* c = GetComponent<Canvas>()) c->UpdateRoot();
}

}  // namespace eng
