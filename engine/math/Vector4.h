/*
 * Defines a four-component value type that widens implicitly from the smaller vectors and narrows
 * back only by explicit cast. All four components count equally in length, dot product,
 * interpolation and comparison; w gets no homogeneous-coordinate treatment.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace eng {

// Four floats: shader parameters, safe-area insets, borders.
struct Vector4 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 0.f;

    constexpr Vector4() = default;
    // w may be left out and is then 0, the same value the conversions from Vector3 and Vector2
    // give it.
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.f) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.f) {}  // NOLINT: implicit like the engine's own
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.f), w(0.f) {}         // NOLINT: implicit like the engine's own
    // Explicit because narrowing drops components: w here, and z as well in the cast below.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Vector4 one() { return {1.f, 1.f, 1.f, 1.f}; }

    [[nodiscard]] float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    [[nodiscard]] Vector4 normalized() const {
        float m = magnitude();
        // (1, 1, 1, 1) has length 2 and gives 0.5 in each component. At length 1e-5 or below the
        // result is zero, not a unit vector.
        return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
    }

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // Holds t within 0 to 1 before handing over, so the result stays between a and b;
        // LerpUnclamped extrapolates instead.
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return LerpUnclamped(a, b, t);
    }
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Exact, component by component: values that differ only by rounding are unequal, and a NaN
    // component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector4&) const = default;
};

constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }

}  // namespace eng
