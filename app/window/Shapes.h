#pragma once
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"

namespace gorran::window {

class Painter;

// A box's own coordinates on the output: (u, v) in [-0.5, 0.5], u towards the box's front
// (its right when not mirrored), v up, mapped by an affine map into renderer pixels. A world
// sprite's frame follows its object's transform and the camera (so a flip or a mirrored
// object mirrors the shape); a menu image's frame is its rectangle.
struct ShapeFrame {
    SDL_FPoint origin{0.f, 0.f};  // the box's centre
    SDL_FPoint ux{1.f, 0.f};      // one box width along u
    SDL_FPoint uy{0.f, -1.f};     // one box height along v

    [[nodiscard]] SDL_FPoint At(float u, float v) const {
        return {origin.x + ux.x * u + uy.x * v, origin.y + ux.y * u + uy.y * v};
    }
    // The box's size in pixels along u and v.
    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    // The frame of a sub-box: centre (u, v) and size (w, h) in this frame's units.
    [[nodiscard]] ShapeFrame Sub(float u, float v, float w, float h) const;
};

// Fills polygons, ellipses and strokes given in a frame's coordinates.
class ShapeBrush {
public:
    // Builds its polygons in the painter's scratch buffer: a brush costs no allocation.
    ShapeBrush(Painter& painter, const ShapeFrame& frame);

    [[nodiscard]] const ShapeFrame& frame() const { return frame_; }
    // A polygon that every ray from its centroid crosses once (convex ones, stars, drops).
    void Polygon(std::span<const SDL_FPoint> uv, const eng::Color& c);
    void Ellipse(float u, float v, float ru, float rv, const eng::Color& c, int sides = 20);
    // A band of `width` (in v units) from a to b.
    void Stroke(SDL_FPoint a, SDL_FPoint b, float width, const eng::Color& c);
    void Box(float u0, float v0, float u1, float v1, const eng::Color& c);
    // A box with its corners cut round by r (in u units; scaled on v so corners look round).
    void RoundedBox(float u0, float v0, float u1, float v1, float r, const eng::Color& c);

private:
    Painter& painter_;
    ShapeFrame frame_;
    std::vector<SDL_FPoint>& fan_;  // the painter's scratch
};

// What an effect's clip says about its shape at this moment: how far through the clip it is.
struct ShapeMotion {
    float phase = 0.f;  // 0..1 through the playing clip
    float time = 0.f;   // seconds, for what flickers or turns on its own
    // The outline of a sprite that has none of its own (its side's colour); clear for none.
    eng::Color outline = eng::Color::clear();
};

// Draws `sprite`'s shape (every shape but Figure, which needs its bones: see Figure.h) in the
// frame, filled with `fill` (the sprite's colour with its renderer's tint), its outline round
// it, its glyph in the middle when the box is large enough to read it.
void PaintShape(Painter& painter, const eng::Sprite& sprite, const ShapeFrame& frame, const eng::Color& fill,
                const ShapeMotion& motion);

// Lighter (f > 0) or darker (f < 0) by a fraction, alpha kept.
[[nodiscard]] eng::Color Shade(const eng::Color& c, float f);

}  // namespace gorran::window
