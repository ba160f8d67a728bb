/*
 * Rounds fractional units to whole milliseconds and formats spans as text.
 */
#include "engine/util/TimeSpan.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace eng {

int64_t TimeSpan::RoundToMs(double value, int64_t scale) {
    // About 29 000 years: far beyond any DateTime difference, far below int64 overflow when
    // spans are added.
    constexpr double kLimit = 922337203685477.0;
    // The cast below truncates, so the half is added away from zero: -1.5 becomes -2.0, then -2.
    const double ms = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    // Written as a negation so that NaN, which fails both comparisons, throws too; it must precede
    // the cast, which is undefined outside int64.
    if (!(ms > -kLimit && ms < kLimit)) throw std::out_of_range("TimeSpan: value out of range");
    return static_cast<int64_t>(ms);
}

std::string TimeSpan::ToString() const {
    // Makes the components non-negative, leaving the sign to be written once in front.
    const TimeSpan d = Duration();
    char buf[48];
    int n = 0;
    if (ms_ < 0) buf[n++] = '-';
    if (d.Days() != 0) n += std::snprintf(buf + n, sizeof buf - n, "%d.", d.Days());
    n += std::snprintf(buf + n, sizeof buf - n, "%02d:%02d:%02d", d.Hours(), d.Minutes(), d.Seconds());
    if (d.Milliseconds() != 0) std::snprintf(buf + n, sizeof buf - n, ".%03d", d.Milliseconds());
    return buf;
}

std::ostream& operator<<(std::ostream& os, TimeSpan span) { return os << span.ToString(); }

}  // namespace eng
