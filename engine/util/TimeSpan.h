#pragma once
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace eng {

// A signed length of time with millisecond precision. Components (Days, Hours, ...) carry the
// sign of the whole span; the Total* figures are the whole span in one unit. Arithmetic whose
// result a span cannot hold (the negation of the shortest span among them) throws
// std::out_of_range instead of wrapping.
class TimeSpan {
public:
    static constexpr int64_t kMsPerSecond = 1000;
    static constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
    static constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
    static constexpr int64_t kMsPerDay = 24 * kMsPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms); }
    // Rounded to the nearest millisecond, halves away from zero. NaN, or a span beyond about
    // 29 000 years either way, throws std::out_of_range.
    static TimeSpan FromSeconds(double seconds) { return TimeSpan(RoundToMs(seconds, kMsPerSecond)); }
    static TimeSpan FromMinutes(double minutes) { return TimeSpan(RoundToMs(minutes, kMsPerMinute)); }
    static TimeSpan FromHours(double hours) { return TimeSpan(RoundToMs(hours, kMsPerHour)); }
    static TimeSpan FromDays(double days) { return TimeSpan(RoundToMs(days, kMsPerDay)); }

    [[nodiscard]] constexpr int Days() const { return static_cast<int>(ms_ / kMsPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(ms_ / kMsPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(ms_ / kMsPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(ms_ / kMsPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const { return static_cast<int>(ms_ % kMsPerSecond); }

    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(ms_) / kMsPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(ms_) / kMsPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const { return static_cast<double>(ms_) / kMsPerMinute; }
    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(ms_) / kMsPerSecond; }
    [[nodiscard]] constexpr double TotalMilliseconds() const { return static_cast<double>(ms_); }
    // The exact length.
    [[nodiscard]] constexpr int64_t InMilliseconds() const { return ms_; }

    [[nodiscard]] constexpr TimeSpan Duration() const { return ms_ < 0 ? -*this : *this; }

    // "[-][d.]hh:mm:ss[.fff]", e.g. "1.02:03:04" or "-00:00:01.500".
    [[nodiscard]] std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(Difference(0, ms_)); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(Sum(ms_, o.ms_)); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(Difference(ms_, o.ms_)); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // a + b and a - b, or std::out_of_range where int64 cannot hold them.
    static constexpr int64_t Sum(int64_t a, int64_t b) {
        int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) throw std::out_of_range("TimeSpan: result out of range");
        return r;
    }
    static constexpr int64_t Difference(int64_t a, int64_t b) {
        int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r)) throw std::out_of_range("TimeSpan: result out of range");
        return r;
    }

    // value * scale milliseconds, rounded half away from zero; throws std::out_of_range on NaN
    // or beyond the supported span.
    static int64_t RoundToMs(double value, int64_t scale);

private:
    constexpr explicit TimeSpan(int64_t ms) : ms_(ms) {}

    int64_t ms_ = 0;
};

std::ostream& operator<<(std::ostream& os, TimeSpan span);

}  // namespace eng
