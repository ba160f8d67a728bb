#pragma once
#include <functional>

#include "engine/util/DateTime.h"

namespace eng {

// The wall clock and the local time zone behind DateTime::Now() and DateTimeOffset::Now().
// Both can be replaced, so that tests and scripted runs choose the day, the hour and the zone
// (a player who travels, a clock set back). Main thread only.
class WallClock {
public:
    // The current instant as a UTC calendar time.
    [[nodiscard]] static DateTime UtcNow();
    // Minutes east of UTC of the local zone at that UTC instant (+60 in Berlin in winter, -300 in
    // New York); 0 when the system knows no zone.
    [[nodiscard]] static int UtcOffsetMinutes(const DateTime& utc);
    // The local wall time at that UTC instant; clamped to DateTime's range.
    [[nodiscard]] static DateTime ToLocal(const DateTime& utc);
    // The UTC instant of a local wall time; within the hour that a clock change skips or
    // repeats, either of the two offsets may be applied.
    [[nodiscard]] static DateTime ToUtc(const DateTime& local);
    [[nodiscard]] static DateTime LocalNow() { return ToLocal(UtcNow()); }

    // An empty function restores the system's clock (zone).
    static void SetClockForTesting(std::function<DateTime()> utcNow);
    static void SetZoneForTesting(std::function<int(const DateTime& utc)> offsetMinutes);
    static void SetFixedZoneForTesting(int offsetMinutes) {
        SetZoneForTesting([offsetMinutes](const DateTime&) { return offsetMinutes; });
    }
    static void ResetForTesting() {
        SetClockForTesting({});
        SetZoneForTesting({});
    }
};

}  // namespace eng
