#pragma once
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace eng {

// A signed length of time with millisecond precision. Components (Days, Hours, ...) carry the
// sign of the whole span; the Total* figures are the whole span in one unit.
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

    [[nodiscard]] constexpr TimeSpan Duration() const { return TimeSpan(ms_ < 0 ? -ms_ : ms_); }

    // "[-][d.]hh:mm:ss[.fff]", e.g. "1.02:03:04" or "-00:00:01.500".
    [[nodiscard]] std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ms_ + o.ms_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ms_ - o.ms_); }
    constexpr TimeSpan& operator+=(TimeSpan o) { ms_ += o.ms_; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { ms_ -= o.ms_; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // value * scale milliseconds, rounded half away from zero; throws std::out_of_range on NaN
    // or beyond the supported span.
    static int64_t RoundToMs(double value, int64_t scale);

private:
    constexpr explicit TimeSpan(int64_t ms) : ms_(ms) {}

    int64_t ms_ = 0;
};

std::ostream& operator<<(std::ostream& os, TimeSpan span);

}  // namespace eng
