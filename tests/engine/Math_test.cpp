/*
 * Checks quaternion and vector maths against known quarter turns, algebraic identities and sweeps
 * of angles. Rotations are compared by their effect on the basis vectors and angles by their
 * shortest gap, so different spellings of one turn count as equal. The sweeps go to Euler angles
 * and back, first where the triple is unique, then across the vertical where only the rotation is.
 * A table of pairs pins how far apart two vectors may be and still count as the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {
namespace {

// Each axis is checked on its own, so the distance may reach about 1.7 times tol. A tol of 0 asks
// for exact equality.
void ExpectNear(const Vector3& got, const Vector3& want, float tol, const char* what = "") {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

// Two quaternions are the same rotation when they move every basis vector alike (q and -q are).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tol, const char* what = "") {
    // Three vectors are enough: a rotation is linear, so its effect on the basis fixes its effect
    // on everything.
    for (const Vector3& v : {Vector3::right(), Vector3::up(), Vector3::forward()}) ExpectNear(a * v, b * v, tol, what);
}

// Measures round the circle, so 359.9995 and 0 are 0.0005 apart and not almost 360.
float AngleGap(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

TEST(Quaternion, EulerAppliesZThenXThenY) {
    ExpectNear(Quaternion::Euler(0.f, 90.f, 0.f) * Vector3::forward(), Vector3::right(), 1e-6f);
    ExpectNear(Quaternion::Euler(90.f, 0.f, 0.f) * Vector3::forward(), Vector3::down(), 1e-6f);
    ExpectNear(Quaternion::Euler(0.f, 0.f, 90.f) * Vector3::right(), Vector3::up(), 1e-6f);
    // z turns right to up, then x turns up to forward; in the other order right would stay put.
    ExpectNear(Quaternion::Euler(90.f, 0.f, 90.f) * Vector3::right(), Vector3::forward(), 1e-6f);
    // x turns forward to down, then y leaves down alone.
    ExpectNear(Quaternion::Euler(90.f, 90.f, 0.f) * Vector3::forward(), Vector3::down(), 1e-6f);
    // In a product the rightmost factor acts first, so this spells out z, then x, then y with
    // angles that are not quarter turns.
    ExpectSameRotation(Quaternion::Euler(30.f, 40.f, 50.f),
                       Quaternion::AngleAxis(40.f, Vector3::up()) * Quaternion::AngleAxis(30.f, Vector3::right()) *
                           Quaternion::AngleAxis(50.f, Vector3::forward()),
                       1e-6f);
}

TEST(Quaternion, RotatesVectorsAndInverseUndoes) {
    const Quaternion q = Quaternion::AngleAxis(90.f, Vector3::up());
    ExpectNear(q * Vector3::forward(), Vector3::right(), 1e-6f);
    ExpectNear(q * Vector3::right(), Vector3::back(), 1e-6f);
    ExpectNear(q * Vector3::up(), Vector3::up(), 1e-6f);
    const Quaternion r = Quaternion::Euler(12.f, 200.f, -33.f);
    const Vector3 v{1.f, -2.f, 3.5f};
    ExpectNear(Quaternion::Inverse(r) * (r * v), v, 1e-5f);
    EXPECT_NEAR((r * v).magnitude(), v.magnitude(), 1e-5f);
    // Tolerance 0: the identity must give the vector back without any rounding.
    ExpectNear(Quaternion::identity() * v, v, 0.f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.f, 1e-3f);
    // Exactly 0 is asked for, although rounding can leave the dot product of r with itself a
    // little off 1, which a bare arc cosine would turn into a small angle.
    EXPECT_EQ(Quaternion::Angle(r, r), 0.f);
}

// Inside x in (-90, 90) the angles themselves come back, wrapped into [0, 360).
TEST(Quaternion, EulerAnglesReturnTheAnglesGiven) {
    // x stays 5 degrees short of the vertical, where y and z are still separate. y runs past a
    // full turn and below zero to exercise the wrapping; -180 may come back as 180, which AngleGap
    // accepts.
    for (float x = -85.f; x <= 85.f; x += 17.f) {
        for (float y = -180.f; y < 540.f; y += 23.f) {
            for (float z = -180.f; z <= 180.f; z += 29.f) {
                const Vector3 e = Quaternion::Euler(x, y, z).eulerAngles();
                EXPECT_LT(AngleGap(e.x, x), 1e-3f) << x << ' ' << y << ' ' << z;
                EXPECT_LT(AngleGap(e.y, y), 1e-3f) << x << ' ' << y << ' ' << z;
                EXPECT_LT(AngleGap(e.z, z), 1e-3f) << x << ' ' << y << ' ' << z;
            }
        }
    }
}

// Whatever triple comes back, it must name the same rotation, including near the gimbal lock
// where the angles are ill-conditioned and each component lies in [0, 360).
TEST(Quaternion, EulerAnglesRebuildTheSameRotationEverywhere) {
    std::vector<float> xs;
    for (float x = -180.f; x <= 180.f; x += 13.f) xs.push_back(x);
    // The steps of 13 pass through -89, 80 and 93 and so miss both poles. These extra values sit
    // on them and close by on either side, where y and z start to merge.
    for (float x : {89.f, 89.8f, 89.9f, 89.99f, 89.999f, 90.f, 90.001f, 90.2f, -89.9f, -90.f, 270.f, 269.8f}) xs.push_back(x);
    for (float x : xs) {
        for (float y = -180.f; y <= 180.f; y += 31.f) {
            for (float z = -180.f; z <= 180.f; z += 37.f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                for (float c : {e.x, e.y, e.z}) {
                    EXPECT_GE(c, 0.f);
                    EXPECT_LT(c, 360.f);
                }
                ExpectSameRotation(Quaternion::Euler(e), q, 1e-5f);
                // The loops cover 40 * 12 * 10 = 4800 rotations. Stopping at the first bad one,
                // with its angles, keeps a broken conversion from flooding the output.
                if (HasFailure()) {
                    ADD_FAILURE() << "at (" << x << ", " << y << ", " << z << ") -> (" << e.x << ", " << e.y << ", "
                                  << e.z << ")";
                    return;
                }
            }
        }
    }
}

TEST(Quaternion, EulerAnglesAtTheGimbalLockPutTheTurnInY) {
    const Vector3 e = Quaternion::Euler(90.f, 30.f, 0.f).eulerAngles();
    ExpectNear(e, {90.f, 30.f, 0.f}, 1e-3f);
    // With x at 90, y and z turn about the same axis and only y - z survives. z is reported as 0
    // and y takes the whole turn: 30 - 45 = -15, that is 345.
    const Vector3 f = Quaternion::Euler(90.f, 30.f, 45.f).eulerAngles();
    EXPECT_NEAR(f.x, 90.f, 1e-3f);
    EXPECT_LT(AngleGap(f.z, 0.f), 1e-3f);
    EXPECT_LT(AngleGap(f.y, 30.f - 45.f), 1e-3f);
    // At the other pole the two add up instead, so y is 30 + 45 = 75, and x comes back as 270
    // because -90 is wrapped.
    const Vector3 g = Quaternion::Euler(-90.f, 30.f, 45.f).eulerAngles();
    EXPECT_NEAR(g.x, 270.f, 1e-3f);
    EXPECT_LT(AngleGap(g.z, 0.f), 1e-3f);
    EXPECT_LT(AngleGap(g.y, 30.f + 45.f), 1e-3f);
}

TEST(Quaternion, EulerAnglesFoldXPastTheVertical) {
    // Tilting 100 degrees is 10 past the vertical. The same pose is a tilt of 80 while facing
    // backwards and upside down, hence the two 180s.
    ExpectNear(Quaternion::Euler(100.f, 0.f, 0.f).eulerAngles(), {80.f, 180.f, 180.f}, 1e-3f);
    // A hair below zero must wrap to just under 360, never to 360 itself.
    const Vector3 e = Quaternion::Euler(0.f, -0.001f, 0.f).eulerAngles();
    EXPECT_LT(e.y, 360.f);
    EXPECT_GT(e.y, 359.99f);
}

TEST(Quaternion, SlerpHitsBothEndsAndClamps) {
    const Quaternion a = Quaternion::Euler(10.f, 20.f, 30.f);
    const Quaternion b = Quaternion::Euler(-40.f, 170.f, 5.f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.f), a, 1e-6f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1.f), b, 1e-6f);
    // A fraction outside 0 to 1 stops at the nearer end and does not turn on beyond it.
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.f), a, 1e-6f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.f), b, 1e-6f);
    const Quaternion mid = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0.f, 90.f, 0.f), 0.5f);
    ExpectSameRotation(mid, Quaternion::Euler(0.f, 45.f, 0.f), 1e-6f);
    // -b is the same rotation: the path must still be the short one.
    const Quaternion e90 = Quaternion::Euler(0.f, 90.f, 0.f);
    // The dot product of the two ends is -cos 45, about -0.707. Without a change of sign the path
    // would cover 270 degrees the other way, and its middle would be -135 about y, not 45.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), {-e90.x, -e90.y, -e90.z, -e90.w}, 0.5f),
                       Quaternion::Euler(0.f, 45.f, 0.f), 1e-6f);
    // Nearly equal ends take the linear path and must stay unit length.
    const Quaternion n = Quaternion::Slerp(a, Quaternion::Euler(10.f, 20.5f, 30.f), 0.5f);
    // A straight blend of two unit quaternions falls short of length 1 unless it is normalised
    // afterwards.
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.f, 1e-6f);
    ExpectSameRotation(n, Quaternion::Euler(10.f, 20.25f, 30.f), 1e-5f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    struct Case {
        Vector3 forward, up;
    };
    // Half of the rows have forward and up parallel or opposite, where up gives no hint of the
    // roll and some other axis must step in. The directions of length 13 and 2 check that forward
    // need not be a unit vector.
    for (const Case& c : {Case{{0.f, 0.f, 1.f}, Vector3::up()}, Case{{1.f, 0.f, 0.f}, Vector3::up()},
                          Case{{0.f, 0.f, -1.f}, Vector3::up()}, Case{{3.f, -4.f, 12.f}, Vector3::up()},
                          Case{{0.f, 1.f, 0.f}, Vector3::up()}, Case{{0.f, -2.f, 0.f}, Vector3::up()},
                          Case{{1.f, 0.f, 0.f}, Vector3::right()}, Case{{-1.f, 0.f, 0.f}, Vector3::right()},
                          Case{{0.f, 0.f, 1.f}, Vector3::forward()}, Case{{0.f, 0.f, 1.f}, Vector3::right()}}) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
        ExpectNear(q * Vector3::forward(), c.forward.normalized(), 1e-5f);
        // The rotated up leans toward the requested up whenever the two are not parallel.
        const Vector3 along = c.forward.normalized() * Vector3::Dot(c.up, c.forward.normalized());
        // Taking away the part of up that lies along forward leaves the nearest direction at right
        // angles to it. For (3, -4, 12) that is (12, 153, 48) / 169 before normalising.
        const Vector3 upInPlane = (c.up - along).normalized();
        // For parallel inputs nothing is left, and the check relies on normalized() giving zero
        // for a zero vector. The roll is then free and only forward is tested.
        if (upInPlane.sqrMagnitude() > 0.f) ExpectNear(q * Vector3::up(), upInPlane, 1e-5f);
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0.f, 90.f, 0.f), 1e-6f);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::up()), Quaternion::Euler(270.f, 0.f, 0.f), 1e-6f);
    // A zero direction points nowhere, so the answer is no rotation, and exactly that.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity(), 0.f);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

struct ApproxCase {
    const char* name;
    Vector3 a, b;
    bool equal;
};

class VectorApproximately : public ::testing::TestWithParam<ApproxCase> {};

// The switch knobs of the settings compare a position that went through float arithmetic with
// the place it was put: rounding must not count, a visible move must.
TEST_P(VectorApproximately, AllowsRoundingOnlyByDistance) {
    const ApproxCase& c = GetParam();
    EXPECT_EQ(Vector3::Approximately(c.a, c.b), c.equal);
    // The order of the arguments must not matter.
    EXPECT_EQ(Vector3::Approximately(c.b, c.a), c.equal);
}

// The limit lies between 9e-6 and 1.1e-5 and applies to the distance, not to each axis: two
// offsets of 8e-6 make about 1.13e-5 and fail. One float step at 57 is about 3.8e-6 and passes.
const ApproxCase kApproxCases[] = {
    {"Same", {-57.f, 6.f, 0.f}, {-57.f, 6.f, 0.f}, true},
    {"OneUlpOff", {-57.f, 6.f, 0.f}, {std::nextafter(-57.f, 0.f), 6.f, 0.f}, true},
    {"ThroughArithmetic", {-57.f, 6.f, 0.f}, {(-57.f * 0.9f) / 0.9f, 6.f, 0.f}, true},
    {"JustInside", {0.f, 0.f, 0.f}, {9e-6f, 0.f, 0.f}, true},
    {"JustOutside", {0.f, 0.f, 0.f}, {1.1e-5f, 0.f, 0.f}, false},
    {"TheOtherSide", {-57.f, 6.f, 0.f}, {57.f, 6.f, 0.f}, false},
    {"DiagonalOutside", {0.f, 0.f, 0.f}, {8e-6f, 8e-6f, 0.f}, false},
    {"DepthCounts", {1.f, 2.f, 0.f}, {1.f, 2.f, 1.f}, false},
};
INSTANTIATE_TEST_SUITE_P(Math, VectorApproximately, ::testing::ValuesIn(kApproxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VectorApproximately, TwoDimensionsTooAllowRoundingOnly) {
    // The gap here is about 1e-6; the one below is 1e-3, far more than rounding at this size.
    EXPECT_TRUE(Vector2::Approximately({3.f, 4.f}, {3.f, 4.000001f}));
    EXPECT_FALSE(Vector2::Approximately({3.f, 4.f}, {3.f, 4.001f}));
}

}  // namespace
}  // namespace eng
