/*
 * Supplies the current UTC instant and converts between UTC and local wall time. UtcNow and
 * UtcOffsetMinutes ask a replaceable function first and fall back to the system; ToLocal and ToUtc
 * take their offset from UtcOffsetMinutes, so a replaced zone reaches both.
 */
#include "engine/util/WallClock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace eng {
namespace {

// Returns a reference so that the setter and UtcNow work on the same object; while it is empty,
// the system clock is used.
std::function<DateTime()>& TestClock() {
    static std::function<DateTime()> clock;
    return clock;
}

std::function<int(const DateTime&)>& TestZone() {
    static std::function<int(const DateTime&)> zone;
    return zone;
}

const DateTime& UnixEpoch() {
    static const DateTime epoch = *DateTime::Make(1970, 1, 1);
    return epoch;
}

int SystemOffsetMinutes(const DateTime& utc) {
    const int64_t ms = (utc - UnixEpoch()).InMilliseconds();
    // Rounds down before 1970 as well: -1 ms gives second -1, where plain division would give 0.
    const std::time_t secs = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm tm{};
    if (localtime_r(&secs, &tm) == nullptr) return 0;
    return static_cast<int>(tm.tm_gmtoff / 60);
}

// Adds minutes, holding the result at the ends of DateTime's range.
DateTime Shift(const DateTime& t, int minutes) {
    try {
        return t.AddMinutes(minutes);
    } catch (const std::out_of_range&) {
        return minutes < 0 ? DateTime::MinValue() : DateTime::MaxValue();
    }
}

}  // namespace

DateTime WallClock::UtcNow() {
    if (const auto& clock = TestClock()) return clock();
    using namespace std::chrono;
    const int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return UnixEpoch() + TimeSpan::FromMilliseconds(ms);
}

int WallClock::UtcOffsetMinutes(const DateTime& utc) {
    if (const auto& zone = TestZone()) return zone(utc);
    return SystemOffsetMinutes(utc);
}

DateTime WallClock::ToLocal(const DateTime& utc) { return Shift(utc, UtcOffsetMinutes(utc)); }

DateTime WallClock::ToUtc(const DateTime& local) {
    // The offset at a first guess of the instant, then at the corrected instant.
    const DateTime guess = Shift(local, -UtcOffsetMinutes(local));
    // Say the offset goes from -300 to -240 at 07:00 UTC. Local 03:30, looked up as if it were
    // UTC, gives -300 and the guess 08:30; the offset there is -240, so the result is 07:30.
    return Shift(local, -UtcOffsetMinutes(guess));
}

void WallClock::SetClockForTesting(std::function<DateTime()> utcNow) { TestClock() = std::move(utcNow); }
void WallClock::SetZoneForTesting(std::function<int(const DateTime&)> offsetMinutes) {
    TestZone() = std::move(offsetMinutes);
}

}  // namespace eng
