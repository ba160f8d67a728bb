// Curves through keyframes with tangents: values, ends, steps, and the file form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "tests/support/CaseName.h"

namespace eng {
namespace {

// One reading of a curve, compared to within 1e-5. The text in what is shown on failure and also
// supplies the test's name.
struct Sample {
    const char* what;
    AnimationCurve curve;
    float time;
    float value;
};

class CurveValue : public ::testing::TestWithParam<Sample> {};

TEST_P(CurveValue, Evaluates) { EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().value, 1e-5f) << GetParam().what; }

// Slope 5 from 0 to 10 over two seconds, so 0.5 s reads 2.5.
const AnimationCurve kLine = AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f);
// Both ends are flat, which leaves h01(t) = 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
// 0.15625.
const AnimationCurve kEase = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
// Leaves 0 with slope 2 and reaches 1 flat at 0.5: past it, it stays at 1.
const AnimationCurve kFast({Keyframe{0.f, 0.f, 0.f, 2.f}, Keyframe{0.5f, 1.f, 0.f, 0.f}, Keyframe{1.f, 1.f, 0.f, 0.f}});
// An infinite outgoing tangent makes a step: the curve holds 3 until time 1 is reached, then reads
// 7. Put into the cubic formula, such a tangent would give no finite value.
const AnimationCurve kStep({Keyframe{0.f, 3.f, 0.f, std::numeric_limits<float>::infinity()}, Keyframe{1.f, 7.f, 0.f, 0.f}});

// Outside its keys a curve keeps the end value and does not extend the slope: the single key has
// tangents of 9 and still reads 4 at -5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveValue,
    ::testing::Values(Sample{"empty", AnimationCurve(), 0.3f, 0.f},
                      Sample{"one key", AnimationCurve({Keyframe{1.f, 4.f, 9.f, 9.f}}), -5.f, 4.f},
                      Sample{"line start", kLine, 0.f, 0.f}, Sample{"line middle", kLine, 0.5f, 2.5f},
                      Sample{"line end", kLine, 2.f, 10.f}, Sample{"before the first key", kLine, -1.f, 0.f},
                      Sample{"after the last key", kLine, 5.f, 10.f}, Sample{"ease middle", kEase, 0.5f, 0.5f},
                      // Flat ends: h01(0.25) = 0.15625.
                      Sample{"ease quarter", kEase, 0.25f, 0.15625f},
                      // h10(0.5) * dt * 2 + h01(0.5) = 0.125 * 0.5 * 2 + 0.5.
                      Sample{"tangent", kFast, 0.25f, 0.625f}, Sample{"flat after reaching 1", kFast, 0.75f, 1.f},
                      Sample{"step holds", kStep, 0.999f, 3.f}, Sample{"step lands", kStep, 1.f, 7.f}),
    [](const auto& info) { return test::WordsName(info.param.what); });

TEST(AnimationCurve, KeysStayInTimeOrderOneAtATime) {
    // The keys are given out of order and with time 1 twice; they come out sorted, with two left.
    AnimationCurve c({Keyframe{1.f, 1.f}, Keyframe{0.f, 0.f}, Keyframe{1.f, 2.f}});
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[0].time, 0.f);
    EXPECT_EQ(c.keys()[1].value, 2.f);  // the later key at one time replaces the earlier
    // The result is the new key's index, here 1, between times 0 and 1. Unlike the constructor,
    // AddKey does not replace a key at a time already taken: it returns -1 and the value stays 9.
    EXPECT_EQ(c.AddKey(0.5f, 9.f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 3.f), -1);
    EXPECT_EQ(c.keys()[1].value, 9.f);
}

TEST(AnimationCurve, ReadsItsFileFormsAndRejectsTheRest) {
    const auto parse = [](const char* text) { return nlohmann::json::parse(text).get<AnimationCurve>(); };
    // Tangents may be left out in both forms. The equality below needs an omitted one to read the
    // same as a written 0.
    const AnimationCurve objects = parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 0.5, "value": 1}]})");
    const AnimationCurve arrays = parse(R"([[0, 0, 0, 2], [0.5, 1]])");
    EXPECT_EQ(objects, arrays);
    EXPECT_EQ(objects.keys()[0].outTangent, 2.f);
    // JSON has no number for infinity, so a step's tangent is written as a string.
    EXPECT_TRUE(std::isinf(parse(R"([[0, 0, 0, "Infinity"], [1, 1]])").keys()[0].outTangent));
    nlohmann::json written = objects;
    EXPECT_EQ(written.get<AnimationCurve>(), objects);

    // In order: a key without a value, an unknown field, a key of three numbers (two and four are
    // accepted above), no keys field, text as a value, a word as a tangent, and a bare number.
    for (const char* bad : {R"({"keys": [{"time": 0}]})", R"({"keys": [{"time": 0, "value": 1, "speed": 2}]})",
                            R"([[0, 1, 2]])", R"({"points": []})", R"([[0, "one"]])", R"([[0, 1, 0, "fast"]])", R"(7)"}) {
        EXPECT_THROW(parse(bad), nlohmann::json::exception) << bad;
    }
}

}  // namespace
}  // namespace eng
