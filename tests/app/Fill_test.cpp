#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/window/Fill.h"
#include "tests/support/CaseName.h"

namespace gorran::window {
namespace {

using eng::Vector2;
using M = eng::Image::FillMethod;

float FanArea(const std::vector<Vector2>& fan) {
    float area = 0.f;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

bool Covers(const std::vector<Vector2>& fan, Vector2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        if (InTriangle(p, fan[0], fan[i], fan[i + 1])) return true;
    }
    return false;
}

struct FillCase {
    M method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 shown;   // a point of the unit square that must be drawn
    Vector2 hidden;  // ... and one that must not
};

class FillFanTest : public ::testing::TestWithParam<FillCase> {};

// "Radial360_Bottom_Clockwise_Half": the method, where it starts, which way it turns, how much.
std::string FillCaseName(const ::testing::TestParamInfo<FillCase>& info) {
    const FillCase& c = info.param;
    static constexpr const char* kEdge[4] = {"Bottom", "Right", "Top", "Left"};
    static constexpr const char* kCorner[4] = {"BottomLeft", "BottomRight", "TopRight", "TopLeft"};
    std::string name;
    switch (c.method) {
        case M::Horizontal: name = c.origin == eng::Image::Right ? "Horizontal_Right" : "Horizontal_Left"; break;
        case M::Vertical: name = c.origin == eng::Image::Top ? "Vertical_Top" : "Vertical_Bottom"; break;
        case M::Radial90: name = std::string("Radial90_") + kCorner[c.origin & 3]; break;
        case M::Radial180: name = std::string("Radial180_") + kEdge[c.origin & 3]; break;
        case M::Radial360: name = std::string("Radial360_") + kEdge[c.origin & 3]; break;
    }
    const bool radial = c.method != M::Horizontal && c.method != M::Vertical;
    if (radial) name += c.clockwise ? "_Clockwise" : "_Anticlockwise";
    if (c.amount == 0.25f) return name + "_Quarter";
    if (c.amount == 0.5f) return name + "_Half";
    if (c.amount == 0.75f) return name + "_ThreeQuarters";
    if (c.amount == 1.f) return name + "_Full";
    return name + "_" + eng::test::NumberName(c.amount);
}

// The drawn share of the rectangle is the fill amount, and it starts where the origin says.
TEST_P(FillFanTest, CoversTheAmountFromTheOrigin) {
    const FillCase& c = GetParam();
    std::vector<Vector2> fan{{9.f, 9.f}};  // left over from an earlier image: cleared
    FillFan(c.method, c.origin, c.clockwise, c.amount, fan);
    EXPECT_NEAR(FanArea(fan), c.amount, 1e-4f);
    EXPECT_TRUE(Covers(fan, c.shown));
    EXPECT_FALSE(Covers(fan, c.hidden));
}

INSTANTIATE_TEST_SUITE_P(Methods, FillFanTest, ::testing::Values(
    FillCase{M::Horizontal, eng::Image::Left, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
    FillCase{M::Horizontal, eng::Image::Right, true, 0.3f, {0.9f, 0.1f}, {0.6f, 0.5f}},
    FillCase{M::Vertical, eng::Image::Bottom, true, 0.25f, {0.5f, 0.2f}, {0.5f, 0.3f}},
    FillCase{M::Vertical, eng::Image::Top, true, 0.5f, {0.1f, 0.9f}, {0.1f, 0.4f}},
    // From the bottom, clockwise: the bottom-left quarter first, then the top-left.
    FillCase{M::Radial360, 0, true, 0.25f, {0.3f, 0.2f}, {0.7f, 0.2f}},
    FillCase{M::Radial360, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    FillCase{M::Radial360, 0, false, 0.25f, {0.7f, 0.2f}, {0.3f, 0.2f}},
    FillCase{M::Radial360, 2, true, 0.75f, {0.2f, 0.2f}, {0.3f, 0.9f}},
    FillCase{M::Radial360, 0, true, 1.f, {0.01f, 0.99f}, {2.f, 2.f}},
    // Radial180 from the bottom edge, clockwise: from the left side over the top.
    FillCase{M::Radial180, 0, true, 0.5f, {0.2f, 0.6f}, {0.8f, 0.6f}},
    FillCase{M::Radial180, 3, false, 0.5f, {0.6f, 0.1f}, {0.6f, 0.9f}},
    // Radial90 from the bottom-left corner, clockwise: from the top edge towards the right.
    FillCase{M::Radial90, 0, true, 0.5f, {0.2f, 0.9f}, {0.9f, 0.2f}},
    FillCase{M::Radial90, 2, false, 0.5f, {0.1f, 0.9f}, {0.9f, 0.1f}}),
    FillCaseName);

TEST(FillFan, NothingShowsAtZeroAndAmountsAreClamped) {
    auto fan = [](M method, float amount) {
        std::vector<Vector2> out{{9.f, 9.f}};
        FillFan(method, 0, true, amount, out);
        return out;
    };
    EXPECT_TRUE(fan(M::Radial360, 0.f).empty());
    EXPECT_TRUE(fan(M::Horizontal, -1.f).empty());
    EXPECT_TRUE(fan(M::Horizontal, std::nanf("")).empty());
    EXPECT_NEAR(FanArea(fan(M::Horizontal, 7.f)), 1.f, 1e-6f);
}

}  // namespace
}  // namespace gorran::window
