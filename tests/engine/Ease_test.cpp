/*
 * Pins the easing curves down at their ends and at points worked out by hand. Every type in kAll
 * goes through the end checks and a round trip between type and name. A second table compares
 * single curves at a chosen time with the formula's value. Case labels are built from EaseName, so
 * the names must also be valid in a test name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"
#include "tests/support/CaseName.h"

using namespace eng;

namespace {

// Nothing ties this list to the enum: a new EaseType gets its end checks only when it is added
// here.
constexpr EaseType kAll[] = {
    EaseType::Linear,
    EaseType::InSine, EaseType::OutSine, EaseType::InOutSine,
    EaseType::InQuad, EaseType::OutQuad, EaseType::InOutQuad,
    EaseType::InCubic, EaseType::OutCubic, EaseType::InOutCubic,
    EaseType::InQuart, EaseType::OutQuart, EaseType::InOutQuart,
    EaseType::InQuint, EaseType::OutQuint, EaseType::InOutQuint,
    EaseType::InExpo, EaseType::OutExpo, EaseType::InOutExpo,
    EaseType::InCirc, EaseType::OutCirc, EaseType::InOutCirc,
    EaseType::InBack, EaseType::OutBack, EaseType::InOutBack,
    EaseType::InElastic, EaseType::OutElastic, EaseType::InOutElastic,
    EaseType::InBounce, EaseType::OutBounce, EaseType::InOutBounce,
};

class EaseEnds : public ::testing::TestWithParam<EaseType> {};

TEST_P(EaseEnds, StartAtZeroEndAtOneExactlyAndClampOutside) {
    const EaseType e = GetParam();
    // The comparison is exact on purpose. A curve such as InExpo, 2^(10t - 10), would start at
    // about 0.001 by its formula alone, and a tween has to begin and finish precisely on its
    // values.
    EXPECT_EQ(Ease(e, 0.f), 0.f);
    EXPECT_EQ(Ease(e, 1.f), 1.f);
    // Time outside 0 to 1 is held at the nearer end, also for the Back and Elastic curves, whose
    // values may leave that range in between.
    EXPECT_EQ(Ease(e, -0.5f), 0.f);
    EXPECT_EQ(Ease(e, 7.f), 1.f);
    EXPECT_EQ(ParseEase(EaseName(e)), e);
}

INSTANTIATE_TEST_SUITE_P(Ease, EaseEnds, ::testing::ValuesIn(kAll),
                         [](const auto& info) { return std::string(EaseName(info.param)); });

struct MidCase {
    EaseType ease;
    // Time is part of the case name as well, which keeps apart curves listed more than once, such
    // as OutQuad at 0.5 and 0.25.
    float t;
    float expected;  // worked out by hand from the curve's formula
};

class EaseMidValues : public ::testing::TestWithParam<MidCase> {};

TEST_P(EaseMidValues, MatchTheFormula) {
    const MidCase& c = GetParam();
    // The margin allows for float rounding in sines, powers and roots, and is far smaller than the
    // gap between two different curves in the table at the same time.
    EXPECT_NEAR(Ease(c.ease, c.t), c.expected, 2e-6f) << EaseName(c.ease) << " at " << c.t;
}

// An Out curve is its In curve turned round: OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, and InBounce
// at 0.5 is 1 - 0.765625 = 0.234375. InOutQuad runs the In curve at double speed and half height
// first, so at 0.25 it is 0.5^2 / 2 = 0.125, and its mirror at 0.75 is 0.875.
INSTANTIATE_TEST_SUITE_P(Ease, EaseMidValues, ::testing::Values(
    MidCase{EaseType::Linear, 0.25f, 0.25f},
    MidCase{EaseType::InSine, 0.5f, 0.29289322f},      // 1 - cos(pi/4)
    MidCase{EaseType::OutSine, 0.5f, 0.70710678f},     // sin(pi/4)
    MidCase{EaseType::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
    MidCase{EaseType::InOutSine, 0.5f, 0.5f},
    MidCase{EaseType::InQuad, 0.5f, 0.25f},
    MidCase{EaseType::OutQuad, 0.5f, 0.75f},
    MidCase{EaseType::OutQuad, 0.25f, 0.4375f},
    MidCase{EaseType::InOutQuad, 0.25f, 0.125f},
    MidCase{EaseType::InOutQuad, 0.75f, 0.875f},
    MidCase{EaseType::InCubic, 0.5f, 0.125f},
    MidCase{EaseType::OutCubic, 0.5f, 0.875f},
    MidCase{EaseType::InOutCubic, 0.25f, 0.0625f},
    MidCase{EaseType::InQuart, 0.5f, 0.0625f},
    MidCase{EaseType::OutQuart, 0.5f, 0.9375f},
    MidCase{EaseType::InQuint, 0.5f, 0.03125f},
    MidCase{EaseType::OutQuint, 0.5f, 0.96875f},
    MidCase{EaseType::InOutQuint, 0.25f, 0.015625f},
    MidCase{EaseType::InExpo, 0.5f, 0.03125f},         // 2^-5
    MidCase{EaseType::OutExpo, 0.5f, 0.96875f},
    MidCase{EaseType::InOutExpo, 0.25f, 0.015625f},
    MidCase{EaseType::InOutExpo, 0.5f, 0.5f},
    MidCase{EaseType::InCirc, 0.6f, 0.2f},             // 1 - sqrt(1 - 0.36)
    MidCase{EaseType::OutCirc, 0.4f, 0.8f},
    MidCase{EaseType::InOutCirc, 0.25f, 0.0669873f},   // (1 - sqrt(0.75)) / 2
    MidCase{EaseType::InBack, 0.5f, -0.0876975f},      // 2.70158 / 8 - 1.70158 / 4: dips below 0
    MidCase{EaseType::OutBack, 0.5f, 1.0876975f},      // overshoots 1
    MidCase{EaseType::InOutBack, 0.5f, 0.5f},
    MidCase{EaseType::InElastic, 0.5f, -0.015625f},    // -2^-5 sin(pi/6)
    MidCase{EaseType::OutElastic, 0.5f, 1.015625f},    // 2^-5 sin(5pi/6) + 1
    MidCase{EaseType::OutBounce, 0.2f, 0.3025f},       // 7.5625 t^2 on the first arc
    MidCase{EaseType::OutBounce, 0.5f, 0.765625f},
    MidCase{EaseType::OutBounce, 1.f / 2.75f, 1.f},    // the first arc touches the ground
    MidCase{EaseType::InBounce, 0.5f, 0.234375f},
    MidCase{EaseType::InOutBounce, 0.25f, 0.1171875f}),
    [](const auto& info) { return std::string(EaseName(info.param.ease)) + "_At" + eng::test::NumberName(info.param.t); });

TEST(EaseDefaults, DefaultEaseIsOutQuadAndUnknownNamesParseToNothing) {
    EXPECT_EQ(kDefaultEase, EaseType::OutQuad);
    // ParseEase returns an empty optional for a name it does not know, and it minds the case:
    // "linear" is not "Linear".
    EXPECT_FALSE(ParseEase("Flash").has_value());
    EXPECT_FALSE(ParseEase("linear").has_value());
    EXPECT_EQ(ParseEase("InOutSine"), EaseType::InOutSine);
}

}  // namespace
