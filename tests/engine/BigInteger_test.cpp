/*
 * Pins down an integer type of unbounded size: parsing, arithmetic, comparison, and conversion to
 * and from built-in numbers. Values too large for a literal are built with Big() from decimal
 * text, or with Pow, and results are mostly compared as decimal strings, so many tests lean on
 * Parse and ToString, which the table at the top checks first. Cases cluster around the limits of
 * 64-bit integers and the 53-bit precision of double, where a conversion or a carry is most likely
 * to go wrong.
 */
#include "engine/util/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/CaseName.h"

namespace eng {
namespace {

// Turns a literal into a value for the tests below. Text that does not parse throws with that text
// as the message, so a typing error in a test is named instead of reading an empty optional.
BigInteger Big(const char* text) {
    std::optional<BigInteger> v = BigInteger::Parse(text);
    if (!v) throw std::invalid_argument(text);
    return *v;
}

struct ParseCase {
    // A std::string and not a C string, because one case contains a NUL character that has to
    // reach Parse.
    std::string text;
    std::optional<std::string> canonical;  // nullopt: rejected
};

class BigIntegerParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BigIntegerParse, AcceptsOnlySignedDecimalInWhiteSpace) {
    const ParseCase& c = GetParam();
    std::optional<BigInteger> v = BigInteger::Parse(c.text);
    // Stops the test on a mismatch, so inside the branch below both optionals are known to hold a
    // value.
    ASSERT_EQ(v.has_value(), c.canonical.has_value()) << '"' << c.text << '"';
    if (v) {
        EXPECT_EQ(v->ToString(), *c.canonical) << '"' << c.text << '"';
    }
}

// Accepted text comes back in canonical form: no plus sign, no leading zeros, and "-0" as "0".
// Rejected are empty input, a sign without digits, inner spaces, other number notations and
// non-ASCII bytes. The last case passes its length explicitly, since otherwise the string would
// end at the NUL and be the valid "1".
INSTANTIATE_TEST_SUITE_P(
    Table, BigIntegerParse,
    ::testing::Values(
        ParseCase{"42", "42"}, ParseCase{" 42 ", "42"}, ParseCase{"\t\n\v\f\r42\r\n", "42"}, ParseCase{"+7", "7"},
        ParseCase{"-7", "-7"}, ParseCase{"-0", "0"}, ParseCase{"+0", "0"}, ParseCase{"-000", "0"},
        ParseCase{"007", "7"}, ParseCase{"-007", "-7"}, ParseCase{"999999999999999999", "999999999999999999"},
        ParseCase{"9223372036854775807", "9223372036854775807"},
        ParseCase{"9223372036854775808", "9223372036854775808"},
        ParseCase{"-9223372036854775809", "-9223372036854775809"},
        ParseCase{"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890"},
        ParseCase{" -0001234567890123456789012345678901234567890 ", "-1234567890123456789012345678901234567890"},
        ParseCase{"00000000000000000000000000000000000000", "0"}, ParseCase{"", std::nullopt},
        ParseCase{" ", std::nullopt}, ParseCase{"+", std::nullopt}, ParseCase{"-", std::nullopt},
        ParseCase{" - ", std::nullopt}, ParseCase{"1 2", std::nullopt}, ParseCase{"- 1", std::nullopt},
        ParseCase{"0x10", std::nullopt}, ParseCase{"1e3", std::nullopt}, ParseCase{"--1", std::nullopt},
        ParseCase{"+-1", std::nullopt}, ParseCase{"1-", std::nullopt}, ParseCase{"1.0", std::nullopt},
        ParseCase{"1,000", std::nullopt}, ParseCase{"12345678901234567890123 4", std::nullopt},
        ParseCase{"\xC2\xA0" "1", std::nullopt}, ParseCase{"\xEF\xBC\x91", std::nullopt},
        ParseCase{std::string("1\0", 2), std::nullopt}),
    [](const auto& info) { return test::TextName(info.param.text); });

TEST(BigInteger, ArithmeticBeyondSixtyFourBits) {
    const BigInteger max64 = std::numeric_limits<int64_t>::max();
    EXPECT_EQ((max64 + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((BigInteger(std::numeric_limits<int64_t>::min()) - 1).ToString(), "-9223372036854775809");
    // 2^64, the first value that needs more than 64 bits; its square is 2^128.
    const BigInteger two64 = Big("18446744073709551616");
    EXPECT_EQ((two64 * two64).ToString(), "340282366920938463463374607431768211456");
    EXPECT_EQ(BigInteger::Pow(2, 128), two64 * two64);
    EXPECT_EQ((two64 * two64 / two64), two64);
    EXPECT_EQ(((two64 * 3 + 5) % two64), 5);
    // The borrow has to run through the whole number to leave 1.
    EXPECT_EQ((Big("100000000000000000000") - Big("99999999999999999999")), 1);
    EXPECT_EQ(BigInteger::Pow(10, 0), 1);
    EXPECT_EQ(BigInteger::Pow(-3, 3), -27);
    EXPECT_EQ(BigInteger::Abs(Big("-123456789012345678901234567890")).ToString(), "123456789012345678901234567890");
    EXPECT_EQ((-Big("5")).Sign(), -1);
    EXPECT_EQ(BigInteger().Sign(), 0);
    // The largest unsigned value must keep its size and not turn into -1 on the way through a
    // signed type.
    EXPECT_EQ(BigInteger(uint64_t{18446744073709551615u}).ToString(), "18446744073709551615");

    // Compound assignment: 1000 + 500 - 250 is 1250, which is multiplied by 10^21 and divided by
    // 1000.
    BigInteger gold = 1000;
    gold += 500;
    gold -= 250;
    gold *= Big("1000000000000000000000");
    gold /= 1000;
    EXPECT_EQ(gold.ToString(), "1250000000000000000000");
    gold %= 7;
    EXPECT_EQ(gold, BigInteger(Big("1250000000000000000000") % 7));
    BigInteger i = 9;
    // Postfix returns the old value, 9, and leaves 10; prefix then returns the new one, 11.
    EXPECT_EQ(i++, 9);
    EXPECT_EQ(++i, 11);
    EXPECT_EQ(--i, 10);
}

// Same rule as the built-in integers: the quotient drops its fraction and the remainder takes the
// sign of the dividend, so a = q x b + r holds. For -7 / 2 that gives -3 and -1, since -3 x 2 - 1
// = -7.
TEST(BigInteger, DivisionTruncatesTowardZero) {
    struct Case {
        int64_t a, b, q, r;
    };
    for (const Case& c : {Case{7, 2, 3, 1}, Case{-7, 2, -3, -1}, Case{7, -2, -3, 1}, Case{-7, -2, 3, -1},
                          Case{6, 3, 2, 0}, Case{0, -5, 0, 0}, Case{1, 2, 0, 1}, Case{-1, 2, 0, -1}}) {
        EXPECT_EQ(BigInteger(c.a) / c.b, c.q) << c.a << " / " << c.b;
        EXPECT_EQ(BigInteger(c.a) % c.b, c.r) << c.a << " % " << c.b;
    }
    // The same rule beyond 64 bits: -(10^38 + 7) divided by 10 is -10^37, remainder -7.
    const BigInteger huge = Big("-100000000000000000000000000000000000007");
    EXPECT_EQ((huge / 10).ToString(), "-10000000000000000000000000000000000000");
    EXPECT_EQ(huge % 10, -7);
}

TEST(BigInteger, DivisionByZeroAndNegativePowerThrowInsteadOfKillingTheProcess) {
    EXPECT_THROW((void)(BigInteger(1) / 0), std::domain_error);
    EXPECT_THROW((void)(Big("123456789012345678901234567890") % BigInteger()), std::domain_error);
    BigInteger x = 5;
    EXPECT_THROW(x /= 0, std::domain_error);
    // A failed division leaves the left operand as it was.
    EXPECT_EQ(x, 5);
    EXPECT_THROW((void)BigInteger::Pow(2, -1), std::domain_error);
}

TEST(BigInteger, ComparesWithBigIntegersAndBuiltIns) {
    const BigInteger big = Big("100000000000000000000");
    const BigInteger negBig = -big;
    EXPECT_TRUE(big > std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(negBig < std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(negBig < big);
    EXPECT_TRUE(big > uint64_t{18446744073709551615u});
    // Both have the same 64-bit pattern, so comparing raw bits would wrongly call them equal.
    EXPECT_FALSE(BigInteger(uint64_t{18446744073709551615u}) == -1);
    EXPECT_TRUE(BigInteger(-1) == -1);
    // Built-in numbers may also stand on the left.
    EXPECT_TRUE(5 == BigInteger(5));
    EXPECT_TRUE(4 < BigInteger(5));
    EXPECT_TRUE(BigInteger(5) <= 5);
    EXPECT_TRUE(BigInteger(5) != 6);
    EXPECT_EQ(big <=> Big("100000000000000000000"), std::strong_ordering::equal);
    EXPECT_EQ(negBig <=> big, std::strong_ordering::less);
    // Zero has no sign: a parsed "-0" equals the default value.
    EXPECT_EQ(Big("-0"), BigInteger());
    EXPECT_EQ(BigInteger::Max(big, negBig), big);
    EXPECT_EQ(BigInteger::Min(big, negBig), negBig);
}

// A number out of range becomes the nearest limit. The result alone cannot show this, because 2^63
// - 1 and 2^63 both give the maximum; FitsInt64 tells them apart.
TEST(BigInteger, ToInt64SaturatesAndFitsInt64Tells) {
    struct Case {
        const char* text;
        bool fits;
        int64_t value;
    };
    for (const Case& c : {Case{"0", true, 0}, Case{"-42", true, -42},
                          Case{"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
                          Case{"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
                          Case{"9223372036854775808", false, std::numeric_limits<int64_t>::max()},
                          Case{"-9223372036854775809", false, std::numeric_limits<int64_t>::min()},
                          Case{"1000000000000000000000000", false, std::numeric_limits<int64_t>::max()}}) {
        EXPECT_EQ(Big(c.text).FitsInt64(), c.fits) << c.text;
        EXPECT_EQ(Big(c.text).ToInt64(), c.value) << c.text;
    }
}

TEST(BigInteger, ToDoubleRoundsToNearestEven) {
    // From 2^53 on, doubles are 2 apart, so odd numbers lie exactly between two of them. 2^53 + 1
    // goes down to 2^53 and 2^53 + 3 goes up to 2^53 + 4, the neighbours with an even last bit.
    const BigInteger two53 = BigInteger::Pow(2, 53);
    const double d53 = 9007199254740992.0;
    EXPECT_EQ((two53 + 1).ToDouble(), d53);            // tie, to even
    EXPECT_EQ((two53 + 3).ToDouble(), d53 + 4);        // tie, to even
    EXPECT_EQ((-(two53 + 3)).ToDouble(), -(d53 + 4));
    // From 2^55 the step is 8 and the tie lies at 4: adding 5 rounds up to 8, adding 4 falls back
    // to 2^55.
    EXPECT_EQ((BigInteger::Pow(2, 55) + 5).ToDouble(), 36028797018963968.0 + 8);  // past the tie
    EXPECT_EQ((BigInteger::Pow(2, 55) + 4).ToDouble(), 36028797018963968.0);      // exact tie
    EXPECT_EQ(static_cast<double>(BigInteger(-12345)), -12345.0);
    EXPECT_EQ(BigInteger().ToDouble(), 0.0);
    // Beyond the range of double the result is infinity, and an odd power of a negative base keeps
    // its minus sign.
    EXPECT_TRUE(std::isinf(BigInteger::Pow(10, 400).ToDouble()));
    EXPECT_LT(BigInteger::Pow(-10, 401).ToDouble(), 0.0);
    // strtod rounds correctly: it is the oracle for long decimal strings.
    std::string digits = "1";
    // Compares each prefix as it grows from 2 to 71 digits: "13", "130", "1307" and so on. Steps
    // of 7 modulo 10 go through all ten digits.
    for (int i = 0; i < 70; ++i) {
        digits += static_cast<char>('0' + (i * 7 + 3) % 10);
        EXPECT_EQ(Big(digits.c_str()).ToDouble(), std::strtod(digits.c_str(), nullptr)) << digits;
    }
    // Close to the top of the range but still finite.
    const std::string e308 = "1" + std::string(308, '0');
    EXPECT_EQ(Big(e308.c_str()).ToDouble(), 1e308);
}

TEST(BigInteger, FromDoubleTruncatesAndRefusesNonFinite) {
    EXPECT_EQ(BigInteger(2.9), 2);
    EXPECT_EQ(BigInteger(-2.9), -2);
    EXPECT_EQ(BigInteger(-0.5), 0);
    // 1e30 has no exact double; these digits are the value that the double really holds.
    EXPECT_EQ(BigInteger(1e30).ToString(), "1000000000000000019884624838656");
    const BigInteger exact = BigInteger::Pow(2, 60) + 256;  // 53 significant bits: a double holds it
    EXPECT_EQ(BigInteger(static_cast<double>(exact)), exact);
    // Cast to void: a bare `BigInteger(std::numeric_limits<double>::quiet_NaN());` declares a function.
    EXPECT_THROW(static_cast<void>(BigInteger(std::numeric_limits<double>::quiet_NaN())), std::domain_error);
    EXPECT_THROW(static_cast<void>(BigInteger(-std::numeric_limits<double>::infinity())), std::domain_error);
}

TEST(BigInteger, StreamsItsDecimalForm) {
    std::ostringstream os;
    // The stream gets the full decimal text, with neither exponent nor digit grouping.
    os << Big("-123456789012345678901234567890");
    EXPECT_EQ(os.str(), "-123456789012345678901234567890");
}

}  // namespace
}  // namespace eng
