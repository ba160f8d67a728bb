/*
 * Checks the calendar and span arithmetic of DateTime and TimeSpan, down to single milliseconds
 * and out to both ends of their ranges. A table decides which field combinations form a date, and
 * the tests after it cover text, rollover, clamping, overflow and differences. The C library's
 * calendar is then used to cross-check day counting. Tests that inject a clock also reset it,
 * because the clock is static state shared by the whole process.
 */
#include "engine/util/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>

#include "tests/support/CaseName.h"

namespace eng {
namespace {

// Builds test dates; fields left out are zero, so At(2024, 1, 1) is midnight. A date that does not
// exist throws, which makes a slip in a test show up as a failure at that spot.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    std::optional<DateTime> t = DateTime::Make(y, mo, d, h, mi, s, ms);
    if (!t) throw std::invalid_argument("bad test date");
    return *t;
}

// The fields stand in the order DateTime::Make takes them.
struct MakeCase {
    int y, mo, d, h, mi, s, ms;
    bool valid;
};

class DateTimeMake : public ::testing::TestWithParam<MakeCase> {};

TEST_P(DateTimeMake, AcceptsOnlyRealCalendarDates) {
    const MakeCase& c = GetParam();
    std::optional<DateTime> t = DateTime::Make(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    // Stops the case when validity differs from the table, so the fields are read only from a date
    // that was expected.
    ASSERT_EQ(t.has_value(), c.valid) << c.y << '-' << c.mo << '-' << c.d << ' ' << c.h << ':' << c.mi << ':' << c.s;
    if (t) {
        // Reading the fields back shows that a date is stored as given and not shifted to a
        // neighbouring one.
        EXPECT_EQ(t->Year(), c.y);
        EXPECT_EQ(t->Month(), c.mo);
        EXPECT_EQ(t->Day(), c.d);
        EXPECT_EQ(t->Hour(), c.h);
        EXPECT_EQ(t->Minute(), c.mi);
        EXPECT_EQ(t->Second(), c.s);
        EXPECT_EQ(t->Millisecond(), c.ms);
    }
}

// 2000 is a leap year because 400 divides it, while 2100 is not, although 4 does. Years run from 1
// to 9999. Hour 24, second 60 and millisecond 1000 are refused, not carried into the next unit.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeMake,
    ::testing::Values(MakeCase{2024, 2, 29, 0, 0, 0, 0, true}, MakeCase{2023, 2, 29, 0, 0, 0, 0, false},
                      MakeCase{2000, 2, 29, 12, 0, 0, 0, true}, MakeCase{2100, 2, 29, 0, 0, 0, 0, false},
                      MakeCase{2026, 12, 30, 5, 42, 0, 0, true}, MakeCase{2024, 4, 31, 0, 0, 0, 0, false},
                      MakeCase{2024, 1, 31, 23, 59, 59, 999, true}, MakeCase{2024, 0, 1, 0, 0, 0, 0, false},
                      MakeCase{2024, 13, 1, 0, 0, 0, 0, false}, MakeCase{2024, 1, 0, 0, 0, 0, 0, false},
                      MakeCase{2024, 1, 1, 24, 0, 0, 0, false}, MakeCase{2024, 1, 1, 0, 60, 0, 0, false},
                      MakeCase{2024, 1, 1, 0, 0, 60, 0, false}, MakeCase{2024, 1, 1, 0, 0, 0, 1000, false},
                      MakeCase{2024, 1, 1, -1, 0, 0, 0, false}, MakeCase{1, 1, 1, 0, 0, 0, 0, true},
                      MakeCase{9999, 12, 31, 23, 59, 59, 999, true}, MakeCase{0, 12, 31, 0, 0, 0, 0, false},
                      MakeCase{10000, 1, 1, 0, 0, 0, 0, false}),
    // "2024_2_29_Valid", "2024_1_1_24_0_0_0_Invalid": the date, its time when it has one.
    [](const auto& info) {
        using eng::test::NumberName;
        const MakeCase& c = info.param;
        // Test names may hold only letters, digits and underscores, so each number goes through
        // NumberName, which matters for the row with hour -1.
        std::string name = NumberName(c.y) + "_" + NumberName(c.mo) + "_" + NumberName(c.d);
        // Several rows share the date 2024-1-1 and differ only in the time. Without this part
        // their names would collide, and GoogleTest requires unique names within a suite.
        if (c.h || c.mi || c.s || c.ms) {
            name += "_" + NumberName(c.h) + "_" + NumberName(c.mi) + "_" + NumberName(c.s) + "_" + NumberName(c.ms);
        }
        return name + (c.valid ? "_Valid" : "_Invalid");
    });

TEST(DateTime, CalendarFieldsAndText) {
    const DateTime t = At(2026, 12, 30, 5, 42, 7, 250);
    EXPECT_EQ(t.ToString(), "2026-12-30 05:42:07");
    EXPECT_EQ(t.Date().ToString(), "2026-12-30 00:00:00");
    // 5 h 42 min is 342 minutes, or 20520 seconds; with 7 s and 250 ms that makes 20527250 ms.
    EXPECT_EQ(t.TimeOfDay().InMilliseconds(), ((5 * 60 + 42) * 60 + 7) * 1000 + 250);
    // 2026 has 365 days, and December 30 is the last but one.
    EXPECT_EQ(t.DayOfYear(), 364);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(At(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(At(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(At(2000, 2, 29).DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(At(2023, 12, 31).DayOfYear(), 365);
    // 31 days of January and 29 of February come before it, so March 1 is day 61 in a leap year.
    EXPECT_EQ(At(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(At(2024, 1, 1).DayOfYear(), 1);
    // A default DateTime is the first moment of the calendar, not an empty or invalid value.
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // 1900 is divisible by 100 but not by 400, so its February has 28 days.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    // A month outside 1 to 12 yields 0 instead of throwing.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTime, AddingRollsOverMonthsYearsAndLeapDays) {
    EXPECT_EQ(At(2024, 2, 28).AddDays(1), At(2024, 2, 29));
    EXPECT_EQ(At(2023, 2, 28).AddDays(1), At(2023, 3, 1));
    EXPECT_EQ(At(2100, 2, 28).AddDays(1), At(2100, 3, 1));
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1), At(2024, 1, 1));
    // Half past midnight on March 1 less an hour falls on the leap day.
    EXPECT_EQ(At(2024, 3, 1, 0, 30).AddHours(-1), At(2024, 2, 29, 23, 30));
    EXPECT_EQ(At(2024, 1, 31, 23, 0).AddMinutes(90), At(2024, 2, 1, 0, 30));
    EXPECT_EQ(At(2024, 1, 1).AddDays(366), At(2025, 1, 1));
    EXPECT_EQ(At(2024, 1, 1).AddDays(-1), At(2023, 12, 31));
    EXPECT_EQ(At(2024, 1, 1).AddDays(0.5), At(2024, 1, 1, 12));
    // Fractions round to the nearest millisecond: 1000.4 ms becomes 1000, and 1000.5 ms in the
    // next line becomes 1001.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(1.0004), At(2024, 1, 1, 0, 0, 1, 0));
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(1.0005), At(2024, 1, 1, 0, 0, 1, 1));
    EXPECT_EQ(At(2024, 1, 1) + TimeSpan::FromHours(25), At(2024, 1, 2, 1));
    EXPECT_EQ(At(2024, 1, 1) - TimeSpan::FromMinutes(1), At(2023, 12, 31, 23, 59));
}

TEST(DateTime, AddMonthsClampsTheDay) {
    // January 31 has no counterpart in February, so the day drops to the month's last one. The
    // time of day is kept.
    EXPECT_EQ(At(2024, 1, 31, 8).AddMonths(1), At(2024, 2, 29, 8));
    EXPECT_EQ(At(2023, 1, 31).AddMonths(1), At(2023, 2, 28));
    // 13 months before March 2024 is February 2023, which ends on the 28th.
    EXPECT_EQ(At(2024, 3, 31).AddMonths(-13), At(2023, 2, 28));
    EXPECT_EQ(At(2024, 12, 15).AddMonths(1), At(2025, 1, 15));
    EXPECT_EQ(At(2024, 1, 15).AddMonths(-1), At(2023, 12, 15));
    // Years follow the same clamping, so a leap day moves to February 28 unless the target year is
    // a leap year too.
    EXPECT_EQ(At(2024, 2, 29).AddYears(1), At(2025, 2, 28));
    EXPECT_EQ(At(2024, 2, 29).AddYears(4), At(2028, 2, 29));
}

TEST(DateTime, ArithmeticOutOfRangeThrows) {
    EXPECT_THROW((void)DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue().AddMilliseconds(-1), std::out_of_range);
    // NaN compares false with every bound, so a check that only asks "too small or too large"
    // would let it through.
    EXPECT_THROW((void)At(2024, 1, 1).AddDays(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    // Such a count does not fit in int64, and converting it in C++ is undefined, so it has to be
    // refused while still a double.
    EXPECT_THROW((void)At(2024, 1, 1).AddDays(1e300), std::out_of_range);
    EXPECT_THROW((void)At(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW((void)At(1, 1, 31).AddMonths(-1), std::out_of_range);
    // 2024 plus the largest int would overflow the year itself.
    EXPECT_THROW((void)At(2024, 1, 1).AddYears(std::numeric_limits<int>::max()), std::out_of_range);
    // The last millisecond belongs to the range, so a step of zero from there must not throw.
    EXPECT_EQ(DateTime::MaxValue().AddMilliseconds(0), DateTime::MaxValue());
}

// Spans near the ends of int64: the sum or negation itself overflows before any range check.
TEST(DateTime, ArithmeticThatWouldOverflowThrowsInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const TimeSpan longest = TimeSpan::FromMilliseconds(kMax);
    const TimeSpan shortest = TimeSpan::FromMilliseconds(kMin);
    EXPECT_THROW((void)At(2024, 1, 1).Add(longest), std::out_of_range);
    EXPECT_THROW((void)(At(2024, 1, 1) + longest), std::out_of_range);
    // Subtracting shortest cannot be done by adding its negation: -kMin would be 2^63, one more
    // than kMax.
    EXPECT_THROW((void)(At(2024, 1, 1) - shortest), std::out_of_range);
    EXPECT_THROW((void)DateTime::MaxValue().Add(longest), std::out_of_range);
    EXPECT_THROW((void)(-shortest), std::out_of_range);
    // The absolute value of kMin does not fit either, for the same reason as the negation.
    EXPECT_THROW((void)shortest.Duration(), std::out_of_range);
    EXPECT_THROW((void)(longest + TimeSpan::FromMilliseconds(1)), std::out_of_range);
    EXPECT_THROW((void)(shortest - TimeSpan::FromMilliseconds(1)), std::out_of_range);
    TimeSpan grown = longest;
    EXPECT_THROW(grown += TimeSpan::FromMilliseconds(1), std::out_of_range);
    EXPECT_EQ(grown, longest);  // a failed step leaves the span as it was
    // The other way round it works, since int64 reaches one further below zero than above.
    EXPECT_EQ((-longest).InMilliseconds(), -kMax);
    // -2^63 + (2^63 - 1) is -1: opposite signs cannot overflow, however long the spans.
    EXPECT_EQ((shortest + longest).InMilliseconds(), -1);
    EXPECT_EQ(longest.Duration(), longest);
}

TEST(DateTime, DifferencesAcrossMonthAndYearBoundaries) {
    EXPECT_EQ((At(2024, 3, 1) - At(2024, 2, 1)).Days(), 29);
    EXPECT_EQ((At(2023, 3, 1) - At(2023, 2, 1)).Days(), 28);
    EXPECT_EQ((At(2025, 1, 1) - At(2024, 1, 1)).TotalDays(), 366.0);
    EXPECT_EQ((At(2024, 1, 1) - At(2023, 12, 31, 23)).TotalHours(), 1.0);
    // The span is 25 h 30 min backwards. It splits into -1 day, -1 hour and -30 minutes: each part
    // is cut toward zero and carries the sign, instead of giving -2 days and a positive remainder.
    const TimeSpan back = At(2023, 12, 31, 22, 30) - At(2024, 1, 2, 0, 0);
    EXPECT_EQ(back.TotalMinutes(), -(25 * 60 + 30));
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_LT(At(2023, 12, 31, 23, 59, 59), At(2024, 1, 1));
    // Ordering goes down to the millisecond, although ToString shows whole seconds.
    EXPECT_GT(At(2024, 1, 1, 0, 0, 0, 1), At(2024, 1, 1));
}

// Local time is a plain calendar here: the day the clocks change in Europe still has 24 hours.
TEST(DateTime, EveryDayHasTwentyFourHours) {
    EXPECT_EQ(At(2024, 3, 31, 1, 30).AddHours(1), At(2024, 3, 31, 2, 30));
    EXPECT_EQ((At(2024, 4, 1) - At(2024, 3, 31)).TotalHours(), 24.0);
    EXPECT_EQ((At(2024, 10, 28) - At(2024, 10, 27)).TotalHours(), 24.0);
}

// The C library's UTC calendar is an independent oracle for day arithmetic over two centuries.
TEST(DateTime, DayArithmeticMatchesTheCLibraryCalendar) {
    const DateTime epoch = At(1970, 1, 1);
    // 13 and 7 share no factor, so the samples pass through every weekday.
    for (int64_t day = -25567; day <= 47482; day += 13) {  // 1900-01-01 .. 2100-01-01
        // 3723 seconds is 01:02:03. Being off midnight matters before 1970: day -1 gives -82677 s,
        // which division toward zero would put on day 0.
        std::time_t secs = static_cast<std::time_t>(day * 86400 + 3723);
        std::tm tm{};
        ASSERT_NE(gmtime_r(&secs, &tm), nullptr);
        const DateTime t = epoch.AddSeconds(static_cast<double>(day * 86400 + 3723));
        // std::tm counts years from 1900 and months from 0, so both are shifted to match.
        ASSERT_EQ(t, At(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, 1, 2, 3)) << day;
        // tm_wday is 0 on Sunday, so this also fixes the numbering of the DayOfWeek enum.
        ASSERT_EQ(static_cast<int>(t.DayOfWeek()), tm.tm_wday) << day;
        ASSERT_EQ(t.DayOfYear(), tm.tm_yday + 1) << day;
        // The time is removed first; Days() cuts toward zero, so with 01:02:03 left in, dates
        // before 1970 would come out one day short.
        ASSERT_EQ((t.Date() - epoch).Days(), day);
    }
}

TEST(DateTime, NowComesFromTheInjectedClock) {
    // A local destructor runs on each way out of the test, so the injected clock cannot outlive
    // the variable it refers to.
    struct Restore {
        ~Restore() { DateTime::ResetClockForTesting(); }
    } restore;
    DateTime fixed = At(2026, 12, 30, 5, 42);
    // Captured by reference: changing fixed below moves the clock without installing another.
    DateTime::SetClockForTesting([&] { return fixed; });
    EXPECT_EQ(DateTime::Now(), fixed);
    EXPECT_EQ(DateTime::Today(), At(2026, 12, 30));
    fixed = fixed.AddDays(2);
    EXPECT_EQ(DateTime::Today(), At(2027, 1, 1));
}

// Whatever the machine's clock says, it is not the first day of year 1.
TEST(DateTime, ResettingTheClockHandsNowBackToTheSystem) {
    DateTime::SetClockForTesting([] { return At(1, 1, 1); });
    EXPECT_EQ(DateTime::Today(), At(1, 1, 1));
    DateTime::ResetClockForTesting();
    EXPECT_NE(DateTime::Today(), At(1, 1, 1));
}

TEST(TimeSpan, ComponentsTotalsAndText) {
    // 90061.5 is 86400 + 3600 + 60 + 1 + 0.5, which puts a 1 in each unit and 500 in the
    // milliseconds.
    const TimeSpan s = TimeSpan::FromSeconds(90061.5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 1);
    EXPECT_EQ(s.Minutes(), 1);
    EXPECT_EQ(s.Seconds(), 1);
    EXPECT_EQ(s.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 90061.5 / 3600.0);
    // The day and the milliseconds appear because they are not zero; five minutes below prints as
    // plain "00:05:00". A negative span has a single sign in front.
    EXPECT_EQ(s.ToString(), "1.01:01:01.500");
    EXPECT_EQ((-s).ToString(), "-1.01:01:01.500");
    EXPECT_EQ(TimeSpan::FromMinutes(5).ToString(), "00:05:00");
    EXPECT_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
    // Half a millisecond rounds away from zero, the same way for both signs.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).InMilliseconds(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).InMilliseconds(), -1);
    EXPECT_EQ(TimeSpan::FromHours(-2).Duration(), TimeSpan::FromHours(2));
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
    EXPECT_THROW((void)TimeSpan::FromDays(std::numeric_limits<double>::infinity()), std::out_of_range);
}

}  // namespace
}  // namespace eng
