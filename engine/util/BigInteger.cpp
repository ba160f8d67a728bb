#include "engine/util/BigInteger.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace eng {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    std::string_view s = text.substr(begin, end - begin);

    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    for (char c : s) {
        if (!IsDigit(c)) return std::nullopt;
    }

    // Up to 18 digits always fit an int64: skip GMP's string parser and its copy.
    if (s.size() <= 18) {
        int64_t v = 0;
        for (char c : s) v = v * 10 + (c - '0');
        return BigInteger(negative ? -v : v);
    }
    // mpz_set_str needs a terminated string and would accept inner white space: the digits
    // were checked above.
    mpz_class v(std::string(s), 10);
    if (negative) v = -v;
    return BigInteger(std::move(v));
}

// mpz_set_d leaves the result undefined for NaN and infinity.
BigInteger::BigInteger(double v) {
    if (!std::isfinite(v)) throw std::domain_error("BigInteger: not a finite number");
    v_ = v;
}

int64_t BigInteger::ToInt64() const {
    if (v_.fits_slong_p()) return v_.get_si();
    return sgn(v_) < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double BigInteger::ToDouble() const {
    constexpr size_t kMantissaBits = std::numeric_limits<double>::digits;  // 53
    const size_t bits = mpz_sizeinbase(v_.get_mpz_t(), 2);
    if (bits <= kMantissaBits) return v_.get_d();  // exact

    // mpz_get_d truncates; round to nearest, ties to even, from the top 54 bits and a sticky bit.
    const mpz_class magnitude = abs(v_);
    const mp_bitcnt_t shift = bits - kMantissaBits - 1;
    mpz_class top;
    mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), shift);
    const bool sticky = mpz_scan1(magnitude.get_mpz_t(), 0) < shift;
    uint64_t mantissa = top.get_ui();
    const bool roundBit = mantissa & 1;
    mantissa >>= 1;
    if (roundBit && (sticky || (mantissa & 1))) ++mantissa;
    const double d = std::ldexp(static_cast<double>(mantissa), static_cast<int>(shift + 1));
    return sgn(v_) < 0 ? -d : d;
}

BigInteger BigInteger::Pow(const BigInteger& x, int exponent) {
    if (exponent < 0) throw std::domain_error("BigInteger::Pow: negative exponent");
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), x.v_.get_mpz_t(), static_cast<unsigned long>(exponent));
    return BigInteger(std::move(r));
}

// GMP would raise SIGFPE on a zero divisor and kill the process; an exception is caught and
// logged at the engine's hook boundary.
BigInteger& BigInteger::operator/=(const BigInteger& o) {
    if (o.IsZero()) throw std::domain_error("BigInteger: division by zero");
    mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (o.IsZero()) throw std::domain_error("BigInteger: division by zero");
    mpz_tdiv_r(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

std::ostream& operator<<(std::ostream& os, const BigInteger& x) { return os << x.ToString(); }

}  // namespace eng
