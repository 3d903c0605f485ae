/*
 * Converts between calendar fields, tick counts and round-trip text. A DateTime holds local ticks
 * since 0001-01-01 plus an offset in minutes, and the calendar fields are worked out again on each
 * call. The public constructor checks the fields and uses DaysFromCivil to get ticks;
 * CivilFromDays goes the other way for the getters and the text. Parsing reads the fields with
 * RoundTripReader, then leaves most range checks to that same constructor.
 */
#include "engine/time/DateTime.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "engine/time/FormatError.h"

namespace engine {
namespace {

// Days before each month, in a common year (row 0) and a leap year (row 1). The thirteenth entry
// is the year's length, so that December's length can be found by subtraction: 365 - 334 = 31.
constexpr int CumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must already be within 1..12, since it indexes the table. For February 2024 this gives
// 60 - 31 = 29.
int DaysInMonth(int year, int month) {
    const int leap = IsLeapYear(year) ? 1 : 0;
    return CumulativeDays[leap][month] - CumulativeDays[leap][month - 1];
}

// Days from 0001-01-01, which is day 0. The leap days of the full years before are y/4 - y/100 +
// y/400. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162.
long long DaysFromCivil(int year, int month, int day) {
    const long long y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + CumulativeDays[IsLeapYear(year) ? 1 : 0][month - 1] + day -
           1;
}

struct Civil {
    int year, month, day;
};

// Days since 0001-01-01 to a date, counting eras of 400 years from 0000-03-01.
Civil CivilFromDays(long long days) {
    // 0000-03-01 lies 306 days before day 0. Starting years in March puts the leap day last, so it
    // does not shift the months. Day 0 gives doe 306, yoe 0, doy 306 and mp 10, which is
    // 0001-01-01.
    const long long z = days + 306;
    const long long era = z / 146097;
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, doe 146096 gives
    // 146096 - 100 + 4 - 1 = 145999, so year 399; without the last term it would be 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // March is 0, and five months from March on make 153 days. For doy 306, 1532 / 153 = 10, which
    // is January.
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the year that began the March before, so they belong to the next
    // calendar year.
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Reads one round-trip text left to right; every failure names what was wrong.
class RoundTripReader {
  public:
    explicit RoundTripReader(std::string_view text) : _text(text) {}

    // Takes exactly this many digits; signs, spaces and shorter numbers fail.
    int Number(int digits, const char* field) {
        int value = 0;
        for (int i = 0; i < digits; ++i, ++_pos) {
            if (_pos >= _text.size() || _text[_pos] < '0' || _text[_pos] > '9')
                Fail(field);
            value = value * 10 + (_text[_pos] - '0');
        }
        return value;
    }
    void Expect(char c, const char* what) {
        if (!Next(c))
            Fail(what);
    }
    // Moves on only when the character matches, so callers can use it to test for optional parts.
    bool Next(char c) {
        if (_pos >= _text.size() || _text[_pos] != c)
            return false;
        ++_pos;
        return true;
    }
    // 1 to 7 digits after the point, scaled to ticks.
    long long Fraction() {
        long long ticks = 0;
        int digits = 0;
        for (; _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9'; ++_pos, ++digits) {
            if (digits == 7)
                Fail("fraction (more than 7 digits)");
            ticks = ticks * 10 + (_text[_pos] - '0');
        }
        if (digits == 0)
            Fail("fraction");
        // Pads to seven places, so ".25" becomes 2500000 ticks and not 25.
        for (; digits < 7; ++digits)
            ticks *= 10;
        return ticks;
    }
    bool AtEnd() const { return _pos == _text.size(); }
    [[noreturn]] void Fail(const std::string& what) const {
        constexpr std::size_t Shown = 64;
        std::string shown(_text.substr(0, Shown));
        if (_text.size() > Shown)
            shown += "...";
        throw FormatError("Not a round-trip date and time (" + what + "): \"" + shown + "\"");
    }

  private:
    std::string_view _text;
    std::size_t _pos = 0;
};

int ReadOffset(RoundTripReader& reader, int offsetMinutesWhenAbsent) {
    if (reader.AtEnd())
        return offsetMinutesWhenAbsent;
    if (reader.Next('Z'))
        return 0;
    int sign = 1;
    if (reader.Next('-'))
        sign = -1;
    else
        reader.Expect('+', "offset sign");
    const int hours = reader.Number(2, "offset hours");
    reader.Expect(':', "offset colon");
    const int minutes = reader.Number(2, "offset minutes");
    // The limit is on the total, so 14:00 (840 minutes) passes and 14:01 does not.
    if (minutes > 59 || hours * 60 + minutes > DateTime::MaxOffsetMinutes)
        reader.Fail("offset out of range");
    // The sign covers the whole sum: "-05:30" is -330, and "-00:30" keeps its minus.
    return sign * (hours * 60 + minutes);
}

void CheckOffset(int offsetMinutes) {
    if (offsetMinutes < -DateTime::MaxOffsetMinutes || offsetMinutes > DateTime::MaxOffsetMinutes)
        throw std::out_of_range("UTC offset beyond +-14:00");
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, long long fractionTicks,
                   int offsetMinutes) {
    if (year < 1 || year > 9999)
        throw std::out_of_range("year outside 1..9999");
    if (month < 1 || month > 12)
        throw std::out_of_range("month outside 1..12");
    // Must follow the month check, because DaysInMonth uses the month as an index.
    if (day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range("day outside the month");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("time of day outside 00:00:00..23:59:59");
    if (fractionTicks < 0 || fractionTicks >= Duration::TicksPerSecond)
        throw std::out_of_range("fraction of a second outside 0..9999999 ticks");
    CheckOffset(offsetMinutes);
    _localTicks = DaysFromCivil(year, month, day) * Duration::TicksPerDay + hour * Duration::TicksPerHour +
                  minute * Duration::TicksPerMinute + second * Duration::TicksPerSecond + fractionTicks;
    _offsetMinutes = offsetMinutes;
}

DateTime DateTime::FromLocalTicks(long long localTicks, int offsetMinutes) {
    if (localTicks < 0 || localTicks > DateTime::MaxTicks)
        throw std::out_of_range(DateTime::OutsideCalendar);
    CheckOffset(offsetMinutes);
    // The third argument is not read; it selects the private constructor, which stores the ticks
    // unchecked. That is why both checks come first.
    return DateTime(localTicks, offsetMinutes, true);
}

DateTime DateTime::FromUtcTicks(long long utcTicks, int offsetMinutes) {
    CheckOffset(offsetMinutes);
    // The local time has to fit the calendar too: UTC tick 0 with offset -60 is below zero and
    // throws.
    return FromLocalTicks(utcTicks + offsetMinutes * Duration::TicksPerMinute, offsetMinutes);
}

int DateTime::Year() const {
    return CivilFromDays(_localTicks / Duration::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(_localTicks / Duration::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(_localTicks / Duration::TicksPerDay).day;
}

DateTime DateTime::ParseRoundTrip(std::string_view text, int offsetMinutesWhenAbsent) {
    RoundTripReader reader(text);
    const int year = reader.Number(4, "year");
    reader.Expect('-', "date separator");
    const int month = reader.Number(2, "month");
    reader.Expect('-', "date separator");
    const int day = reader.Number(2, "day");
    reader.Expect('T', "'T'");
    const int hour = reader.Number(2, "hour");
    reader.Expect(':', "time separator");
    const int minute = reader.Number(2, "minute");
    reader.Expect(':', "time separator");
    const int second = reader.Number(2, "second");
    // Once there is a point, at least one digit must follow.
    const long long fraction = reader.Next('.') ? reader.Fraction() : 0;
    const int offset = ReadOffset(reader, offsetMinutesWhenAbsent);
    if (!reader.AtEnd())
        reader.Fail("text after the offset");
    try {
        return DateTime(year, month, day, hour, minute, second, fraction, offset);
    } catch (const std::out_of_range& e) {
        // Turns a range error, such as month 13, into the FormatError that other bad text gives.
        reader.Fail(e.what());
    }
}

std::string DateTime::ToRoundTripString() const {
    const Civil date = CivilFromDays(_localTicks / Duration::TicksPerDay);
    // The sign is printed separately: -90 has to give -01:30, while dividing the negative number
    // would put a minus in both parts.
    const int offset = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
    char buffer[96]; // roomy: the compiler cannot prove every field stays in range
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", date.year,
                  date.month, date.day, Hour(), Minute(), Second(), FractionTicks(),
                  _offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return buffer;
}

std::ostream& operator<<(std::ostream& out, const DateTime& t) {
    return out << t.ToRoundTripString();
}

} // namespace engine
