/*
 * Defines a small 2D value type whose operations return new vectors, apart from the compound
 * assignments that modify their left side. The length-based helpers build on one another:
 * magnitude takes the root of sqrMagnitude, and normalized, Distance and MoveTowards use
 * magnitude.
 */
#pragma once
#include <cmath>

namespace eng {

struct Vector3;

// A 2D vector with the engine's single-precision arithmetic.
struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Only declared here because Vector3 is still incomplete; the body sits in Vector3.h, so code
    // that uses this conversion must include that header.
    constexpr explicit Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }
    static constexpr Vector2 up() { return {0.f, 1.f}; }
    static constexpr Vector2 down() { return {0.f, -1.f}; }
    static constexpr Vector2 left() { return {-1.f, 0.f}; }
    static constexpr Vector2 right() { return {1.f, 0.f}; }

    [[nodiscard]] float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    [[nodiscard]] Vector2 normalized() const {
        float m = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A vector of length 1e-5 or less gives zero,
        // which avoids dividing by nothing, so callers can't rely on a unit result.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Extrapolates outside 0 to 1: from 2 to 6 with t = 1.5 gives 8, where Lerp stops at 6.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float m = d.magnitude();
        // Returning the target itself lands exactly on it, without overshoot. The zero test
        // prevents 0 / 0 when maxDelta is negative. From (0, 0) to (3, 4) with maxDelta 2 the
        // result is (1.2, 1.6).
        if (m <= maxDelta || m == 0.f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison; Approximately allows for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    // Within 1e-5 of each other: what a position written once and read back after some float
    // arithmetic (a layout pass, a tween that has landed) still equals.
    [[nodiscard]] static constexpr bool Approximately(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < kApproximateSqr;
    }
    static constexpr float kApproximateSqr = 1e-10f;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace eng
