/*
 * Writes and reads moments as ISO 8601 text and converts them between their own offset, UTC and
 * the local zone. The wall time is what is stored; UTC is derived from it on demand, by
 * subtracting the offset or, when there is none, by asking WallClock. Parsing moves a cursor over
 * the text once, from left to right, then leaves the calendar check to DateTime::Make.
 */
#include "engine/util/DateTimeOffset.h"

#include <cstdio>
#include <stdexcept>

#include "engine/util/WallClock.h"

namespace eng {
namespace {

constexpr int kMaxOffset = 23 * 60 + 59;

// AddMinutes throws when the result leaves DateTime's range. The sign of the shift tells which end
// was passed, so the nearer limit is returned instead.
DateTime ShiftClamped(const DateTime& t, int minutes) {
    try {
        return t.AddMinutes(minutes);
    } catch (const std::out_of_range&) {
        return minutes < 0 ? DateTime::MinValue() : DateTime::MaxValue();
    }
}

// A tiny cursor over the text: every reader consumes on success only.
struct Cursor {
    std::string_view s;
    size_t i = 0;

    [[nodiscard]] bool done() const { return i == s.size(); }
    // The '\0' at the end lets take() fail there without a separate bounds check.
    [[nodiscard]] char peek() const { return done() ? '\0' : s[i]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++i;
        return true;
    }
    // Exactly n decimal digits.
    bool digits(int n, int& out) {
        // Both i and out stay untouched unless all n digits are present, so a caller can try
        // another form from the same place.
        if (s.size() - i < static_cast<size_t>(n)) return false;
        int v = 0;
        for (int k = 0; k < n; ++k) {
            const char c = s[i + static_cast<size_t>(k)];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        i += static_cast<size_t>(n);
        out = v;
        return true;
    }
};

}  // namespace

DateTimeOffset::DateTimeOffset(const DateTime& wallTime, std::optional<int> offsetMinutes)
    : wall_(wallTime), offset_(offsetMinutes) {
    if (offset_ && (*offset_ < -kMaxOffset || *offset_ > kMaxOffset)) throw std::out_of_range("DateTimeOffset: offset out of range");
}

DateTimeOffset DateTimeOffset::Now() {
    // One UTC reading serves both the offset and the wall time, so the two agree even if the
    // zone's offset changes around this moment.
    const DateTime utc = WallClock::UtcNow();
    const int offset = WallClock::UtcOffsetMinutes(utc);
    return DateTimeOffset(ShiftClamped(utc, offset), offset);
}

DateTime DateTimeOffset::ToUtc() const {
    if (!offset_) return WallClock::ToUtc(wall_);
    // The offset is east of UTC, hence the minus: 05:42 at +60 minutes is 04:42 UTC.
    return ShiftClamped(wall_, -*offset_);
}

DateTime DateTimeOffset::ToLocalTime() const {
    if (!offset_) return wall_;
    return WallClock::ToLocal(ToUtc());
}

std::string DateTimeOffset::ToIso8601() const {
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", wall_.Year(), wall_.Month(), wall_.Day(),
                          wall_.Hour(), wall_.Minute(), wall_.Second());
    std::string out(buf, static_cast<size_t>(n));
    if (int ms = wall_.Millisecond(); ms != 0) {
        std::snprintf(buf, sizeof buf, ".%03d", ms);
        std::string fraction(buf);
        while (fraction.back() == '0') fraction.pop_back();
        out += fraction;
    }
    if (offset_) {
        // The sign is printed separately from the magnitude, so -30 minutes comes out as "-00:30",
        // where the hour alone could not show it.
        const int abs = *offset_ < 0 ? -*offset_ : *offset_;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", *offset_ < 0 ? '-' : '+', abs / 60, abs % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTimeOffset> DateTimeOffset::ParseIso8601(std::string_view text) {
    Cursor c{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    if (!c.digits(4, year) || !c.take('-') || !c.digits(2, month) || !c.take('-') || !c.digits(2, day)) return std::nullopt;
    std::optional<int> offset;
    if (!c.done()) {
        if (!c.take('T') && !c.take('t') && !c.take(' ')) return std::nullopt;
        if (!c.digits(2, hour) || !c.take(':') || !c.digits(2, minute)) return std::nullopt;
        if (c.take(':')) {
            if (!c.digits(2, second)) return std::nullopt;
            if (c.take('.') || c.take(',')) {
                int count = 0, scale = 100;
                // The loop ends at the first non-digit. Scale runs 100, 10, 1, then 0, so ".2507"
                // adds 200 + 50 + 0 + 0 = 250 ms and later digits are counted but add nothing.
                for (int d = 0; c.digits(1, d); ++count) {
                    ms += d * scale;
                    scale /= 10;
                }
                if (count == 0 || count > 9) return std::nullopt;
            }
        }
        if (c.take('Z') || c.take('z')) {
            offset = 0;
        } else if (c.peek() == '+' || c.peek() == '-') {
            const bool west = c.peek() == '-';
            c.take(c.peek());
            int oh = 0, om = 0;
            if (!c.digits(2, oh)) return std::nullopt;
            if (c.take(':')) {
                if (!c.digits(2, om)) return std::nullopt;
            } else if (!c.done() && !c.digits(2, om)) {
                return std::nullopt;
            }
            // With these limits the offset is at most 1439 minutes either way, which the
            // constructor accepts, so bad text gives nullopt rather than an exception.
            if (oh > 23 || om > 59) return std::nullopt;
            offset = (west ? -1 : 1) * (oh * 60 + om);
        }
        if (!c.done()) return std::nullopt;
    }
    auto wall = DateTime::Make(year, month, day, hour, minute, second, ms);
    if (!wall) return std::nullopt;
    return DateTimeOffset(*wall, offset);
}

}  // namespace eng
