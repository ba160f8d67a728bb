#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/util/TimeSpan.h"

namespace eng {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local calendar date and time, 0001-01-01 00:00:00.000 to 9999-12-31 23:59:59.999, with
// millisecond precision. It carries no time zone: arithmetic is plain calendar arithmetic
// (every day has 24 hours, DST is not applied). The default value is MinValue().
// Arithmetic that would leave the range throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;

    // nullopt unless every field is in range (year 1-9999, a real day of that month, hour 0-23,
    // minute and second 0-59, millisecond 0-999).
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                        int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxMs); }

    static bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
    // 0 for a month outside 1-12.
    static int DaysInMonth(int year, int month);

    // The local wall clock (WallClock: the system's clock and zone unless replaced), or the test
    // clock if one is set here.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // Replaces the clock behind Now() and Today(); an empty function restores the system's.
    // Main thread only.
    static void SetClockForTesting(std::function<DateTime()> clock);
    static void ResetClockForTesting() { SetClockForTesting({}); }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const { return static_cast<int>(ms_ % TimeSpan::kMsPerDay / TimeSpan::kMsPerHour); }
    [[nodiscard]] int Minute() const { return static_cast<int>(ms_ % TimeSpan::kMsPerHour / TimeSpan::kMsPerMinute); }
    [[nodiscard]] int Second() const { return static_cast<int>(ms_ % TimeSpan::kMsPerMinute / TimeSpan::kMsPerSecond); }
    [[nodiscard]] int Millisecond() const { return static_cast<int>(ms_ % TimeSpan::kMsPerSecond); }
    [[nodiscard]] eng::DayOfWeek DayOfWeek() const;
    // 1 for January 1st.
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] DateTime Date() const { return DateTime(ms_ - ms_ % TimeSpan::kMsPerDay); }
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan::FromMilliseconds(ms_ % TimeSpan::kMsPerDay); }

    // Fractions are rounded to the nearest millisecond.
    [[nodiscard]] DateTime Add(TimeSpan span) const { return FromMs(TimeSpan::Sum(ms_, span.InMilliseconds())); }
    [[nodiscard]] DateTime AddMilliseconds(double ms) const { return AddScaled(ms, 1); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return AddScaled(seconds, TimeSpan::kMsPerSecond); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddScaled(minutes, TimeSpan::kMsPerMinute); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddScaled(hours, TimeSpan::kMsPerHour); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddScaled(days, TimeSpan::kMsPerDay); }
    // The day is clamped to the target month's length: Jan 31 + 1 month is Feb 28 (or 29).
    [[nodiscard]] DateTime AddMonths(int months) const { return AddMonthsWide(months); }
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonthsWide(int64_t{years} * 12); }

    // "2026-12-30 05:42:00"
    [[nodiscard]] std::string ToString() const;

    TimeSpan operator-(const DateTime& o) const { return TimeSpan::FromMilliseconds(ms_ - o.ms_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kMaxMs = 3652059 * TimeSpan::kMsPerDay - 1;  // 9999-12-31 23:59:59.999

    constexpr explicit DateTime(int64_t ms) : ms_(ms) {}
    static DateTime FromMs(int64_t ms);
    DateTime AddScaled(double value, int64_t scale) const;
    DateTime AddMonthsWide(int64_t months) const;

    int64_t ms_ = 0;  // since 0001-01-01 00:00:00.000
};

std::ostream& operator<<(std::ostream& os, const DateTime& t);

}  // namespace eng
