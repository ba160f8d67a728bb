/*
 * Pins the scalar maths helpers to known values, mostly at their edges: halves, int limits, NaN,
 * signed zero, empty lists, equal ends and fractions out of range. Two tables feed each row to
 * several related functions, so these cannot drift apart. Plain equality is used where the result
 * must be exact, and EXPECT_FLOAT_EQ where the arithmetic may round in the last places.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "tests/support/CaseName.h"

namespace eng {
namespace {

struct RoundCase {
    float in;
    float round;
    int floorToInt;
    int ceilToInt;
};

class MathfRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(MathfRound, RoundsHalfToEvenAndConvertsToInt) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(Mathf::Round(c.in), c.round) << c.in;
    // The expected int comes from the expected float, so Round and RoundToInt are held to the same
    // rule for ties.
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.round)) << c.in;
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floorToInt) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceilToInt) << c.in;
}

// Ties go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2. The last two rows catch rounding
// done as floor(x + 0.5): in float, 0.49999997 + 0.5 becomes 1, and 8388609 + 0.5 becomes 8388610,
// although the input is whole already.
INSTANTIATE_TEST_SUITE_P(Table, MathfRound,
                         ::testing::Values(RoundCase{0.5f, 0.f, 0, 1}, RoundCase{1.5f, 2.f, 1, 2},
                                           RoundCase{2.5f, 2.f, 2, 3}, RoundCase{3.5f, 4.f, 3, 4},
                                           RoundCase{-0.5f, 0.f, -1, 0}, RoundCase{-1.5f, -2.f, -2, -1},
                                           RoundCase{-2.5f, -2.f, -3, -2}, RoundCase{2.4999998f, 2.f, 2, 3},
                                           RoundCase{2.5000002f, 3.f, 2, 3}, RoundCase{-7.f, -7.f, -7, -7},
                                           RoundCase{0.49999997f, 0.f, 0, 1},
                                           RoundCase{8388609.f, 8388609.f, 8388609, 8388609}),
                         [](const auto& info) { return test::NumberName(info.param.in); });

TEST(Mathf, IntConversionsSaturateAndMapNaNToZero) {
    // Converting a float outside the range of int is undefined in C++, so the limits and NaN must
    // be handled before the cast.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // -2^31 is itself a float and a valid int, so it passes through without clamping.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(2147483520.f), 2147483520);  // the largest float below 2^31
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    // -0 compares equal to 0, so it counts as not negative.
    EXPECT_EQ(Mathf::Sign(-0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(3.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.f);
}

TEST(Mathf, ConstantsHaveTheEngineValues) {
    // This is the smallest positive float, a denormal: half of it rounds to 0. The checks need
    // denormals, so they would fail in a mode that flushes these to zero.
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.f);
    EXPECT_EQ(Mathf::Epsilon / 2.f, 0.f);
    EXPECT_FLOAT_EQ(Mathf::PI, 3.14159265f);
    EXPECT_FLOAT_EQ(180.f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(Mathf, MinMaxAndClamp) {
    EXPECT_EQ(Mathf::Min({3.f, -1.f, 2.f}), -1.f);
    EXPECT_EQ(Mathf::Max({3.f, -1.f, 7.f}), 7.f);
    // An empty list has no extreme; both functions answer 0 and do not read past the end.
    EXPECT_EQ(Mathf::Max({}), 0.f);
    EXPECT_EQ(Mathf::Min({}), 0.f);
    EXPECT_EQ(Mathf::Clamp(5.f, 0.f, 2.f), 2.f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.f);
}

TEST(Mathf, LerpClampsAndInverseLerpOfEqualEndsIsZero) {
    EXPECT_EQ(Mathf::Lerp(0.f, 10.f, 2.f), 10.f);
    EXPECT_EQ(Mathf::Lerp(0.f, 10.f, -1.f), 0.f);
    EXPECT_EQ(Mathf::Lerp(2.f, 4.f, 0.5f), 3.f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.f, 10.f, 2.f), 20.f);
    EXPECT_EQ(Mathf::InverseLerp(0.f, 10.f, 15.f), 1.f);
    // The ends may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10.f, 0.f, 2.5f), 0.75f);
    // Equal ends would divide by zero, so the result is fixed at 0 whatever the value is.
    EXPECT_EQ(Mathf::InverseLerp(5.f, 5.f, 7.f), 0.f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0.f, 1.f, 5.f), 1.f);
    // The step is a distance; its direction comes from the target, so 3 leads to -3 here.
    EXPECT_EQ(Mathf::MoveTowards(0.f, -10.f, 3.f), -3.f);
    EXPECT_EQ(Mathf::MoveTowards(4.f, 4.f, 1.f), 4.f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.f, 3.f), 1.f);
    // The result takes the sign of the length, where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.f, 3.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(0.f, 3.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.f, 3.f), 2.f);
    // The way back down: one cycle is 6 long, so 4 gives 3 - 1 = 2, and 6.5 is 0.5 into the next
    // cycle.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(6.5f, 3.f), 0.5f);
}

TEST(Mathf, SmoothStepEasesAndClamps) {
    EXPECT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.5f), 5.f);
    // The eased fraction is t * t * (3 - 2t) = 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.f, 10.f, 2.f), 10.f);
    EXPECT_EQ(Mathf::SmoothStep(0.f, 10.f, -1.f), 0.f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.00001f));
    // The tolerance grows with the values: 0.5 passes at a million, while at 1 a gap of 0.00001 is
    // already too much.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.f));
    // Near zero a relative tolerance shrinks to nothing, so a tiny fixed one remains: seven of the
    // smallest steps pass, 1e-40 does not.
    EXPECT_TRUE(Mathf::Approximately(0.f, Mathf::Epsilon * 7.f));
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-40f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

// delta is the signed turn from a to b.
struct AngleCase {
    float a, b, delta;
};

class MathfDeltaAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(MathfDeltaAngle, TakesTheShortestWayRound) {
    const AngleCase& c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;
    // The result is not wrapped: from 350 to 10 it ends at 370, and halfway it is 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, 1.f), c.a + c.delta);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, 0.5f), c.a + c.delta / 2.f);
}

// A half turn comes out as +180 and never -180, one degree more flips to -179, and whole turns
// such as 1080 drop out.
INSTANTIATE_TEST_SUITE_P(Table, MathfDeltaAngle,
                         ::testing::Values(AngleCase{10.f, 350.f, -20.f}, AngleCase{350.f, 10.f, 20.f},
                                           AngleCase{1080.f, 90.f, 90.f}, AngleCase{0.f, 180.f, 180.f},
                                           AngleCase{0.f, 181.f, -179.f}, AngleCase{-90.f, 90.f, 180.f},
                                           AngleCase{45.f, 45.f, 0.f}),
                         [](const auto& info) {
                             return "From" + test::NumberName(info.param.a) + "_To" + test::NumberName(info.param.b);
                         });

TEST(Mathf, MoveTowardsAngleGoesTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // The gap is 20, so a step of 30 lands on the target as it was given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
}

}  // namespace
}  // namespace eng
