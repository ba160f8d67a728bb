#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Clips the graphics below to the object's rectangle, for drawing and for pointer hits.
// showMaskGraphic off hides the object's own graphic (it still takes hits).
class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    [[nodiscard]] bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const override;

private:
    bool showMaskGraphic_ = true;
};

// The same clipping without a graphic of its own.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace eng
