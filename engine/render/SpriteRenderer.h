#pragma once
#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

// Draws a sprite centred on its object, tinted by `color`, in the object's plane.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's box scaled and placed by the transform; an empty box at the object's position
    // when there is no sprite.
    [[nodiscard]] Bounds bounds() const override;
    // What the backend paints: the sprite's colour tinted by this renderer's.
    [[nodiscard]] Color drawColor() const;
};

}  // namespace eng
