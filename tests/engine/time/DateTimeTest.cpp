/*
 * Checks a calendar date that carries a 100-nanosecond fraction and an offset from UTC, going from
 * text to fields to ticks and back. Two kinds of equality run through the tests: == compares the
 * instant, while EqualsExact also tells offsets apart, so conversions that must keep the offset
 * are checked with the latter or with the full text. Arithmetic goes through Duration and keeps
 * the offset of the starting date. Bad text raises FormatError, and field values or sums outside
 * the calendar raise std::out_of_range.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/time/FormatError.h"

using engine::DateTime;
using engine::Duration;
using engine::FormatError;

namespace {

// Each row is parsed, read field by field, printed, and also built from its numbers, so parser,
// getters, printer and constructor have to agree. The fields are local to the offset and are not
// shifted to UTC.
TEST(DateTime, RoundTripTextKeepsEveryFieldToTheSeventhDigit) {
    struct Case {
        const char* text;
        int year, month, day, hour, minute, second;
        // Counted in ticks of a ten-millionth of a second, so the digits are read as a seven-digit
        // number: ".0000010" is 10 and ".0450000" is 450000.
        long long fraction;
        // Signed minutes. The sign covers both parts: "-03:30" is -210, and "-00:30" is -30
        // although its hour is zero.
        int offset;
    } cases[] = {
        {"2027-01-01T03:51:17.1234567+03:00", 2027, 1, 1, 3, 51, 17, 1234567, 180},
        {"0001-01-01T00:00:00.0000000+00:00", 1, 1, 1, 0, 0, 0, 0, 0},
        {"9999-12-31T23:59:59.9999999+00:00", 9999, 12, 31, 23, 59, 59, 9999999, 0},
        {"2024-02-29T12:00:00.0000001-05:00", 2024, 2, 29, 12, 0, 0, 1, -300},
        {"2000-02-29T23:59:59.9000000+01:00", 2000, 2, 29, 23, 59, 59, 9000000, 60},
        {"1999-12-31T23:59:59.9999999-03:30", 1999, 12, 31, 23, 59, 59, 9999999, -210},
        {"1970-01-01T00:00:00.0000010+05:45", 1970, 1, 1, 0, 0, 0, 10, 345},
        {"2027-06-15T00:00:00.5000000+14:00", 2027, 6, 15, 0, 0, 0, 5000000, 840},
        {"2027-06-15T00:00:00.0000000-14:00", 2027, 6, 15, 0, 0, 0, 0, -840},
        {"2027-11-30T09:05:03.0450000-00:30", 2027, 11, 30, 9, 5, 3, 450000, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime parsed = DateTime::ParseRoundTrip(c.text);
        EXPECT_EQ(parsed.Year(), c.year);
        EXPECT_EQ(parsed.Month(), c.month);
        EXPECT_EQ(parsed.Day(), c.day);
        EXPECT_EQ(parsed.Hour(), c.hour);
        EXPECT_EQ(parsed.Minute(), c.minute);
        EXPECT_EQ(parsed.Second(), c.second);
        EXPECT_EQ(parsed.FractionTicks(), c.fraction);
        EXPECT_EQ(parsed.OffsetMinutes(), c.offset);
        EXPECT_EQ(parsed.ToRoundTripString(), c.text);
        const DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction, c.offset);
        // Plain == would accept a wrong offset as long as the instant matched.
        EXPECT_TRUE(built.EqualsExact(parsed));
    }
}

// Walks the calendar one day at a time from tick zero. Rebuilding from the fields catches a wrong
// conversion in either direction, and the step check catches a day skipped or repeated within a
// month. ASSERT ends the walk at the first bad day, so one fault is not reported for every day
// after it.
TEST(DateTime, EveryDayOfTheCalendarMapsToItsFieldsAndBack) {
    const long long lastDay = DateTime(9999, 12, 31, 0, 0, 0).LocalTicks() / Duration::TicksPerDay;
    // Starting from zero means the very first day has to be the 1st of a month.
    int previousDay = 0;
    for (long long day = 0; day <= lastDay; ++day) {
        const DateTime t = DateTime::FromLocalTicks(day * Duration::TicksPerDay, 0);
        const DateTime rebuilt(t.Year(), t.Month(), t.Day(), 0, 0, 0);
        ASSERT_EQ(rebuilt.LocalTicks(), t.LocalTicks()) << "day " << day;
        ASSERT_TRUE(t.Day() == previousDay + 1 || t.Day() == 1) << t.ToRoundTripString();
        previousDay = t.Day();
        // Text is checked on every 997th day, which keeps the long loop cheap.
        if (day % 997 == 0) {
            ASSERT_TRUE(DateTime::ParseRoundTrip(t.ToRoundTripString()).EqualsExact(t));
        }
    }
}

TEST(DateTime, ParseAcceptsUtcMarkerShortFractionsAndNoOffset) {
    const DateTime utc = DateTime::ParseRoundTrip("2027-01-01T00:51:17.1234567Z");
    EXPECT_EQ(utc.OffsetMinutes(), 0);
    // 03:51:17 at +03:00 is 00:51:17 in UTC, so the two texts name one instant and == holds
    // although the offsets differ.
    EXPECT_EQ(utc, DateTime::ParseRoundTrip("2027-01-01T03:51:17.1234567+03:00"));

    // A short fraction is filled with zeros on the right: ".5" is half a second, 5000000 ticks,
    // not 5.
    EXPECT_EQ(DateTime::ParseRoundTrip("2027-01-01T03:51:17.5+03:00").FractionTicks(), 5000000);
    EXPECT_EQ(DateTime::ParseRoundTrip("2027-01-01T03:51:17+03:00").FractionTicks(), 0);

    // The second argument is the offset for text that has none. The clock fields stay as written
    // and are not shifted by it, and without the argument the offset is zero.
    const DateTime bare = DateTime::ParseRoundTrip("2027-01-01T03:51:17.1234567", 180);
    EXPECT_TRUE(bare.EqualsExact(DateTime(2027, 1, 1, 3, 51, 17, 1234567, 180)));
    EXPECT_EQ(DateTime::ParseRoundTrip("2027-01-01T03:51:17.1234567").OffsetMinutes(), 0);
}

TEST(DateTime, ParseRejectsTextThatIsNotARoundTripDate) {
    // The parser takes one strict shape. The rows vary separators, digit counts, field ranges,
    // leap days, offset form and surrounding blanks. 2100 has no 29 February because a century
    // year is a leap year only when it divides by 400. An offset may reach 14:00 but not 14:01,
    // and the last row has a letter O in the year.
    const char* cases[] = {
        "",
        "garbage",
        "2027-01-01",
        "2027-01-01T03:51",
        "2027-01-01 03:51:17.1234567+03:00",
        "2027-01-01t03:51:17.1234567+03:00",
        "2027-1-01T03:51:17.1234567+03:00",
        "27-01-01T03:51:17.1234567+03:00",
        "-2027-01-01T03:51:17.1234567+03:00",
        "0000-01-01T00:00:00.0000000+00:00",
        "2027-00-01T00:00:00.0000000+00:00",
        "2027-13-01T00:00:00.0000000+00:00",
        "2027-02-29T00:00:00.0000000+00:00",
        "2100-02-29T00:00:00.0000000+00:00",
        "2024-02-30T00:00:00.0000000+00:00",
        "2027-04-31T00:00:00.0000000+00:00",
        "2027-01-00T00:00:00.0000000+00:00",
        "2027-01-01T24:00:00.0000000+00:00",
        "2027-01-01T23:60:00.0000000+00:00",
        "2027-01-01T23:59:60.0000000+00:00",
        "2027-01-01T03:51:17.+03:00",
        "2027-01-01T03:51:17.12345678+03:00",
        "2027-01-01T03:51:17.1234567+14:01",
        "2027-01-01T03:51:17.1234567-15:00",
        "2027-01-01T03:51:17.1234567+03:60",
        "2027-01-01T03:51:17.1234567+3:00",
        "2027-01-01T03:51:17.1234567+0300",
        "2027-01-01T03:51:17.1234567+03",
        "2027-01-01T03:51:17.1234567 +03:00",
        "2027-01-01T03:51:17.1234567+03:00 ",
        " 2027-01-01T03:51:17.1234567+03:00",
        "2027-01-01T03:51:17.1234567+03:00Z",
        "2027-01-01T03:51:17.1234567z",
        "2027-01-01T03:51:17.1234567Z+03:00",
        "2O27-01-01T03:51:17.1234567+03:00",
    };
    for (const char* text : cases) {
        // The quotes make the empty text and the leading or trailing blanks visible in a failure
        // message.
        SCOPED_TRACE(std::string("\"") + text + "\"");
        EXPECT_THROW(DateTime::ParseRoundTrip(text), FormatError);
    }
}

TEST(DateTime, FormatErrorQuotesTheTextAndIsARuntimeError) {
    try {
        DateTime::ParseRoundTrip("2027-13-01T00:00:00.0000000+00:00");
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The handler catches the base class, and the cast then confirms that the object is the
        // derived type.
        EXPECT_NE(dynamic_cast<const FormatError*>(&e), nullptr);
        EXPECT_NE(std::string(e.what()).find("\"2027-13-01T00:00:00.0000000+00:00\""), std::string::npos)
            << e.what();
    }
}

TEST(DateTime, AddingCrossesDayMonthAndYearEnds) {
    // Every row is run forwards and backwards, so start and expected must be exact inverses. Spans
    // are fixed lengths, not calendar months: 30 days from 31 January 2027 pass the 28 days of
    // February and end on 2 March.
    struct Case {
        const char* start;
        Duration span;
        const char* expected;
    } cases[] = {
        {"2026-12-31T23:59:30.0000000+03:00", Duration::FromSeconds(45), "2027-01-01T00:00:15.0000000+03:00"},
        {"2024-02-28T23:30:00.0000000+00:00", Duration::FromMinutes(60), "2024-02-29T00:30:00.0000000+00:00"},
        {"2027-02-28T23:30:00.0000000+00:00", Duration::FromMinutes(60), "2027-03-01T00:30:00.0000000+00:00"},
        {"2100-02-28T12:00:00.0000000-05:00", Duration::FromDays(1), "2100-03-01T12:00:00.0000000-05:00"},
        {"2000-02-28T12:00:00.0000000+00:00", Duration::FromDays(1), "2000-02-29T12:00:00.0000000+00:00"},
        {"2027-04-30T23:59:59.9999999+02:00", Duration::FromTicks(1), "2027-05-01T00:00:00.0000000+02:00"},
        {"2027-01-01T00:00:00.0000000+03:00", Duration::FromTicks(-1), "2026-12-31T23:59:59.9999999+03:00"},
        {"2027-03-01T00:10:00.0000000+00:00", Duration::FromMinutes(-30),
         "2027-02-28T23:40:00.0000000+00:00"},
        {"2027-12-31T23:45:00.0000000-03:30", Duration::FromMinutes(30), "2028-01-01T00:15:00.0000000-03:30"},
        {"2027-01-31T10:00:00.0000000+00:00", Duration::FromDays(30), "2027-03-02T10:00:00.0000000+00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ((DateTime::ParseRoundTrip(c.start) + c.span).ToRoundTripString(), c.expected);
        EXPECT_EQ((DateTime::ParseRoundTrip(c.expected) - c.span).ToRoundTripString(), c.start);
    }
    const DateTime t = DateTime::ParseRoundTrip("2027-01-01T00:00:00.0000000+00:00");
    EXPECT_EQ(t.AddMinutes(1.5).ToRoundTripString(), "2027-01-01T00:01:30.0000000+00:00");
    // 0.00000005 s is half a tick and rounds up to one whole tick.
    EXPECT_EQ(t.AddSeconds(0.00000005).ToRoundTripString(), "2027-01-01T00:00:00.0000001+00:00");
    EXPECT_EQ(t.AddHours(-1).ToRoundTripString(), "2026-12-31T23:00:00.0000000+00:00");
}

TEST(DateTime, DifferenceAndComparisonUseTheInstantAcrossOffsets) {
    const DateTime moscow = DateTime::ParseRoundTrip("2027-01-01T03:00:00.0000000+03:00");
    const DateTime utc = DateTime::ParseRoundTrip("2027-01-01T00:00:00.0000000Z");
    // 19:10 at -05:00 is 00:10 UTC on the next day, so this date is ten minutes later than the
    // other two although its local date is earlier.
    const DateTime newYork = DateTime::ParseRoundTrip("2026-12-31T19:10:00.0000000-05:00");
    EXPECT_EQ(moscow - utc, Duration::Zero());
    EXPECT_EQ(moscow, utc);
    EXPECT_FALSE(moscow.EqualsExact(utc));
    // ToOffset keeps the instant and changes the local fields: 03:00 at +03:00 becomes 00:00 at
    // zero offset.
    EXPECT_TRUE(moscow.ToOffset(0).EqualsExact(utc));
    EXPECT_EQ(newYork - utc, Duration::FromMinutes(10));
    EXPECT_GT(newYork, moscow);
    EXPECT_LT(utc, newYork);
}

TEST(DateTime, RecoveryCountdownReadsMinutesAndSecondsParts) {
    // A stamp 29 min 58 s old leaves 2 s; one countdown step leaves 0 min 1 s.
    const DateTime stamp = DateTime::ParseRoundTrip("2027-01-01T03:51:17.1234567+03:00");
    // Both dates carry the same fraction, so it cancels out and the difference is exactly 29 min
    // 58 s.
    const DateTime now = stamp + Duration::FromMinutes(29) + Duration::FromSeconds(58);
    Duration remaining = Duration::FromMinutes(30) - (now - stamp);
    remaining -= Duration::FromSeconds(1);
    EXPECT_GT(remaining, Duration::Zero());
    EXPECT_EQ(remaining.Minutes(), 0);
    EXPECT_EQ(remaining.Seconds(), 1);

    // Over an hour left: the minutes part drops the hours.
    const Duration longWait = Duration::FromMinutes(95) + Duration::FromSeconds(7);
    EXPECT_EQ(longWait.Hours(), 1);
    EXPECT_EQ(longWait.Minutes(), 35);
    EXPECT_EQ(longWait.Seconds(), 7);
}

// The values sit one step past a limit: 29 February in a common year, a fraction of a full second,
// an offset of 841 minutes, and one tick beyond either end of the calendar. A default-constructed
// date is the earliest one, so it cannot go back.
TEST(DateTime, OutOfRangeValuesThrowOutOfRange) {
    EXPECT_THROW(DateTime(2027, 2, 29, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2027, 1, 1, 0, 0, 0, 10'000'000), std::out_of_range);
    EXPECT_THROW(DateTime(2027, 1, 1, 0, 0, 0, 0, 14 * 60 + 1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31, 23, 59, 59, 9999999).AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
}

} // namespace
