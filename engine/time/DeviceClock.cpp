#include "engine/time/DeviceClock.h"

#include <chrono>
#include <ctime>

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
    if (_fixed)
        _fixedNow = _fixedNow.Add(span);
    else
        _realShift += span;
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
