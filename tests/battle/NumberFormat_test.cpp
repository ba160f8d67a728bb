/*
 * Runs FormatNumber over a table of amounts and compares the label text. Positive amounts from
 * 1000 up are divided down to a K, M, B or T suffix. What is left is rounded to two decimals below
 * 10, one below 100 and none above, and trailing zeros are dropped.
 */
#include "battle/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/CaseName.h"

namespace {

struct Formatted {
    double num;
    const char* text;
};

class FormatNumber : public ::testing::TestWithParam<Formatted> {};

TEST_P(FormatNumber, MatchesTheLabelTable) { EXPECT_EQ(NumberFormat::FormatNumber(GetParam().num), GetParam().text); }

// The suffix is chosen before rounding and not revised after it: 999'999 becomes 999.999K, which
// rounds to 1000K and not to 1M. The double nearest 1.005 lies just below it, so rounding the
// exact binary value would give 1 where the table wants 1.01.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatNumber,
    ::testing::Values(Formatted{0, "0"}, Formatted{5, "5"}, Formatted{9.999, "10"}, Formatted{12.34, "12.3"},
                      Formatted{999.4, "999"},
                      // the division test uses the unrounded value
                      Formatted{999.6, "1000"}, Formatted{1000, "1K"}, Formatted{1500, "1.5K"},
                      Formatted{12345, "12.3K"}, Formatted{2'500'000, "2.5M"}, Formatted{1e12, "1T"},
                      Formatted{1e15, "1000T"}, Formatted{1.234e18, "1234000T"},
                      // negatives are never divided and keep two decimals
                      Formatted{-1500, "-1500"}, Formatted{-0.004, "0"}, Formatted{-2.345, "-2.35"},
                      Formatted{0.18, "0.18"}, Formatted{1.155, "1.16"}, Formatted{1.2127498, "1.21"},
                      // rounded on the 15-digit decimal form, halves away from zero
                      Formatted{1.005, "1.01"}, Formatted{0.005, "0.01"}, Formatted{0.004, "0"},
                      Formatted{0.125, "0.13"}, Formatted{10.25, "10.3"}, Formatted{99.95, "100"},
                      Formatted{100.5, "101"}, Formatted{760, "760"}, Formatted{40500, "40.5K"},
                      Formatted{121500, "122K"}, Formatted{999'999, "1000K"}, Formatted{1'785'063, "1.79M"},
                      Formatted{4.56e9, "4.56B"},
                      // found by fuzzing: infinity took a suffix ("InfinityT")
                      Formatted{INFINITY, "Infinity"}, Formatted{-INFINITY, "-Infinity"}),
    [](const auto& info) { return eng::test::NumberName(info.param.num); });

}  // namespace
