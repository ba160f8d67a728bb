#include "battle/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// `value` with at most `decimals` decimals. As the game's runtime formats a double: first to 15
// significant digits, then rounded half away from zero on those decimal digits (so 1.005 gives
// 1.01 although its binary value lies just below).
std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    constexpr int kDigits = 15;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, std::fabs(value));  // d.dddddddddddddde+XX
    std::array<int, kDigits + 1> digits{};  // one spare place for a carry out of the first digit
    int n = 0;
    for (const char* p = buf; *p != 'e'; ++p) {
        if (*p != '.') digits[static_cast<size_t>(1 + n++)] = *p - '0';
    }
    int pointPos = std::atoi(std::strchr(buf, 'e') + 1) + 1;  // digits before the decimal point
    int first = 1;  // digits[first .. first + n) hold the number

    const int keep = pointPos + decimals;  // significant digits that survive the rounding
    if (keep < 0) {
        n = 0;
    } else if (keep < n) {
        const bool up = digits[static_cast<size_t>(first + keep)] >= 5;
        n = keep;
        if (up) {
            int i = first + n - 1;
            while (i >= first && digits[static_cast<size_t>(i)] == 9) digits[static_cast<size_t>(i--)] = 0;
            if (i >= first) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits[static_cast<size_t>(--first)] = 1;  // 9.99 -> 10.0
                ++n;
                ++pointPos;
            }
        }
    }
    while (n > 0 && digits[static_cast<size_t>(first + n - 1)] == 0 && first + n - 1 >= first + pointPos) --n;
    bool zero = true;
    for (int i = 0; i < n; ++i) zero = zero && digits[static_cast<size_t>(first + i)] == 0;
    if (zero) return "0";

    auto digitAt = [&](int i) { return i < n ? static_cast<char>('0' + digits[static_cast<size_t>(first + i)]) : '0'; };
    std::string out = value < 0 ? "-" : "";
    if (pointPos <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < pointPos; ++i) out += digitAt(i);
    }
    if (n > pointPos) {
        out += '.';
        for (int i = pointPos; i < 0; ++i) out += '0';
        for (int i = std::max(pointPos, 0); i < n; ++i) out += digitAt(i);
    }
    return out;
}

}  // namespace

std::string NumberFormat::FormatNumber(double num) {
    static constexpr std::array<const char*, 5> kSuffixes{"", "K", "M", "B", "T"};
    int step = 0;
    // Infinity divided by a thousand is still infinity: no suffix would make it smaller.
    if (num >= 1000 && std::isfinite(num)) {
        // The test uses the unrounded value: 999.6 stays unscaled and prints as 1000.
        for (int i = 0; i < 4; ++i) {
            num /= 1000;
            ++step;
            if (num < 1000) break;
        }
    }
    const int decimals = num >= 100 ? 0 : num >= 10 ? 1 : 2;
    return FormatFixed(num, decimals) + kSuffixes[static_cast<size_t>(step)];
}
