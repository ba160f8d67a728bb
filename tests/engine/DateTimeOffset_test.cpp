// Moments written down with their zone's offset, and the clock and zone behind "now".
#include <gtest/gtest.h>

#include <string>

#include "engine/util/DateTime.h"
#include "engine/util/DateTimeOffset.h"
#include "engine/util/WallClock.h"
#include "tests/support/CaseName.h"

namespace eng {
namespace {

// The optional is dereferenced unchecked, so pass only dates that exist.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) { return *DateTime::Make(y, mo, d, h, mi, s, ms); }

// The injected clock and zone are static state of WallClock. Resetting them in a destructor keeps
// them from reaching later tests, even when an assertion or exception leaves the test early.
struct RestoreClock {
    ~RestoreClock() { WallClock::ResetForTesting(); }
};

// One row serves both directions: value must write as text, and text must read back as value.
struct Written {
    DateTimeOffset value;
    const char* text;
};

class IsoWrite : public ::testing::TestWithParam<Written> {};

TEST_P(IsoWrite, WritesSecondsAlwaysAFractionWhenThereIsOneAndTheOffset) {
    EXPECT_EQ(GetParam().value.ToIso8601(), GetParam().text);
    // What is written reads back as the same moment.
    EXPECT_EQ(DateTimeOffset::ParseIso8601(GetParam().text), GetParam().value);
}

// Offsets are minutes east of UTC, so 330 writes as +05:30 and -300 as -05:00. The fraction drops
// its trailing zeros: 250 ms is .25, while 1 ms needs .001. A default value has no offset and
// writes none.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsoWrite,
    ::testing::Values(Written{DateTimeOffset(At(2026, 12, 30, 5, 42), 60), "2026-12-30T05:42:00+01:00"},
                      Written{DateTimeOffset(At(2026, 12, 30, 5, 42, 7, 250), -300), "2026-12-30T05:42:07.25-05:00"},
                      Written{DateTimeOffset(At(2026, 12, 30, 23, 59, 59, 1), 330), "2026-12-30T23:59:59.001+05:30"},
                      Written{DateTimeOffset(At(2026, 1, 2), 0), "2026-01-02T00:00:00+00:00"},
                      Written{DateTimeOffset(), "0001-01-01T00:00:00"}),
    [](const auto& info) { return test::TextName(info.param.text); });

struct Read {
    const char* text;
    // There are two levels of absence: an empty value means the text must be refused, while a
    // value whose own offset is nullopt is a valid time written without a zone.
    std::optional<DateTimeOffset> value;
};

class IsoRead : public ::testing::TestWithParam<Read> {};

TEST_P(IsoRead, AcceptsTheUsualVariantsAndNothingElse) {
    EXPECT_EQ(DateTimeOffset::ParseIso8601(GetParam().text), GetParam().value) << GetParam().text;
}

// Digits past the millisecond are cut off, so .1234567 reads as 123 ms, but ten digits are
// refused. "+0130" is 60 + 30 = 90 minutes and "-07" is -7 * 60 = -420. Seconds or the whole time
// may be left out, yet a trailing "T" or "." with nothing after it is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsoRead,
    ::testing::Values(
        // Written by other writers: seven fraction digits, "Z", offsets without a colon, a space.
        Read{"2026-12-30T05:42:00.1234567+01:00", DateTimeOffset(At(2026, 12, 30, 5, 42, 0, 123), 60)},
        Read{"2026-12-30T05:42:00Z", DateTimeOffset(At(2026, 12, 30, 5, 42), 0)},
        Read{"2026-12-30t05:42:00z", DateTimeOffset(At(2026, 12, 30, 5, 42), 0)},
        Read{"2026-12-30 05:42+0130", DateTimeOffset(At(2026, 12, 30, 5, 42), 90)},
        Read{"2026-12-30T05:42:00-07", DateTimeOffset(At(2026, 12, 30, 5, 42), -420)},
        Read{"2026-12-30", DateTimeOffset(At(2026, 12, 30), std::nullopt)},
        Read{"2024-02-29T12:00:00,5", DateTimeOffset(At(2024, 2, 29, 12, 0, 0, 500), std::nullopt)},
        // Not dates, or dates that do not exist.
        Read{"", std::nullopt}, Read{"2026-12-30T", std::nullopt}, Read{"2026-13-01", std::nullopt},
        Read{"2025-02-29", std::nullopt}, Read{"2026-12-30T24:00:00", std::nullopt},
        Read{"2026-12-30T05:60", std::nullopt}, Read{"2026-12-30T05:42:00+24:00", std::nullopt},
        Read{"2026-12-30T05:42:00.", std::nullopt}, Read{"2026-12-30T05:42:00.1234567890", std::nullopt},
        Read{"2026-12-30T05:42:00+01:00 ", std::nullopt}, Read{" 2026-12-30", std::nullopt},
        Read{"26-12-30", std::nullopt}, Read{"2026/12/30", std::nullopt}),
    [](const auto& info) { return test::TextName(info.param.text); });

