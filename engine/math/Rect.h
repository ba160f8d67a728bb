#pragma once
#include "engine/math/Vector2.h"

namespace eng {

// An axis-aligned rectangle from (x, y) spanning width and height. A negative size is allowed
// and means the rectangle is flipped on that axis; only the allowInverse queries honour it.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float v) { float m = xMax(); x = v; width = m - v; }
    constexpr void SetYMin(float v) { float m = yMax(); y = v; height = m - v; }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetCenter(Vector2 c) { x = c.x - width / 2.f; y = c.y - height / 2.f; }

    // Min edges inclusive, max edges exclusive, so rects tiling a plane never share a point.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    [[nodiscard]] constexpr bool Contains(Vector2 p, bool allowInverse) const {
        return (allowInverse ? Normalized() : *this).Contains(p);
    }
    // Touching edges do not overlap.
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o, bool allowInverse) const {
        return allowInverse ? Normalized().Overlaps(o.Normalized()) : Overlaps(o);
    }

    // The same area with a non-negative size.
    [[nodiscard]] constexpr Rect Normalized() const {
        Rect r = *this;
        if (r.width < 0.f) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0.f) { r.y += r.height; r.height = -r.height; }
        return r;
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
