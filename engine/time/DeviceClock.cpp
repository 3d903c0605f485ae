#include "engine/time/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// 1970-01-01T00:00:00 counted in ticks from 0001-01-01.
constexpr long long UnixEpochTicks = 621'355'968'000'000'000LL;

int LocalOffsetMinutes(std::time_t at) {
    std::tm local{};
    if (!localtime_r(&at, &local))
        return 0;
    // Old zones have offsets in seconds (local mean time); round to the minute the text form can hold.
    const long seconds = local.tm_gmtoff;
    const long minutes = (seconds >= 0 ? seconds + 30 : seconds - 30) / 60;
    if (minutes > DateTime::MaxOffsetMinutes)
        return DateTime::MaxOffsetMinutes;
    if (minutes < -DateTime::MaxOffsetMinutes)
        return -DateTime::MaxOffsetMinutes;
    return static_cast<int>(minutes);
}

// a + b in ticks; a sum that does not fit in a tick count is far past the calendar.
long long SumTicks(long long a, long long b) {
    using Limits = std::numeric_limits<long long>;
    if ((b > 0 && a > Limits::max() - b) || (b < 0 && a < Limits::min() - b))
        throw std::out_of_range(DateTime::OutsideCalendar);
    return a + b;
}

// Throws std::out_of_range when `from` moved by `span` leaves the calendar.
DateTime Landing(DateTime from, Duration span) {
    return DateTime::FromLocalTicks(SumTicks(from.LocalTicks(), span.Ticks()), from.OffsetMinutes());
}

} // namespace

DeviceClock::DeviceClock(DateTime start) : _fixed(true), _fixedNow(start) {}

DateTime DeviceClock::Now() const {
    return _fixed ? _fixedNow : SystemNow().Add(_realShift);
}

void DeviceClock::SetNow(DateTime now) {
    _fixed = true;
    _fixedNow = now;
}

void DeviceClock::UseRealTime() {
    _fixed = false;
    _realShift = Duration::Zero();
}

void DeviceClock::Advance(Duration span) {
    if (_fixed) {
        _fixedNow = Landing(_fixedNow, span);
        return;
    }
    // Checked where the shift is made: unchecked, jumps add up past the calendar (and past
    // what a tick count holds) and some later Now() fails far from the cause.
    const Duration shift = Duration::FromTicks(SumTicks(_realShift.Ticks(), span.Ticks()));
    Landing(SystemNow(), shift); // throws when the shifted "now" leaves the calendar
    _realShift = shift;
}

void DeviceClock::Tick(double unscaledSeconds) {
    if (_fixed && unscaledSeconds > 0)
        _fixedNow = _fixedNow.Add(Duration::FromSeconds(unscaledSeconds));
}

DeviceClock& DeviceClock::Main() {
    static DeviceClock clock;
    return clock;
}

DateTime DeviceClock::SystemNow() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const long long ticks = duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
    const std::time_t seconds =
        static_cast<std::time_t>(duration_cast<std::chrono::seconds>(sinceEpoch).count());
    return DateTime::FromUtcTicks(UnixEpochTicks + ticks, LocalOffsetMinutes(seconds));
}

} // namespace engine
