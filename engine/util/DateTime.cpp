/*
 * Converts between calendar fields and the single millisecond count that a DateTime stores. Make
 * and AddMonthsWide go from fields to the count through DaysFromCivil, and the date getters go
 * back through CivilFromDays, each call working the date out afresh. Arithmetic works on the count
 * and is range-checked, so the conversions see only days inside years 1 to 9999. The current time
 * comes from a replaceable clock, with WallClock as the fallback.
 */
#include "engine/util/DateTime.h"

#include "engine/util/WallClock.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace eng {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar, after H. Hinnant's
// days_from_civil / civil_from_days, shifted so that the count is never negative in range.
constexpr int64_t kDaysTo0001 = -719162;  // 0001-01-01 counted from 1970-01-01

constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // at the year's end and lets one formula give the month starts. For 0001-01-01, y becomes 0,
    // doy and doe are 306, and 306 - 719468 + 719162 gives day 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 - kDaysTo0001;
}

struct Civil {
    int year, month, day;
};

constexpr Civil CivilFromDays(int64_t days) {
    const int64_t z = days + kDaysTo0001 + 719468;  // positive for every date in range
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // The divisions take out the leap days before dividing by 365. On an era's last day, doe
    // 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; a plain division would give year 400,
    // which belongs to the next era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(10000, 1, 1) == 3652059);

// Returned by reference so that SetClockForTesting can assign to it; while it is empty, Now() asks
// WallClock.
std::function<DateTime()>& TestClock() {
    static std::function<DateTime()> clock;
    return clock;
}

}  // namespace

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::kMsPerDay + hour * TimeSpan::kMsPerHour +
                    minute * TimeSpan::kMsPerMinute + second * TimeSpan::kMsPerSecond + millisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::Now() {
    const auto& clock = TestClock();
    return clock ? clock() : WallClock::LocalNow();
}

void DateTime::SetClockForTesting(std::function<DateTime()> clock) { TestClock() = std::move(clock); }

int DateTime::Year() const { return CivilFromDays(ms_ / TimeSpan::kMsPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ms_ / TimeSpan::kMsPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ms_ / TimeSpan::kMsPerDay).day; }

eng::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<eng::DayOfWeek>((ms_ / TimeSpan::kMsPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ms_ / TimeSpan::kMsPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

std::string DateTime::ToString() const {
    const Civil c = CivilFromDays(ms_ / TimeSpan::kMsPerDay);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}

DateTime DateTime::FromMs(int64_t ms) {
    if (ms < 0 || ms > kMaxMs) throw std::out_of_range("DateTime: result out of range");
    return DateTime(ms);
}

DateTime DateTime::AddScaled(double value, int64_t scale) const {
    return FromMs(ms_ + TimeSpan::RoundToMs(value, scale));
}

DateTime DateTime::AddMonthsWide(int64_t months) const {
    const Civil c = CivilFromDays(ms_ / TimeSpan::kMsPerDay);
    // Months are counted from year 0, so 12 is January of year 1 and 120000 would be January
    // 10000. For 2024-01-31 plus one month, total is 24289: year 2024, remainder 1, hence
    // February, with the day cut to 29.
    const int64_t total = int64_t{c.year} * 12 + (c.month - 1) + months;
    if (total < 12 || total >= 10000 * 12) throw std::out_of_range("DateTime: result out of range");
    const int y = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = c.day < DaysInMonth(y, month) ? c.day : DaysInMonth(y, month);
    // The remainder carries the time of day over unchanged.
    return DateTime(DaysFromCivil(y, month, day) * TimeSpan::kMsPerDay + ms_ % TimeSpan::kMsPerDay);
}

std::ostream& operator<<(std::ostream& os, const DateTime& t) { return os << t.ToString(); }

}  // namespace eng
