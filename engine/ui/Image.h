#pragma once
#include "engine/assets/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A sprite (or a plain colour without one) filling the rectangle, tinted by color().
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins, by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial
    // methods number their corners or edges from the bottom(-left), counter-clockwise.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    [[nodiscard]] const Ref<Sprite>& sprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> s) { sprite_ = std::move(s); }
    // Read as sprite() when no override is set; kept for code that swaps pictures for a while.
    [[nodiscard]] const Ref<Sprite>& overrideSprite() const { return override_ ? override_ : sprite_; }
    void SetOverrideSprite(Ref<Sprite> s) { override_ = std::move(s); }

    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    // The drawn part of a Filled image; always within [0, 1] (NaN reads 0).
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // The sprite's size in layout units: its pixel size at the canvas's pixels-per-unit
    // reference; (0, 0) without a sprite.
    [[nodiscard]] Vector2 nativeSize() const;
    // Collapses the anchors onto anchorMin and makes the rectangle the sprite's native size.
    // Nothing without a sprite.
    void SetNativeSize() override;

    // The part of the rectangle (local, relative to the pivot) the picture covers, after
    // preserveAspect.
    [[nodiscard]] Rect drawRect() const;

    [[nodiscard]] float preferredSize(int axis) const override;
    [[nodiscard]] float minSize(int) const override { return 0.f; }

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> override_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace eng
