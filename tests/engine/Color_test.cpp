/*
 * Checks that colours survive the trip between hex text, 8-bit channels and float channels. A
 * table of strings goes through Color::FromHex, and parsed results are compared as Color32, so
 * tiny float differences do not decide a case. The plain tests then cover writing text,
 * interpolation and the named constants.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "tests/support/CaseName.h"

namespace eng {
namespace {

struct HexCase {
    const char* text;
    // nullopt means the text must be refused, which is not the same as "#00000000" parsing to a
    // fully transparent colour.
    std::optional<Color32> expected;
};

class ColorFromHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorFromHex, ParsesLikeAnHtmlColour) {
    const HexCase& c = GetParam();
    std::optional<Color> got = Color::FromHex(c.text);
    // ASSERT ends the case on a mismatch, so below it c.expected holds a value whenever got does.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (got) {
        EXPECT_EQ(Color32(*got), *c.expected) << c.text;
    }
}

// One-digit channels are doubled, so the 8 in "#F80" becomes 0x88, and a missing alpha reads as
// 255. Names match in either letter case, but spaces around the text are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorFromHex,
    ::testing::Values(HexCase{"#FF0000", Color32{255, 0, 0, 255}}, HexCase{"#ff000080", Color32{255, 0, 0, 128}},
                      HexCase{"#1a2B3c", Color32{0x1A, 0x2B, 0x3C, 255}}, HexCase{"#F80", Color32{255, 0x88, 0, 255}},
                      HexCase{"#F808", Color32{255, 0x88, 0, 0x88}}, HexCase{"#00000000", Color32{0, 0, 0, 0}},
                      HexCase{"red", Color32{255, 0, 0, 255}}, HexCase{"Teal", Color32{0, 128, 128, 255}},
                      HexCase{"lightblue", Color32{173, 216, 230, 255}}, HexCase{"", std::nullopt},
                      HexCase{"#", std::nullopt}, HexCase{"FF0000", std::nullopt}, HexCase{"#GG0000", std::nullopt},
                      HexCase{"#FF00000", std::nullopt}, HexCase{"#FF", std::nullopt},
                      HexCase{" #FF0000", std::nullopt}, HexCase{"#FF0000 ", std::nullopt},
                      HexCase{"#FF0000FF00", std::nullopt}, HexCase{"rouge", std::nullopt},
                      HexCase{"#-F0000", std::nullopt}),
    [](const auto& info) { return test::TextName(info.param.text); });

TEST(Color, ToHexRoundsClampsAndRoundTrips) {
    // 0.5 * 255 is 127.5, which rounds up to 128, or 0x80.
    EXPECT_EQ((Color{1.f, 0.5f, 0.f, 1.f}).ToHex(), "#FF8000FF");
    EXPECT_EQ((Color{1.f, 0.5f, 0.f, 0.25f}).ToHex(false), "#FF8000");
    // 2 is held at FF and -1 at 00, and the NaN alpha is written as 00.
    EXPECT_EQ((Color{2.f, -1.f, 0.f, std::numeric_limits<float>::quiet_NaN()}).ToHex(), "#FF000000");
    for (int v = 0; v < 256; ++v) {
        // Blue runs against red, and since v never equals 255 - v, swapping the two would fail at
        // each step.
        const Color c = Color32(static_cast<uint8_t>(v), 0, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v));
        std::optional<Color> back = Color::FromHex(c.ToHex());
        ASSERT_TRUE(back.has_value()) << c.ToHex();
        EXPECT_EQ(Color32(*back), Color32(c)) << v;
    }
}

TEST(Color, LerpClampsAndConstantsMatchTheEngine) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.f}));
    // Unclamped, t = 2 goes past the end: 0 + (1 - 0) * 2 gives 2 in red and alpha.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::red(), 2.f), (Color{2.f, 0.f, 0.f, 2.f}));
    EXPECT_EQ(Color32(Color::yellow()), (Color32{255, 235, 4, 255}));
    EXPECT_EQ(Color::clear().a, 0.f);
    EXPECT_EQ(Color{}.a, 1.f);
    EXPECT_EQ(Color::grey(), Color::gray());
    // Scaling takes alpha along with the other channels, while WithAlpha below replaces alpha
    // alone.
    EXPECT_EQ(Color::red() * 0.5f, (Color{0.5f, 0.f, 0.f, 0.5f}));
    EXPECT_EQ(Color::white().WithAlpha(0.f), (Color{1.f, 1.f, 1.f, 0.f}));
}

}  // namespace
}  // namespace eng
