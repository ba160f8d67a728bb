#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A texture (or a plain colour without one) filling the rectangle.
class RawImage : public Graphic {
public:
    [[nodiscard]] const Ref<Texture2D>& texture() const { return texture_; }
    void SetTexture(Ref<Texture2D> t) { texture_ = std::move(t); }
    // The part of the texture shown, in texture fractions.
    [[nodiscard]] const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r) { uvRect_ = r; }

    // Collapses the anchors onto anchorMin and sizes the rectangle to the texture's pixels
    // (times the shown uv part). Nothing without a texture.
    void SetNativeSize() override;
    [[nodiscard]] float preferredSize(int axis) const override;
    [[nodiscard]] float minSize(int) const override { return 0.f; }

private:
    Ref<Texture2D> texture_;
    Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace eng
