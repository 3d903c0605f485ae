/*
 * Covers a signed time span held as a whole number of ticks, ten million to the second. The tests
 * separate the parts of a span, such as its minutes within the hour, from totals, which express
 * the whole span in one unit. Because sums are done on whole ticks, they can be compared exactly.
 */
#include "engine/time/Duration.h"

#include <gtest/gtest.h>

using engine::Duration;

namespace {

// Each part is what remains after the larger units: 6000 s is 1 h 40 min. A negative span has
// negative parts, so -1.5 s gives -1 and -500, while the text has a single sign in front. Days and
// the seven-digit fraction appear in the text when they are not zero.
TEST(Duration, ComponentsTruncateTowardZeroAndKeepTheSign) {
    struct Case {
        Duration span;
        int days, hours, minutes, seconds, milliseconds;
        const char* text;
    } cases[] = {
        {Duration::Zero(), 0, 0, 0, 0, 0, "00:00:00"},
        {Duration::FromSeconds(59.9999999), 0, 0, 0, 59, 999, "00:00:59.9999999"},
        {Duration::FromMinutes(30), 0, 0, 30, 0, 0, "00:30:00"},
        {Duration::FromSeconds(6000), 0, 1, 40, 0, 0, "01:40:00"},
        {Duration::FromDays(2) + Duration::FromHours(3) + Duration::FromMilliseconds(4), 2, 3, 0, 0, 4,
         "2.03:00:00.0040000"},
        {Duration::FromSeconds(-1.5), 0, 0, 0, -1, -500, "-00:00:01.5000000"},
        {-Duration::FromMinutes(61), 0, -1, -1, 0, 0, "-01:01:00"},
        {Duration::FromTicks(1), 0, 0, 0, 0, 0, "00:00:00.0000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
        EXPECT_EQ(c.span.ToString(), c.text);
    }
}

TEST(Duration, TotalsAreTheWholeSpanInTheUnit) {
    const Duration span = Duration::FromMinutes(90) + Duration::FromSeconds(30);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90.5);
    // 90 min 30 s is 5430 s, or 90.5 min.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 5430.0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 5430.0 / 3600.0);
    EXPECT_DOUBLE_EQ((-span).TotalMinutes(), -90.5);
    EXPECT_EQ(span.Ticks(), 5430LL * Duration::TicksPerSecond);
}

// A tick is 0.0000001 s, so 0.4 of a tick becomes 0 and 0.6 becomes 1, mirrored for negatives. A
// sixtieth of a second is 166666.67 ticks and rounds to 166667.
TEST(Duration, FractionalAmountsRoundToTheNearestTick) {
    EXPECT_EQ(Duration::FromSeconds(0.00000004).Ticks(), 0);
    EXPECT_EQ(Duration::FromSeconds(0.00000006).Ticks(), 1);
    EXPECT_EQ(Duration::FromSeconds(-0.00000006).Ticks(), -1);
    EXPECT_EQ(Duration::FromSeconds(1.0 / 60).Ticks(), 166667);
}

TEST(Duration, ArithmeticAndOrdering) {
    Duration remaining = Duration::FromSeconds(2);
    remaining -= Duration::FromSeconds(1);
    EXPECT_EQ(remaining, Duration::FromSeconds(1));
    remaining -= Duration::FromSeconds(1);
    // Two minus one minus one is exactly zero, so a countdown that tests for more than zero stops
    // here.
    EXPECT_FALSE(remaining > Duration::Zero());
    EXPECT_LE(remaining, Duration::Zero());
    remaining += Duration::FromMinutes(1);
    EXPECT_EQ(remaining - Duration::FromSeconds(60), Duration::Zero());
    EXPECT_LT(-Duration::FromTicks(1), Duration::Zero());
}

} // namespace