TEST(DateTimeOffset, ConvertsBetweenZonesAndHoldsAtTheEndsOfTheCalendar) {
    RestoreClock restore;
    WallClock::SetFixedZoneForTesting(-300);  // here: five hours west
    const DateTimeOffset berlin(At(2026, 12, 30, 23, 30), 60);
    // 23:30 less its own 60 minutes is 22:30 UTC; the fixed zone then takes off 300 minutes, which
    // gives 17:30.
    EXPECT_EQ(berlin.ToUtc(), At(2026, 12, 30, 22, 30));
    EXPECT_EQ(berlin.ToLocalTime(), At(2026, 12, 30, 17, 30));
    // Without an offset a time is a local one.
    const DateTimeOffset wall(At(2026, 12, 30, 8, 0), std::nullopt);
    EXPECT_EQ(wall.ToLocalTime(), At(2026, 12, 30, 8, 0));
    // 08:00 in a zone five hours behind UTC is 13:00 UTC.
    EXPECT_EQ(wall.ToUtc(), At(2026, 12, 30, 13, 0));
    // Taking an hour from the first moment would leave the calendar. The conversion stops at the
    // end instead of throwing, unlike DateTime's own arithmetic.
    EXPECT_EQ(DateTimeOffset(DateTime::MinValue(), 60).ToUtc(), DateTime::MinValue());
    EXPECT_EQ(DateTimeOffset(DateTime::MaxValue(), -60).ToUtc(), DateTime::MaxValue());
}

TEST(WallClock, NowFollowsTheInjectedClockAndZone) {
    RestoreClock restore;
    DateTime utc = At(2026, 12, 30, 23, 30);
    // The clock supplies UTC and the zone is added on top. The lambda holds utc by reference, so
    // assigning to utc later moves the clock.
    WallClock::SetClockForTesting([&] { return utc; });
    WallClock::SetFixedZoneForTesting(60);
    // 23:30 UTC plus 60 minutes crosses midnight, so both the time and the date change.
    EXPECT_EQ(DateTimeOffset::Now(), DateTimeOffset(At(2026, 12, 31, 0, 30), 60));
    EXPECT_EQ(DateTime::Now(), At(2026, 12, 31, 0, 30));
    EXPECT_EQ(DateTime::Today(), At(2026, 12, 31));
    WallClock::SetFixedZoneForTesting(-300);
    // The same instant is 18:30 in this zone, still on the 30th.
    EXPECT_EQ(DateTime::Today(), At(2026, 12, 30));
    utc = utc.AddHours(6);
    // Six hours on it is 05:30 UTC on the 31st, and 300 minutes less is 00:30.
    EXPECT_EQ(DateTime::Now(), At(2026, 12, 31, 0, 30));
}

// A zone with a clock change (one hour forward at 02:00 local on 2026-03-29, as in Europe).
int Summer(const DateTime& utc) { return utc >= At(2026, 3, 29, 1, 0) ? 120 : 60; }

TEST(WallClock, ReadsTheOffsetInForceAtEachMoment) {
    RestoreClock restore;
    // The zone function maps a UTC moment to its offset in minutes. ToLocal can ask it directly,
    // but ToUtc starts from a local time and has to work out which offset applied.
    WallClock::SetZoneForTesting(Summer);
    EXPECT_EQ(WallClock::ToLocal(At(2026, 3, 29, 0, 59)), At(2026, 3, 29, 1, 59));
    // One minute after 01:59 local comes 03:00, because the offset goes from 60 to 120 at 01:00
    // UTC. Local times from 02:00 to 02:59 do not occur that day.
    EXPECT_EQ(WallClock::ToLocal(At(2026, 3, 29, 1, 0)), At(2026, 3, 29, 3, 0));
    // 01:30 local lies before the change, so 60 minutes come off. Using the later offset would
    // give 23:30 on the day before.
    EXPECT_EQ(WallClock::ToUtc(At(2026, 3, 29, 1, 30)), At(2026, 3, 29, 0, 30));
    EXPECT_EQ(WallClock::ToUtc(At(2026, 3, 29, 12, 0)), At(2026, 3, 29, 10, 0));
    EXPECT_EQ(WallClock::ToUtc(At(2026, 1, 5, 12, 0)), At(2026, 1, 5, 11, 0));
}

}  // namespace
}  // namespace eng
