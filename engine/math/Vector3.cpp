#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // Below this a direction is not defined: the straight line is the only sensible path.
    constexpr float kTiny = 1e-6f;
    if (la < kTiny || lb < kTiny) return LerpUnclamped(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float dot = std::clamp(Dot(na, nb), -1.f, 1.f);
    const float length = la + (lb - la) * t;
    const float theta = std::acos(dot) * t;
    // The unit vector in the plane of both, perpendicular to a, on b's side.
    Vector3 towards = nb - na * dot;
    float m = towards.magnitude();
    if (m < kTiny) {
        if (dot > 0.f) return na * length;  // same direction: only the length changes
        // Opposite: every half circle is as short as any other; take one about a fixed axis
        // perpendicular to a, so the same call always curves the same way.
        towards = Cross(na, std::fabs(na.y) < 0.99f ? up() : right());
        m = towards.magnitude();
    }
    towards = towards / m;
    return (na * std::cos(theta) + towards * std::sin(theta)) * length;
}

}  // namespace eng
