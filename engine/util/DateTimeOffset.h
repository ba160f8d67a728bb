#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/DateTime.h"

namespace eng {

// A date and time as a clock showed it, with that clock's offset from UTC when known: the form
// in which a moment is written down and read back (ISO 8601 text). A value without an offset is
// a wall time of unknown zone, read as local time wherever it is converted.
class DateTimeOffset {
public:
    // 0001-01-01T00:00:00, without an offset.
    DateTimeOffset() = default;
    // offsetMinutes east of UTC, within +-23:59.
    DateTimeOffset(const DateTime& wallTime, std::optional<int> offsetMinutes);

    // The local wall clock now, with the zone's current offset (WallClock).
    [[nodiscard]] static DateTimeOffset Now();

    [[nodiscard]] const DateTime& WallTime() const { return wall_; }
    [[nodiscard]] const std::optional<int>& OffsetMinutes() const { return offset_; }
    // The moment in UTC; clamped to DateTime's range (0001-01-01T00:00:00+01:00 is before it).
    [[nodiscard]] DateTime ToUtc() const;
    // The same moment on the current zone's wall clock: how a person here would date it.
    [[nodiscard]] DateTime ToLocalTime() const;

    // "2026-12-30T05:42:00+01:00": seconds always; a fraction only when there is one, without
    // trailing zeros ("...:00.25+01:00"); no offset when none is known.
    [[nodiscard]] std::string ToIso8601() const;
    // Reads what ToIso8601 writes and the usual variants: "T", "t" or a space between date and
    // time, seconds optional, a fraction of up to 9 digits (kept to the millisecond, the rest
    // dropped), and "Z", "+hh:mm", "+hhmm" or "+hh" (or none). A date alone is its midnight.
    // nullopt for anything else, a date that does not exist or fields out of range.
    [[nodiscard]] static std::optional<DateTimeOffset> ParseIso8601(std::string_view text);

    bool operator==(const DateTimeOffset&) const = default;

private:
    DateTime wall_;
    std::optional<int> offset_;
};

}  // namespace eng
