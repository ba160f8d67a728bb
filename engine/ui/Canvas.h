#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Camera;
class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over every camera; world space is screen pixels
    ScreenSpaceCamera,   // placed in front of `worldCamera`, filling its view
    WorldSpace,          // an ordinary rectangle in the world; not hit by the pointer
};

// The root of a UI tree. A root canvas (one with no canvas above it) drives its own
// RectTransform from the screen: its size is the screen size divided by the scale factor
// (from a CanvasScaler on the same object, else SetScaleFactor), its scale is the scale
// factor and, in overlay mode, its centre is the screen's centre, so that world positions of
// its objects are screen pixels. The root follows the screen at once when it changes.
//
// Canvases draw (and take the pointer) by sortingOrder, higher on top; equal orders in
// creation order. A nested canvas belongs to its root's order unless it overrides sorting.
// A disabled canvas hides its tree and takes no hits.
class Canvas : public Behaviour {
public:
    // Applied at the next layout pass (the frame's input step and its render step) or by
    // ForceUpdateCanvases.
    Ref<Camera> worldCamera;
    float planeDistance = 100.f;

    [[nodiscard]] RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // The factor the root applies (the scaler's, when there is one); a nested canvas answers
    // its root's.
    [[nodiscard]] float scaleFactor() const;
    // Used when the object has no enabled CanvasScaler.
    void SetScaleFactor(float factor);
    // Layout units per world unit for sprites at native size (the scaler's, else 100).
    [[nodiscard]] float referencePixelsPerUnit() const;

    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas* rootCanvas();
    [[nodiscard]] const Canvas* rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }
    // Null when the object was not made with a RectTransform (an error logged once).
    [[nodiscard]] RectTransform* rectTransform() const;

    // Screen pixels <-> world space on the canvas plane, through the root.
    bool ScreenToWorld(Vector2 screen, Vector3& world) const;
    [[nodiscard]] Vector2 WorldToScreen(const Vector3& world) const;

    // Applies the screen, the scalers, safe areas and layout groups of every canvas now.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;
    friend class CanvasSystem;
    // Re-drives the root from the screen and scaler.
    void UpdateRoot();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float manualScale_ = 1.f;
    float appliedScale_ = 1.f;
    bool reportedNoRect_ = false;
};

}  // namespace eng
