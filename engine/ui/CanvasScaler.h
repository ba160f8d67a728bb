#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace eng {

// Sets the scale factor of the root canvas on the same object from the screen size. Every
// setter applies at once.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    [[nodiscard]] ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; Apply(); }
    // ConstantPixelSize.
    [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; Apply(); }
    // ScaleWithScreenSize.
    [[nodiscard]] Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; Apply(); }
    [[nodiscard]] ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; Apply(); }
    // 0 matches the width, 1 the height; in between the factor is interpolated in log space.
    [[nodiscard]] float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; Apply(); }
    // ConstantPhysicalSize.
    [[nodiscard]] Unit physicalUnit() const { return unit_; }
    void SetPhysicalUnit(Unit u) { unit_ = u; Apply(); }
    [[nodiscard]] float fallbackScreenDPI() const { return fallbackDpi_; }
    void SetFallbackScreenDPI(float d) { fallbackDpi_ = d; Apply(); }
    [[nodiscard]] float defaultSpriteDPI() const { return defaultSpriteDpi_; }
    void SetDefaultSpriteDPI(float d) { defaultSpriteDpi_ = d; Apply(); }

    [[nodiscard]] float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; Apply(); }

    // The factor for a screen of this size and density.
    [[nodiscard]] float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    // The sprite pixels-per-unit reference that goes with it.
    [[nodiscard]] float ComputeReferencePixelsPerUnit() const;

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    void Apply();

    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.f;
    Vector2 referenceResolution_{800.f, 600.f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.f;
    Unit unit_ = Unit::Points;
    float fallbackDpi_ = 96.f;
    float defaultSpriteDpi_ = 96.f;
    float referencePixelsPerUnit_ = 100.f;
};

}  // namespace eng
