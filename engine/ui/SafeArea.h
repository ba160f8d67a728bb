#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasSystem.h"

namespace eng {

// Fits its object to the screen's safe area: the anchors become the safe area's fractions of
// the screen and the offsets zero. Meant for a full-screen child of a root canvas; it follows
// the screen at once when the safe area changes.
class SafeArea : public Behaviour, public LayoutClient {
public:
    void ApplyLayout() override;
    [[nodiscard]] Order layoutOrder() const override { return Order::First; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
