/*
 * Tests a clock that runs in one of two modes: fixed, where time moves when the test says so, and
 * real, where it follows the system clock plus a shift. Construction from a date or SetNow fixes
 * it, and UseRealTime releases it again. Advance works in both modes and has to leave the clock
 * unchanged when it throws. Checks on the real mode allow a margin, because Now and SystemNow are
 * read at slightly different moments.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

using engine::DateTime;
using engine::DeviceClock;
using engine::Duration;

namespace {

// One minute before the year ends, so the steps below carry into a new day, month and year.
const DateTime Start = DateTime::ParseRoundTrip("2027-12-31T23:59:00.0000000+03:00");

TEST(DeviceClock, FixedClockMovesOnlyByTickAndAdvance) {
    DeviceClock clock(Start);
    EXPECT_TRUE(clock.IsFixed());
    EXPECT_TRUE(clock.Now().EqualsExact(Start));

    // 3600 frames of half a second make 1800 s, so 23:59 becomes 00:29 on 1 January. The two
    // Advance calls then add 30 minutes and take 60 away, which lands on the start again.
    for (int frame = 0; frame < 3600; ++frame)
        clock.Tick(0.5);
    EXPECT_EQ(clock.Now().ToRoundTripString(), "2028-01-01T00:29:00.0000000+03:00");

    clock.Advance(Duration::FromMinutes(30));
    EXPECT_EQ(clock.Now().ToRoundTripString(), "2028-01-01T00:59:00.0000000+03:00");
    clock.Advance(-Duration::FromHours(1));
    EXPECT_EQ(clock.Now().ToRoundTripString(), "2027-12-31T23:59:00.0000000+03:00");
}

TEST(DeviceClock, SetNowFixesARealClockAndUseRealTimeReleasesIt) {
    DeviceClock clock;
    EXPECT_FALSE(clock.IsFixed());
    clock.SetNow(Start);
    EXPECT_TRUE(clock.IsFixed());
    EXPECT_TRUE(clock.Now().EqualsExact(Start));

    clock.UseRealTime();
    EXPECT_FALSE(clock.IsFixed());
    const Duration gap = clock.Now() - DeviceClock::SystemNow();
    EXPECT_LT(gap, Duration::FromSeconds(5));
    EXPECT_GT(gap, -Duration::FromSeconds(5));
}

TEST(DeviceClock, RealClockIgnoresTicksAndShiftsByAdvance) {
    DeviceClock clock;
    // If a real clock counted ticks, it would now be an hour ahead and fail the one-minute bound.
    clock.Tick(3600);
    EXPECT_LT(clock.Now() - DeviceClock::SystemNow(), Duration::FromMinutes(1));

    clock.Advance(Duration::FromMinutes(30));
    const Duration gap = clock.Now() - DeviceClock::SystemNow();
    EXPECT_GT(gap, Duration::FromMinutes(29));
    EXPECT_LT(gap, Duration::FromMinutes(31));
}

// The first two spans overshoot the calendar by an hour. The last two would overflow a 64-bit tick
// count if simply added, so the range has to be checked without doing that sum.
TEST(DeviceClock, AFixedClockRefusesJumpsOffTheCalendarAndStaysPut) {
    using Limits = std::numeric_limits<long long>;
    const DateTime last = DateTime::ParseRoundTrip("9999-12-31T23:00:00.0000000+00:00");
    const DateTime first = DateTime::ParseRoundTrip("0001-01-01T01:00:00.0000000+00:00");
    struct Case {
        const char* name;
        DateTime start;
        Duration span;
    } cases[] = {
        {"past 9999", last, Duration::FromHours(2)},
        {"before year 1", first, -Duration::FromHours(2)},
        {"more ticks than a count holds", last, Duration::FromTicks(Limits::max())},
        {"fewer ticks than a count holds", first, Duration::FromTicks(Limits::min())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceClock clock(c.start);
        EXPECT_THROW(clock.Advance(c.span), std::out_of_range);
        EXPECT_TRUE(clock.Now().EqualsExact(c.start));
    }
}

TEST(DeviceClock, ARealClockRefusesAShiftOffTheCalendarAndKeepsTheOneItHad) {
    // The shift accumulates across calls: a second 7000 years passes 9999, while going back 14000
    // leaves about -7000, before year 1.
    const Duration millennia = Duration::FromDays(365.0 * 7000);
    struct Case {
        const char* name;
        Duration span;
    } cases[] = {
        {"jumps that add up past 9999", millennia},
        {"back before year 1", -millennia - millennia},
        {"more ticks than a count holds", Duration::FromTicks(std::numeric_limits<long long>::max())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceClock clock;
        clock.Advance(millennia);
        EXPECT_THROW(clock.Advance(c.span), std::out_of_range);
        // The gap must still be the first 7000 years, so the refused call changed nothing.
        const Duration gap = clock.Now() - DeviceClock::SystemNow();
        EXPECT_GT(gap, millennia - Duration::FromMinutes(1));
        EXPECT_LT(gap, millennia + Duration::FromMinutes(1));
    }
}

// Sets TZ for one test and puts the old value back.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ"))
            _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which the destructor restores with unsetenv and not with
    // an empty value.
    std::optional<std::string> _old;
};

// None of these zones has a daylight saving rule, so the expected offsets hold on whatever date
// the test runs.
TEST(DeviceClock, SystemNowCarriesTheLocalZoneOffset) {
    struct Case {
        const char* zone; // POSIX form: the sign is west of Greenwich
        int offsetMinutes;
    } cases[] = {{"UTC0", 0}, {"MSK-3", 180}, {"NPT-5:45", 345}, {"NST3:30", -210}, {"EST5", -300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Lives for one pass of the loop, so TZ is restored before the next zone is set.
        ZoneScope zone(c.zone);
        const DateTime now = DeviceClock::SystemNow();
        EXPECT_EQ(now.OffsetMinutes(), c.offsetMinutes);
        EXPECT_EQ(now.LocalTicks() - now.UtcTicks(), c.offsetMinutes * Duration::TicksPerMinute);
    }
}

TEST(DeviceClock, MainIsOneClockForTheProcess) {
    // Comparing addresses shows that both calls return the same object and not equal copies.
    EXPECT_EQ(&DeviceClock::Main(), &DeviceClock::Main());
}

} // namespace
