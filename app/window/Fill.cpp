/*
 * Works out which part of the unit square a filled image shows and writes it as a triangle fan.
 * Linear fills are a plain rectangle. Radial fills go to Sector, which starts at the pivot, uses
 * Exit to find where the first and last rays leave the square, and puts the corners passed on the
 * way between them. Angles are in degrees, counter-clockwise from the right; a clockwise fill has
 * a negative sweep.
 */
#include "app/window/Fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace gorran::window {
namespace {

using eng::Vector2;
constexpr float kPi = 3.14159265358979f;
constexpr float kEps = 1e-5f;

// Where a ray from a point in (or on the edge of) the unit square leaves it.
Vector2 Exit(Vector2 from, float degrees) {
    const float rad = degrees * kPi / 180.f;
    float dx = std::cos(rad), dy = std::sin(rad);
    // cos(90 deg) is not exactly 0 in float: a grazing ray would leave at once.
    if (std::abs(dx) < kEps) dx = 0.f;
    if (std::abs(dy) < kEps) dy = 0.f;
    // Each axis the ray moves along can only shorten t, so the nearest edge ahead wins. From (0.5,
    // 0.5) at 0 degrees only x counts: t = 0.5 and the exit is (1, 0.5).
    float t = std::numeric_limits<float>::infinity();
    if (dx > 0.f) t = std::min(t, (1.f - from.x) / dx);
    if (dx < 0.f) t = std::min(t, -from.x / dx);
    if (dy > 0.f) t = std::min(t, (1.f - from.y) / dy);
    if (dy < 0.f) t = std::min(t, -from.y / dy);
    if (!std::isfinite(t) || t < 0.f) t = 0.f;
    return {std::clamp(from.x + dx * t, 0.f, 1.f), std::clamp(from.y + dy * t, 0.f, 1.f)};
}

void Sector(Vector2 pivot, float start, float sweep, std::vector<Vector2>& fan) {
    std::array<std::pair<float, Vector2>, 4> stops;  // (degrees along the sweep, point)
    size_t count = 0;
    const float span = std::abs(sweep);
    const float dir = sweep < 0.f ? -1.f : 1.f;
    // Corners inside the sweep keep the outline on the square's edges.
    for (Vector2 c : {Vector2{0.f, 0.f}, Vector2{1.f, 0.f}, Vector2{1.f, 1.f}, Vector2{0.f, 1.f}}) {
        const Vector2 d = c - pivot;
        // A Radial90 pivot is itself a corner, and a corner at the pivot has no direction to
        // measure.
        if (d.magnitude() < kEps) continue;
        float along = std::fmod((std::atan2(d.y, d.x) * 180.f / kPi - start) * dir, 360.f);
        if (along < 0.f) along += 360.f;
        // Corners at either end are left out because Exit already yields them. From the centre,
        // start -90 and sweep 180 put (1, 0) at 45 and (1, 1) at 135, both kept; (0, 1) at 225 and
        // (0, 0) at 315 fall outside.
        if (along > kEps && along < span - kEps) stops[count++] = {along, c};
    }
    std::sort(stops.begin(), stops.begin() + static_cast<std::ptrdiff_t>(count),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    fan.push_back(pivot);
    fan.push_back(Exit(pivot, start));
    for (size_t i = 0; i < count; ++i) fan.push_back(stops[i].second);
    fan.push_back(Exit(pivot, start + sweep));
}

}  // namespace

void FillFan(eng::Image::FillMethod method, int origin, bool clockwise, float amount, std::vector<Vector2>& fan) {
    using M = eng::Image::FillMethod;
    fan.clear();
    // NaN is tested first, as clamp would pass it through and the test for zero below would not
    // stop it.
    const float f = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
    if (f <= 0.f) return;
    const float turn = clockwise ? -1.f : 1.f;
    auto quad = [&](float x0, float y0, float x1, float y1) {
        fan.insert(fan.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    };
    switch (method) {
        case M::Horizontal: {
            // From the right, an amount of 0.25 covers x from 0.75 to 1.
            const float x0 = origin == eng::Image::Right ? 1.f - f : 0.f;
            quad(x0, 0.f, x0 + f, 1.f);
            return;
        }
        case M::Vertical: {
            const float y0 = origin == eng::Image::Top ? 1.f - f : 0.f;
            quad(0.f, y0, 1.f, y0 + f);
            return;
        }
        case M::Radial90: {
            // Corners from the bottom-left, counter-clockwise; `inward` points across the square.
            static constexpr Vector2 kCorner[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
            static constexpr float kInward[4] = {45.f, 135.f, 225.f, 315.f};
            // The mask keeps the table index within 0..3 whatever origin is passed.
            const int o = origin & 3;
            Sector(kCorner[o], kInward[o] - 45.f * turn, 90.f * f * turn, fan);
            return;
        }
        case M::Radial180: {
            // Edges from the bottom, counter-clockwise.
            static constexpr Vector2 kMiddle[4] = {{0.5f, 0.f}, {1.f, 0.5f}, {0.5f, 1.f}, {0.f, 0.5f}};
            static constexpr float kInward[4] = {90.f, 180.f, 270.f, 0.f};
            const int o = origin & 3;
            // The sweep starts along the edge, a quarter turn before the inward direction. From
            // the bottom, counter-clockwise at 0.5, it runs from 0 to 90 degrees and shows the
            // right half.
            Sector(kMiddle[o], kInward[o] - 90.f * turn, 180.f * f * turn, fan);
            return;
        }
        case M::Radial360: {
            static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
            if (f >= 1.f) quad(0.f, 0.f, 1.f, 1.f);
            else Sector({0.5f, 0.5f}, kStart[origin & 3], 360.f * f * turn, fan);
            return;
        }
    }
}

}  // namespace gorran::window
