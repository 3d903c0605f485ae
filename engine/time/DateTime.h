#pragma once
#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/time/Duration.h"

namespace engine {

// A local date and time together with its offset from UTC, to the 100-ns tick.
// Years 1..9999 of the proleptic Gregorian calendar; offsets within +-14:00.
// Comparison and subtraction act on the instant (UTC), so two stamps written under
// different offsets (travel, summer time) still give the real time between them;
// EqualsExact() also wants the same offset.
class DateTime {
  public:
    static constexpr int MaxOffsetMinutes = 14 * 60;
    // The last instant of the calendar in ticks from its start: 9999-12-31T23:59:59.9999999.
    static constexpr long long MaxTicks = 3'155'378'975'999'999'999LL;
    // The error text of any date or time past either end of the calendar.
    static constexpr const char* OutsideCalendar = "date and time outside years 1..9999";

    // 0001-01-01T00:00:00.0000000+00:00.
    DateTime() = default;
    // Throws std::out_of_range for a field outside its range (day 31 of April, hour 24...).
    DateTime(int year, int month, int day, int hour, int minute, int second, long long fractionTicks = 0,
             int offsetMinutes = 0);

    // Ticks since 0001-01-01T00:00 local time / UTC. Throw std::out_of_range past year 9999.
    static DateTime FromLocalTicks(long long localTicks, int offsetMinutes);
    static DateTime FromUtcTicks(long long utcTicks, int offsetMinutes);

    // Writes "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm" (seven fractional digits, offset always written).
    std::string ToRoundTripString() const;
    // Reads the text ToRoundTripString writes, exact to the tick. Also accepted: 0 to 7
    // fractional digits, "Z" for UTC, and no offset at all, which means offsetMinutesWhenAbsent.
    // Throws FormatError for anything else (empty text, garbage, a field out of range).
    static DateTime ParseRoundTrip(std::string_view text, int offsetMinutesWhenAbsent = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDay() / Duration::TicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDay() / Duration::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TimeOfDay() / Duration::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(FractionTicks() / Duration::TicksPerMillisecond); }
    long long FractionTicks() const { return _localTicks % Duration::TicksPerSecond; }
    int OffsetMinutes() const { return _offsetMinutes; }
    Duration Offset() const { return Duration::FromTicks(_offsetMinutes * Duration::TicksPerMinute); }
    long long LocalTicks() const { return _localTicks; }
    long long UtcTicks() const { return _localTicks - _offsetMinutes * Duration::TicksPerMinute; }

    // The same instant as seen under another offset.
    DateTime ToOffset(int offsetMinutes) const { return FromUtcTicks(UtcTicks(), offsetMinutes); }

    // Keep the offset. Fractional amounts round to the nearest tick. Throw std::out_of_range past 1..9999.
    DateTime Add(Duration span) const { return FromLocalTicks(_localTicks + span.Ticks(), _offsetMinutes); }
    DateTime AddDays(double days) const { return Add(Duration::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(Duration::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(Duration::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(Duration::FromSeconds(seconds)); }
    DateTime AddTicks(long long ticks) const { return Add(Duration::FromTicks(ticks)); }

    DateTime operator+(Duration span) const { return Add(span); }
    DateTime operator-(Duration span) const { return Add(-span); }
    Duration operator-(const DateTime& other) const {
        return Duration::FromTicks(UtcTicks() - other.UtcTicks());
    }

    bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }
    bool EqualsExact(const DateTime& other) const {
        return _localTicks == other._localTicks && _offsetMinutes == other._offsetMinutes;
    }

  private:
    DateTime(long long localTicks, int offsetMinutes, bool)
        : _localTicks(localTicks), _offsetMinutes(offsetMinutes) {}
    long long TimeOfDay() const { return _localTicks % Duration::TicksPerDay; }

    long long _localTicks = 0;
    int _offsetMinutes = 0;
};

// Writes the round-trip text (test messages, logs).
std::ostream& operator<<(std::ostream& out, const DateTime& t);

} // namespace engine
