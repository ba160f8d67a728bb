/*
 * Paints one sprite as its shape: coloured polygons, discs and boxes sent to a Painter. Each shape
 * is laid out in a unit box whose u and v run from -0.5 to 0.5 around the centre, with v upwards;
 * ShapeFrame turns those coordinates into output points, so the same numbers serve any size, tilt
 * or mirroring. PaintShape derives the tints from the fill, runs Body once on a slightly enlarged
 * frame in a single colour when there is an outline, runs it again on the real frame in full
 * colour, and puts the glyph on top. Later calls paint over earlier ones, so the order inside a
 * shape is its depth order.
 */
#include "app/window/Shapes.h"

#include <algorithm>
#include <cmath>

#include "app/window/Painter.h"

namespace gorran::window {
namespace {

using eng::Color;
using Shape = eng::SpriteShape;

constexpr float kTau = 6.2831853f;

float Length(SDL_FPoint p) { return std::hypot(p.x, p.y); }

// Multiplies the alpha instead of replacing it, so fades add up: a segment at 0.5 in a sprite
// faded to 0.5 comes out at 0.25.
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// Black on light fills, white on dark ones.
Color Contrast(const Color& fill) {
    // Weighted brightness, since green looks brighter than red or blue at the same value: pure
    // green gives 0.587 and gets dark text, pure red gives 0.299 and gets white. The fill's alpha
    // is kept so that the text fades with its shape.
    const float luma = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luma > 0.55f ? Color{0.08f, 0.08f, 0.08f, fill.a} : Color{1.f, 1.f, 1.f, fill.a};
}

// The colours one pass paints with: the fill pass uses each shape's own accents, the outline
// pass paints the whole silhouette in the outline colour.
struct Inks {
    // The accent is the outline colour where there is one, else the dark tint. The outline pass
    // sets all four to one colour, so a piece painted straight from an ink needs no test of its
    // own.
    Color fill, light, dark, accent;
    // True in the outline pass. Code that works out a colour of its own, by Shade or a literal,
    // has to test this, or that colour shows in the rim; details lying wholly inside the shape are
    // skipped.
    bool silhouette = false;
};

// Segments wrap round when the index runs past them. Without segments, fill and dark alternate:
// index 3 of 8 gives 3 % 2 = 1, the dark one. fallbackCount is a divisor there and must not be
// zero.
Color SegmentColour(const eng::Sprite& s, size_t i, const Inks& ink, size_t fallbackCount) {
    if (ink.silhouette) return ink.fill;
    if (!s.segments.empty()) return WithAlpha(s.segments[i % s.segments.size()], ink.fill.a);
    return (i % fallbackCount) % 2 == 0 ? ink.fill : ink.dark;
}

// Merlons and gaps share one width, so count merlons need 2 * count - 1 steps and the row both
// starts and ends on a merlon. From -0.34 to 0.34 with 3, the step is 0.136 and the merlons start
// at -0.34, -0.068 and 0.204, the last ending at 0.34.
void Battlements(ShapeBrush& b, float u0, float u1, float v, float h, int count, const Color& c) {
    const float step = (u1 - u0) / static_cast<float>(2 * count - 1);
    for (int i = 0; i < count; ++i) {
        const float a = u0 + step * static_cast<float>(2 * i);
        b.Box(a, v, a + step, v + h, c);
    }
}

// The pole runs from v0 to v1 and the pennant hangs from its top towards +u, the side that counts
// as the front. The pennant takes the accent, so it shows the outline's colour when there is one.
void Flag(ShapeBrush& b, float u, float v0, float v1, float length, const Inks& ink) {
    b.Stroke({u, v0}, {u, v1}, 0.02f, ink.silhouette ? ink.fill : ink.dark);
    const SDL_FPoint flag[3] = {{u, v1}, {u + length, v1 - 0.05f}, {u, v1 - 0.1f}};
    b.Polygon(flag, ink.accent);
}

void Landscape(ShapeBrush& b, const eng::Sprite& s, const Inks& ink, bool night) {
    const float horizon = 0.12f;
    const Color sky = SegmentColour(s, 0, ink, 3);
    // Segments are read as sky, hills, ground. A sprite may give fewer: the hills then fall back
    // to the dark tint and the ground to the fill.
    const Color hills = s.segments.size() > 1 ? WithAlpha(s.segments[1], ink.fill.a) : ink.dark;
    const Color ground = s.segments.size() > 2 ? WithAlpha(s.segments[2], ink.fill.a) : ink.fill;
    b.Box(-0.5f, horizon, 0.5f, 0.5f, sky);
    if (night) {
        // Radii are fractions of the width and of the height, so 0.05 by 0.03 looks round on a
        // tall backdrop: on 600 by 1000 pixels both come to 30.
        b.Ellipse(0.28f, 0.2f, 0.05f, 0.03f, {0.96f, 0.95f, 0.82f, ink.fill.a});
        b.Ellipse(0.3f, 0.21f, 0.045f, 0.027f, sky);  // a crescent
    } else {
        b.Ellipse(-0.3f, 0.2f, 0.04f, 0.024f, {1.f, 0.93f, 0.6f, ink.fill.a});
    }
    // Centres lie 0.3 apart and each hill reaches 0.2 to either side, so neighbours overlap and
    // leave no gap of sky at the horizon.
    for (int i = 0; i < 4; ++i) {
        const float u = -0.45f + 0.3f * static_cast<float>(i);
        b.Ellipse(u, horizon, 0.2f, 0.035f + 0.01f * static_cast<float>(i % 2), hills, 16);
    }
    // Painted after the hills because they are whole ellipses centred on the horizon; the ground
    // hides their lower halves.
    b.Box(-0.5f, -0.5f, 0.5f, horizon, ground);
    // Lighter bands across the ground give the lane its depth.
    for (int i = 0; i < 3; ++i) {
        const float v = horizon - 0.1f - 0.17f * static_cast<float>(i);
        b.Box(-0.5f, v - 0.01f, 0.5f, v, Shade(ground, 0.06f));
    }
    if (night) {
        const Color stone{0.55f, 0.56f, 0.6f, ink.fill.a};
        for (int i = 0; i < 5; ++i) {
            // Stones come after the ground and start 0.005 below the horizon, so no line of sky
            // shows beneath them.
            const float u = -0.42f + 0.21f * static_cast<float>(i);
            b.RoundedBox(u - 0.03f, horizon - 0.005f, u + 0.03f, horizon + 0.035f, 0.015f, stone);
            b.Box(u - 0.005f, horizon + 0.01f, u + 0.005f, horizon + 0.03f, Shade(stone, -0.4f));
        }
    }
}

// Serves both passes, so every piece that reaches the edge of the shape must be painted in the
// silhouette too, or the outline will have a gap there. Pieces go from back to front. A shape
// without a case paints nothing.
void Body(ShapeBrush& b, const eng::Sprite& s, const Inks& ink, const ShapeMotion& m, float notch) {
    const Color& fill = ink.fill;
    switch (s.shape) {
        case Shape::Rect:
        // A Figure that arrives here is painted as the same notched box as a Rect; no bones are
        // used in this function.
        case Shape::Figure: {
            b.Box(-0.5f, -0.5f, 0.5f, 0.5f, fill);
            if (ink.silhouette) break;
            // The notch sits in the picture's top-front corner, so a flip shows which way it faces.
            const SDL_FPoint corner[3] = {{0.5f, 0.5f}, {0.5f - notch, 0.5f}, {0.5f, 0.5f - notch}};
            b.Polygon(corner, ink.dark);
            break;
        }
        case Shape::Rounded: {
            // The corners' radius goes with the box's shorter side, so a wide pane is not a pill.
            const float w = b.frame().Width(), h = b.frame().Height();
            b.RoundedBox(-0.5f, -0.5f, 0.5f, 0.5f, w > 0.f ? 0.18f * std::min(w, h) / w : 0.f, fill);
            break;
        }
        case Shape::Circle: b.Ellipse(0.f, 0.f, 0.5f, 0.5f, fill, 28); break;
        case Shape::Diamond: {
            const SDL_FPoint d[4] = {{0.f, 0.5f}, {0.5f, 0.f}, {0.f, -0.5f}, {-0.5f, 0.f}};
            b.Polygon(d, fill);
            break;
        }
        case Shape::Tower: {
            b.Box(-0.3f, -0.5f, 0.3f, 0.22f, fill);
            Battlements(b, -0.34f, 0.34f, 0.22f, 0.1f, 3, fill);
            // The ledge spans 0.17 to 0.23 and so covers the joint between the wall's top and the
            // battlements, both at 0.22.
            b.Box(-0.34f, 0.17f, 0.34f, 0.23f, fill);
            if (!ink.silhouette) {
                for (float v : {-0.25f, 0.f}) b.Box(-0.3f, v, 0.3f, v + 0.012f, ink.dark);
                b.RoundedBox(-0.1f, -0.5f, 0.1f, -0.22f, 0.08f, Shade(fill, -0.65f));
                b.Box(0.05f, 0.05f, 0.11f, 0.15f, Shade(fill, -0.65f));
            }
            Flag(b, 0.2f, 0.32f, 0.5f, 0.2f, ink);
            break;
        }
        case Shape::Wall: {
            b.Box(-0.5f, -0.5f, -0.24f, 0.2f, fill);
            b.Box(0.24f, -0.5f, 0.5f, 0.2f, fill);
            Battlements(b, -0.5f, -0.24f, 0.2f, 0.08f, 2, fill);
            Battlements(b, 0.24f, 0.5f, 0.2f, 0.08f, 2, fill);
            // The middle part is a little darker and lower than the two towers, so it reads as
            // standing behind them. Shade would change the outline's colour too, hence the test.
            b.Box(-0.24f, -0.5f, 0.24f, 0.02f, ink.silhouette ? fill : Shade(fill, -0.1f));
            Battlements(b, -0.24f, 0.24f, 0.02f, 0.07f, 4, ink.silhouette ? fill : Shade(fill, -0.1f));
            if (!ink.silhouette) {
                b.RoundedBox(-0.1f, -0.5f, 0.1f, -0.2f, 0.08f, Shade(fill, -0.65f));
                for (float v : {-0.3f, -0.1f}) b.Box(-0.5f, v, 0.5f, v + 0.012f, ink.dark);
            }
            Flag(b, 0.3f, 0.28f, 0.5f, 0.18f, ink);
            break;
        }
        case Shape::Coin:
            // The rim is just the larger dark disc left showing around the 0.4 face, so the face
            // must come second.
            b.Ellipse(0.f, 0.f, 0.5f, 0.5f, ink.silhouette ? fill : ink.dark, 28);
            b.Ellipse(0.f, 0.f, 0.4f, 0.4f, fill, 28);
            if (!ink.silhouette) b.Ellipse(-0.12f, 0.14f, 0.1f, 0.08f, ink.light, 12);
            break;
        case Shape::Gem: {
            const SDL_FPoint g[5] = {{-0.5f, 0.15f}, {-0.25f, 0.45f}, {0.25f, 0.45f}, {0.5f, 0.15f}, {0.f, -0.5f}};
            b.Polygon(g, fill);
            if (!ink.silhouette) {
                const SDL_FPoint top[4] = {{-0.25f, 0.45f}, {0.25f, 0.45f}, {0.15f, 0.15f}, {-0.15f, 0.15f}};
                b.Polygon(top, ink.light);
                const SDL_FPoint side[3] = {{0.15f, 0.15f}, {0.5f, 0.15f}, {0.f, -0.5f}};
                b.Polygon(side, ink.dark);
            }
            break;
        }
        case Shape::Drop: {
            b.Ellipse(0.f, -0.17f, 0.33f, 0.33f, fill);
            const SDL_FPoint tip[3] = {{0.f, 0.5f}, {0.3f, -0.05f}, {-0.3f, -0.05f}};
            b.Polygon(tip, fill);
            if (!ink.silhouette) b.Ellipse(-0.12f, -0.1f, 0.07f, 0.1f, ink.light, 10);
            break;
        }
        case Shape::Heart: {
            b.Ellipse(-0.22f, 0.16f, 0.26f, 0.26f, fill);
            b.Ellipse(0.22f, 0.16f, 0.26f, 0.26f, fill);
            const SDL_FPoint tip[3] = {{-0.47f, 0.07f}, {0.47f, 0.07f}, {0.f, -0.48f}};
            b.Polygon(tip, fill);
            if (!ink.silhouette) b.Ellipse(-0.25f, 0.22f, 0.08f, 0.07f, ink.light, 10);
            break;
        }
        case Shape::Arrow: {
            // A stroke's width is a fraction of the box's height, so the shaft is a quarter as
            // thick as the box is high, however long the arrow is.
            b.Stroke({-0.42f, 0.f}, {0.25f, 0.f}, 0.25f, fill);
            const SDL_FPoint head[3] = {{0.5f, 0.f}, {0.2f, 0.5f}, {0.2f, -0.5f}};
            b.Polygon(head, ink.silhouette ? fill : ink.light);
            const SDL_FPoint up[3] = {{-0.5f, 0.45f}, {-0.3f, 0.f}, {-0.38f, 0.f}};
            const SDL_FPoint down[3] = {{-0.5f, -0.45f}, {-0.38f, 0.f}, {-0.3f, 0.f}};
            b.Polygon(up, ink.accent);
            b.Polygon(down, ink.accent);
            break;
        }
        case Shape::Star: {
            SDL_FPoint p[10];
            for (int i = 0; i < 10; ++i) {
                // Starts at a quarter turn so that a point faces up, then alternates outer and
                // inner radius every tenth of a turn. The shift of 0.03 evens out the margins: the
                // top point lands at 0.47 and the two lowest at about -0.43.
                const float a = kTau / 4.f + static_cast<float>(i) * kTau / 10.f;
                const float r = i % 2 == 0 ? 0.5f : 0.2f;
                p[i] = {r * std::cos(a), r * std::sin(a) - 0.03f};
            }
            b.Polygon(p, fill);
            break;
        }
        case Shape::Shell:
            b.Ellipse(0.f, -0.1f, 0.38f, 0.38f, fill, 18);
            b.Stroke({0.f, 0.22f}, {0.1f, 0.36f}, 0.08f, ink.silhouette ? fill : ink.dark);
            if (!ink.silhouette) {
                b.Ellipse(-0.13f, 0.02f, 0.1f, 0.1f, ink.light, 10);
                // The fuse's spark flickers.
                const float spark = 0.06f + 0.03f * std::sin(m.time * 40.f);
                b.Ellipse(0.12f, 0.39f, spark, spark, {1.f, 0.85f, 0.2f, fill.a}, 8);
            }
            break;
        case Shape::Bullet:
            b.Box(-0.5f, -0.4f, 0.1f, 0.4f, fill);
            // Centred on the box's front edge with the box's half-height as radius, so the front
            // half of the disc forms the nose, ending at u = 0.5.
            b.Ellipse(0.1f, 0.f, 0.4f, 0.4f, fill, 12);
            break;
        case Shape::Flame: {
            // A jet from the back edge to the front, its edges licking with time.
            SDL_FPoint p[13];
            // The upper edge fills p[0] to p[6] and the lower one is written backwards from p[12],
            // sharing p[6], so the array runs once round the outline. The half-width tapers from
            // 0.45 at the back to a quarter of that at the front, and the sine scales it by 0.6 to
            // 1; the offset per point keeps the edge from pulsing as one.
            for (int i = 0; i <= 6; ++i) {
                const float u = -0.5f + static_cast<float>(i) / 6.f;
                const float w = 0.45f * (1.f - 0.75f * (u + 0.5f)) * (0.8f + 0.2f * std::sin(m.time * 25.f + static_cast<float>(i) * 1.7f));
                p[i] = {u, w};
                p[12 - i] = {u, -w};
            }
            b.Polygon(p, fill);
            if (!ink.silhouette) {
                // Shrinks the same points in place into the bright core, which is why the outer
                // flame has to be painted before this.
                for (SDL_FPoint& q : p) q = {q.x * 0.8f - 0.08f, q.y * 0.45f};
                b.Polygon(p, {1.f, 0.92f, 0.45f, fill.a});
            }
            break;
        }
        case Shape::Burst: {
            // Grows through its clip and fades as it goes.
            const float grow = 0.45f + 0.55f * m.phase;
            const float fade = 1.f - 0.85f * m.phase;
            SDL_FPoint p[16];
            for (int i = 0; i < 16; ++i) {
                // Adding the phase turns the burst as it grows. At phase 0.5, grow is 0.725, so
                // the spikes reach 0.3625, and fade is 0.575.
                const float a = static_cast<float>(i) * kTau / 16.f + m.phase;
                const float r = (i % 2 == 0 ? 0.5f : 0.28f) * grow;
                p[i] = {r * std::cos(a), r * std::sin(a)};
            }
            b.Polygon(p, WithAlpha(fill, fade));
            if (!ink.silhouette) b.Ellipse(0.f, 0.f, 0.22f * grow, 0.22f * grow, WithAlpha({1.f, 0.95f, 0.55f, fill.a}, fade));
            break;
        }
        case Shape::Smoke: {
            const float fade = 1.f - 0.8f * m.phase;
            for (int i = 0; i < 3; ++i) {
                const float rise = (m.phase + static_cast<float>(i) / 3.f);
                // Keeps only the fraction, so a puff that reaches the top starts again at the
                // bottom. At phase 0.5 the third puff has 0.5 + 2/3 = 1.167, which wraps to 0.167
                // and puts it at v = -0.2.
                const float t = rise - std::floor(rise);
                const float r = 0.16f + 0.14f * t;
                b.Ellipse(-0.15f + 0.15f * static_cast<float>(i), -0.3f + 0.6f * t, r, r,
                          WithAlpha(fill, fade * (1.f - 0.6f * t)), 14);
            }
            break;
        }
        case Shape::Wheel: {
            // Also the fallback count given to SegmentColour, so it is never zero there.
            const size_t n = s.segments.empty() ? 8 : s.segments.size();
            SDL_FPoint slice[8];
            for (size_t i = 0; i < n; ++i) {
                // Segment 0 is centred on the top, the others follow anticlockwise.
                const float a0 = kTau / 4.f + (static_cast<float>(i) - 0.5f) * kTau / static_cast<float>(n);
                // With 8 slices each spans 45 degrees, and slice 0 runs from 67.5 to 112.5, with
                // the top at its middle.
                const float a1 = a0 + kTau / static_cast<float>(n);
                slice[0] = {0.f, 0.f};
                // Seven points along the arc plus the centre fill the eight places of slice
                // exactly; a finer arc needs a larger array.
                for (int k = 0; k <= 6; ++k) {
                    const float a = a0 + (a1 - a0) * static_cast<float>(k) / 6.f;
                    slice[k + 1] = {0.48f * std::cos(a), 0.48f * std::sin(a)};
                }
                b.Polygon(slice, SegmentColour(s, i, ink, n));
            }
            if (!ink.silhouette) b.Ellipse(0.f, 0.f, 0.08f, 0.08f, ink.dark, 14);
            break;
        }
        case Shape::Backdrop: Landscape(b, s, ink, false); break;
        case Shape::Graveyard: Landscape(b, s, ink, true); break;
        case Shape::Card:
        {
            const float w = b.frame().Width(), h = b.frame().Height();
            const float r = w > 0.f ? 0.08f * std::min(w, h) / w : 0.f;
            // The border is as thick across as along.
            const float bu = 0.06f * std::min(w, h) / std::max(w, 1.f), bv = 0.06f * std::min(w, h) / std::max(h, 1.f);
            // The border is the larger accent box left showing around the inset fill. On a 200 by
            // 300 card it is 0.06 * 200 = 12 pixels: bu is 0.06 of the width and bv 0.04 of the
            // height. This stands in for the outline pass, which PaintShape skips for cards.
            b.RoundedBox(-0.5f, -0.5f, 0.5f, 0.5f, r, ink.silhouette ? fill : ink.accent);
            b.RoundedBox(-0.5f + bu, -0.5f + bv, 0.5f - bu, 0.5f - bv, r * 0.7f, fill);
        }
            break;
        case Shape::Shield: {
            const SDL_FPoint p[6] = {{-0.45f, 0.45f}, {0.45f, 0.45f}, {0.45f, 0.05f}, {0.2f, -0.32f}, {0.f, -0.5f}, {-0.45f, 0.05f}};
            // Puts the lower left point between the bottom tip and the left side, since Polygon
            // needs its points in order round the edge.
            const SDL_FPoint full[7] = {p[0], p[1], p[2], p[3], p[4], {-0.2f, -0.32f}, p[5]};
            b.Polygon(full, fill);
            if (!ink.silhouette) b.Box(-0.07f, -0.4f, 0.07f, 0.45f, ink.light);
            break;
        }
        case Shape::Sword:
            b.Stroke({0.f, -0.15f}, {0.f, 0.36f}, 0.16f, ink.silhouette ? fill : ink.light);
            {
                const SDL_FPoint tip[3] = {{-0.08f, 0.36f}, {0.08f, 0.36f}, {0.f, 0.5f}};
                b.Polygon(tip, ink.silhouette ? fill : ink.light);
            }
            b.Box(-0.25f, -0.22f, 0.25f, -0.15f, fill);
            b.Box(-0.05f, -0.42f, 0.05f, -0.22f, ink.silhouette ? fill : ink.dark);
            b.Ellipse(0.f, -0.45f, 0.07f, 0.05f, fill, 10);
            break;
        case Shape::Key:
            b.Ellipse(-0.25f, 0.f, 0.24f, 0.24f, fill, 16);
            // The hole is a dark disc on top of the bow, not a real opening, so nothing behind the
            // key shows through it.
            if (!ink.silhouette) b.Ellipse(-0.25f, 0.f, 0.1f, 0.1f, ink.dark, 12);
            b.Box(-0.05f, -0.07f, 0.5f, 0.07f, fill);
            b.Box(0.3f, -0.25f, 0.38f, -0.07f, fill);
            b.Box(0.42f, -0.2f, 0.5f, -0.07f, fill);
            break;
        case Shape::Lock:
            b.Stroke({-0.25f, 0.05f}, {-0.25f, 0.3f}, 0.1f, ink.silhouette ? fill : ink.dark);
            b.Stroke({0.25f, 0.05f}, {0.25f, 0.3f}, 0.1f, ink.silhouette ? fill : ink.dark);
            b.Stroke({-0.3f, 0.35f}, {0.3f, 0.35f}, 0.1f, ink.silhouette ? fill : ink.dark);
            // Painted after the shackle to cover the lower ends of its two posts, which reach down
            // to 0.05 while the body's top is at 0.08.
            b.RoundedBox(-0.4f, -0.5f, 0.4f, 0.08f, 0.08f, fill);
            if (!ink.silhouette) {
                b.Ellipse(0.f, -0.15f, 0.07f, 0.07f, ink.dark, 10);
                b.Box(-0.03f, -0.35f, 0.03f, -0.15f, ink.dark);
            }
            break;
        case Shape::Food:
            // The bone has a fixed colour of its own, so each of its pieces tests for the
            // silhouette. The meat follows and hides the bone's inner end.
            b.Stroke({-0.05f, -0.05f}, {-0.35f, -0.35f}, 0.12f, ink.silhouette ? fill : Color{0.96f, 0.94f, 0.88f, fill.a});
            b.Ellipse(-0.38f, -0.3f, 0.08f, 0.08f, ink.silhouette ? fill : Color{0.96f, 0.94f, 0.88f, fill.a}, 10);
            b.Ellipse(-0.3f, -0.4f, 0.08f, 0.08f, ink.silhouette ? fill : Color{0.96f, 0.94f, 0.88f, fill.a}, 10);
            b.Ellipse(0.12f, 0.12f, 0.36f, 0.32f, fill, 20);
            if (!ink.silhouette) b.Ellipse(0.02f, 0.22f, 0.12f, 0.08f, ink.light, 10);
            break;
        case Shape::Missile: {
            // Points up along v, unlike the arrow and bullet, which point along +u; whatever turns
            // the frame has to allow for that.
            b.Box(-0.18f, -0.35f, 0.18f, 0.25f, fill);
            const SDL_FPoint nose[3] = {{-0.18f, 0.25f}, {0.f, 0.5f}, {0.18f, 0.25f}};
            b.Polygon(nose, ink.silhouette ? fill : ink.accent);
            const SDL_FPoint fin[3] = {{-0.18f, -0.35f}, {-0.18f, -0.1f}, {-0.45f, -0.45f}};
            const SDL_FPoint fin2[3] = {{0.18f, -0.35f}, {0.45f, -0.45f}, {0.18f, -0.1f}};
            b.Polygon(fin, ink.silhouette ? fill : ink.dark);
            b.Polygon(fin2, ink.silhouette ? fill : ink.dark);
            if (!ink.silhouette) b.Ellipse(0.f, 0.05f, 0.09f, 0.05f, ink.light, 10);
            break;
        }
        case Shape::Pointer: {
            b.Box(-0.17f, 0.f, 0.17f, 0.5f, fill);
            const SDL_FPoint head[3] = {{-0.47f, 0.02f}, {0.47f, 0.02f}, {0.f, -0.5f}};
            b.Polygon(head, fill);
            break;
        }
    }
}

}  // namespace

// Positive f mixes towards white, negative f scales towards black, and alpha stays as it is. A
// channel of 0.4 becomes 0.67 at 0.45 and 0.2 at -0.5. Keep f within -1 to 1, or channels leave
// their range.
Color Shade(const Color& c, float f) {
    if (f >= 0.f) return {c.r + (1.f - c.r) * f, c.g + (1.f - c.g) * f, c.b + (1.f - c.b) * f, c.a};
    const float k = 1.f + f;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Methods that use fan_ clear it before filling it, so no points carry over from one call to the
// next.
ShapeBrush::ShapeBrush(Painter& painter, const ShapeFrame& frame)
    : painter_(painter), frame_(frame), fan_(painter.PointScratch()) {}

// Measured along the axis vector, so the size stays right, and positive, when the box is tilted or
// mirrored.
float ShapeFrame::Width() const { return Length(ux); }
float ShapeFrame::Height() const { return Length(uy); }

// Gives a frame centred on (u, v) whose sides are the fractions w and h of this one: Sub(0.25, 0,
// 0.5, 1) is the right half. Tilt and mirroring carry over because the axes are only scaled.
ShapeFrame ShapeFrame::Sub(float u, float v, float w, float h) const {
    return {At(u, v), {ux.x * w, ux.y * w}, {uy.x * h, uy.y * h}};
}

// Fans out from the mean of the points, so concave outlines such as the star work, provided that
// every edge can be seen from that mean. Points must be in order round the outline; fewer than
// three paint nothing.
void ShapeBrush::Polygon(std::span<const SDL_FPoint> uv, const Color& c) {
    if (uv.size() < 3 || c.a <= 0.f) return;
    SDL_FPoint centre{0.f, 0.f};
    for (const SDL_FPoint& p : uv) centre = {centre.x + p.x, centre.y + p.y};
    const float n = static_cast<float>(uv.size());
    fan_.clear();
    fan_.push_back(frame_.At(centre.x / n, centre.y / n));
    for (const SDL_FPoint& p : uv) fan_.push_back(frame_.At(p.x, p.y));
    // Repeats the first rim point, which sits at index 1 behind the centre, to close the last
    // triangle.
    fan_.push_back(fan_[1]);
    painter_.FillFan(fan_, c);
}

void ShapeBrush::Ellipse(float u, float v, float ru, float rv, const Color& c, int sides) {
    if (c.a <= 0.f) return;
    // Fewer sides where the disc is a few pixels across.
    const float px = std::max(ru * frame_.Width(), rv * frame_.Height());
    // The argument is only an upper limit: a radius of 10 pixels gives 8 sides, and one of 40
    // would give 32 but stops at 28 if that was passed. It must be at least 6, since std::clamp
    // needs its lower bound not to exceed the upper.
    sides = std::clamp(static_cast<int>(px * 0.8f), 6, sides);
    fan_.clear();
    fan_.push_back(frame_.At(u, v));
    // Runs one step past the last side so that the rim returns to its start and the disc closes.
    for (int i = 0; i <= sides; ++i) {
        const float a = static_cast<float>(i) * kTau / static_cast<float>(sides);
        fan_.push_back(frame_.At(u + ru * std::cos(a), v + rv * std::sin(a)));
    }
    painter_.FillFan(fan_, c);
}

void ShapeBrush::Stroke(SDL_FPoint a, SDL_FPoint b, float width, const Color& c) {
    // The band's half-width is measured on v and turned to u's units, so it stays even
    // on a box that is not square.
    const float w = frame_.Width(), h = frame_.Height();
    // Direction and length are taken in pixels, because a right angle in u and v is not one on the
    // output unless the box is square.
    const float dx = (b.x - a.x) * w, dy = (b.y - a.y) * h;
    const float len = std::hypot(dx, dy);
    // These three are divisors below, so a stroke without length or a flat box ends here.
    if (len <= 0.f || w <= 0.f || h <= 0.f) return;
    const float half = 0.5f * width * h;
    // The normal in pixels, divided by each side to return to u and v. On a 100 by 50 box a level
    // stroke of width 0.25 has half = 6.25 pixels, so nu is 0 and nv is 0.125.
    const float nu = -dy / len * half / w, nv = dx / len * half / h;
    const SDL_FPoint q[4] = {{a.x + nu, a.y + nv}, {b.x + nu, b.y + nv}, {b.x - nu, b.y - nv}, {a.x - nu, a.y - nv}};
    Polygon(q, c);
}

// Goes to the painter as one quad, without the fan and without a test of the alpha here.
void ShapeBrush::Box(float u0, float v0, float u1, float v1, const Color& c) {
    const SDL_FPoint q[4] = {frame_.At(u0, v1), frame_.At(u1, v1), frame_.At(u1, v0), frame_.At(u0, v0)};
    painter_.FillQuad(q, c);
}

void ShapeBrush::RoundedBox(float u0, float v0, float u1, float v1, float r, const Color& c) {
    const float w = frame_.Width(), h = frame_.Height();
    if (w <= 0.f || h <= 0.f) return;
    // r is a fraction of the width, and rv is the same length in pixels as a fraction of the
    // height. With r = 0.045 on a 200 by 50 box, ru is 9 pixels and rv is 0.045 * 200 / 50 = 0.18,
    // also 9 pixels. The caps at half a side keep opposite corners from crossing.
    const float ru = std::min(r, 0.5f * (u1 - u0));
    const float rv = std::min(ru * w / h, 0.5f * (v1 - v0));
    // Two boxes make the cross, four quarter discs the corners.
    Box(u0 + ru, v0, u1 - ru, v1, c);
    // The side pieces stop where the middle one begins and leave the corners free, so a
    // translucent colour is not laid down twice.
    Box(u0, v0 + rv, u0 + ru, v1 - rv, c);
    Box(u1 - ru, v0 + rv, u1, v1 - rv, c);
    const float corners[4][2] = {{u0 + ru, v0 + rv}, {u1 - ru, v0 + rv}, {u1 - ru, v1 - rv}, {u0 + ru, v1 - rv}};
    for (int k = 0; k < 4; ++k) {
        fan_.clear();
        fan_.push_back(frame_.At(corners[k][0], corners[k][1]));
        for (int i = 0; i <= 4; ++i) {
            // Corner k sweeps the quarter turn starting at (k + 2) * 90 degrees: the lower left
            // one goes from 180 to 270. The order of the corners array has to match this, or the
            // discs bulge inwards.
            const float a = (static_cast<float>(k) + 2.f + static_cast<float>(i) / 4.f) * kTau / 4.f;
            fan_.push_back(frame_.At(corners[k][0] + ru * std::cos(a), corners[k][1] + rv * std::sin(a)));
        }
        painter_.FillFan(fan_, c);
    }
}

void PaintShape(Painter& painter, const eng::Sprite& sprite, const ShapeFrame& frame, const Color& fill,
                const ShapeMotion& motion) {
    // A fill with no alpha hides everything, the outline and the glyph included.
    if (fill.a <= 0.f) return;
    const float w = frame.Width(), h = frame.Height();
    // Skipped only when both sides are under half a pixel, so a long thin shape is still painted.
    if (w < 0.5f && h < 0.5f) return;
    // The sprite's own outline wins over the one handed in with the motion.
    const Color outline = sprite.outline.a > 0.f ? sprite.outline : motion.outline;
    Inks ink{fill, Shade(fill, 0.45f), Shade(fill, -0.5f), outline.a > 0.f ? WithAlpha(outline, fill.a) : Shade(fill, -0.5f)};
    // A few pixels of a small box, a fixed few of a large one (a background).
    const float notch = std::min(0.3f, 18.f / std::max(std::min(w, h), 1.f));
    if (outline.a > 0.f && sprite.shape != eng::SpriteShape::Card) {
        // The outline is the silhouette a little larger, under the fill.
        const float grow = std::clamp(0.05f * std::min(w, h), 1.f, 4.f);
        ShapeFrame wide = frame;
        // The factor adds grow pixels on each of the two sides. A 40 by 80 box has grow = 2, so
        // its width is scaled by 1.1 to 44 and its height by 1.05 to 84, which gives an even rim
        // on both axes.
        wide.ux = {frame.ux.x * (1.f + 2.f * grow / std::max(w, 1.f)), frame.ux.y * (1.f + 2.f * grow / std::max(w, 1.f))};
        wide.uy = {frame.uy.x * (1.f + 2.f * grow / std::max(h, 1.f)), frame.uy.y * (1.f + 2.f * grow / std::max(h, 1.f))};
        ShapeBrush outline(painter, wide);
        Inks silhouette{ink.accent, ink.accent, ink.accent, ink.accent, true};
        Body(outline, sprite, silhouette, motion, notch);
    }
    ShapeBrush brush(painter, frame);
    Body(brush, sprite, ink, motion, notch);

    if (!sprite.glyph.empty() && h >= 10.f) {
        // Longer glyphs get a smaller size to fit: in a box 100 pixels high, one or two characters
        // are set at 50 and three at 32. The lower limit matters for small boxes, where 10 * 0.32
        // would give 3.
        const int px = std::clamp(static_cast<int>(h * (sprite.glyph.size() > 2 ? 0.32f : 0.5f)), 6, 120);
        const eng::Vector2 size = painter.MeasureText(sprite.glyph, px, FontFace::Bold);
        // Text more than a tenth wider than the box is left out altogether, neither shrunk nor
        // cut.
        if (size.x > 0.f && size.x <= w * 1.1f) {
            const Color ink2 = sprite.shape == eng::SpriteShape::Card ? Contrast(fill) : Contrast(fill);
            // Half the measured size is taken off the frame's centre to place the text. Only the
            // origin is used, so the glyph is not turned or mirrored with the shape.
            painter.DrawText(sprite.glyph, frame.origin.x - size.x * 0.5f, frame.origin.y - size.y * 0.5f, px, ink2,
                             FontFace::Bold);
        }
    }
}

}  // namespace gorran::window
