#pragma once
#include <compare>
#include <concepts>
#include <cstdint>
#include <gmpxx.h>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// An arbitrary-precision signed integer (currencies, scores). Division truncates toward zero
// and the remainder takes the dividend's sign, as the game's arithmetic expects.
// Division or remainder by zero, and Pow with a negative exponent, throw std::domain_error.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T v) : v_(Make(v)) {}  // NOLINT: implicit, so a built-in integer goes wherever a BigInteger does
    // Truncates toward zero (2.9 -> 2, -2.9 -> -2); NaN or infinity throws std::domain_error.
    explicit BigInteger(double v);

    // Decimal digits with an optional leading '+' or '-', surrounded by optional ASCII white
    // space (space, \t, \n, \v, \f, \r). Anything else (no digits, inner spaces, other bases,
    // exponents, a second sign) gives nullopt.
    static std::optional<BigInteger> Parse(std::string_view text);

    // Canonical decimal: no leading zeros, "0" for zero, "-" only for negatives.
    [[nodiscard]] std::string ToString() const { return v_.get_str(); }

    [[nodiscard]] int Sign() const { return sgn(v_); }
    [[nodiscard]] bool IsZero() const { return sgn(v_) == 0; }
    [[nodiscard]] bool FitsInt64() const { return v_.fits_slong_p(); }
    // Saturates: values beyond the int64 range give INT64_MIN or INT64_MAX; check FitsInt64 first
    // where that matters.
    [[nodiscard]] int64_t ToInt64() const;
    // Correctly rounded (to nearest, ties to even); infinite beyond the double range.
    [[nodiscard]] double ToDouble() const;
    explicit operator double() const { return ToDouble(); }

    static BigInteger Abs(const BigInteger& x) { return BigInteger(mpz_class(abs(x.v_))); }
    static BigInteger Pow(const BigInteger& x, int exponent);
    static const BigInteger& Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static const BigInteger& Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

    BigInteger operator-() const { return BigInteger(mpz_class(-v_)); }
    BigInteger& operator+=(const BigInteger& o) { v_ += o.v_; return *this; }
    BigInteger& operator-=(const BigInteger& o) { v_ -= o.v_; return *this; }
    BigInteger& operator*=(const BigInteger& o) { v_ *= o.v_; return *this; }
    BigInteger& operator/=(const BigInteger& o);
    BigInteger& operator%=(const BigInteger& o);
    BigInteger& operator++() { ++v_; return *this; }
    BigInteger& operator--() { --v_; return *this; }
    BigInteger operator++(int) { BigInteger old = *this; ++v_; return old; }
    BigInteger operator--(int) { BigInteger old = *this; --v_; return old; }

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.v_, b.v_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return cmp(a.v_, b.v_) <=> 0; }
    // Signed built-ins compare without a temporary; unsigned ones convert to BigInteger first.
    template <std::signed_integral T>
    friend bool operator==(const BigInteger& a, T b) { return cmp(a.v_, static_cast<long>(b)) == 0; }
    template <std::signed_integral T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b) { return cmp(a.v_, static_cast<long>(b)) <=> 0; }

    // For GMP-level work the wrapper does not offer.
    [[nodiscard]] const mpz_class& mpz() const { return v_; }
    explicit BigInteger(mpz_class v) : v_(std::move(v)) {}

private:
    static_assert(sizeof(long) == sizeof(int64_t), "GMP's long must hold an int64");

    template <std::integral T>
    static mpz_class Make(T v) {
        if constexpr (std::is_signed_v<T>) {
            return mpz_class(static_cast<long>(v));
        } else {
            return mpz_class(static_cast<unsigned long>(v));
        }
    }

    mpz_class v_;
};

std::ostream& operator<<(std::ostream& os, const BigInteger& x);

}  // namespace eng
