/*
 * Holds a time span as one signed 64-bit tick count, so that sums and comparisons are plain
 * integer work. The From functions turn a unit into ticks, and the component and Total functions
 * turn ticks back into units. Only FromTicks and Ticks avoid floating point on both the way in and
 * the way out.
 */
#pragma once
#include <compare>
#include <iosfwd>
#include <string>

namespace engine {

// A signed span of time in 100-ns ticks. Components (Hours(), Minutes(), ...) truncate
// toward zero and carry the span's sign; Total*() are the whole span in that unit.
class Duration {
  public:
    static constexpr long long TicksPerMillisecond = 10'000;
    static constexpr long long TicksPerSecond = 10'000'000;
    static constexpr long long TicksPerMinute = 60 * TicksPerSecond;
    static constexpr long long TicksPerHour = 60 * TicksPerMinute;
    static constexpr long long TicksPerDay = 24 * TicksPerHour;

    constexpr Duration() = default;

    static constexpr Duration Zero() { return Duration(); }
    static constexpr Duration FromTicks(long long ticks) { return Duration(ticks); }
    // Fractional amounts round to the nearest tick.
    static constexpr Duration FromMilliseconds(double ms) {
        // A double holds whole numbers exactly only up to 2^53, about 28 years in ticks. For
        // longer spans the result can be some ticks off; FromTicks stays exact.
        return Duration(Round(ms * TicksPerMillisecond));
    }
    static constexpr Duration FromSeconds(double seconds) {
        return Duration(Round(seconds * TicksPerSecond));
    }
    static constexpr Duration FromMinutes(double minutes) {
        return Duration(Round(minutes * TicksPerMinute));
    }
    static constexpr Duration FromHours(double hours) { return Duration(Round(hours * TicksPerHour)); }
    static constexpr Duration FromDays(double days) { return Duration(Round(days * TicksPerDay)); }

    constexpr long long Ticks() const { return _ticks; }
    // For -36 hours this is -1 and Hours() is -12, so the parts add up to the span again.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr Duration operator-() const { return Duration(-_ticks); }
    // There is no range check here or in the other operators; the caller must keep the result
    // within 64 bits.
    constexpr Duration operator+(Duration other) const { return Duration(_ticks + other._ticks); }
    constexpr Duration operator-(Duration other) const { return Duration(_ticks - other._ticks); }
    constexpr Duration& operator+=(Duration other) {
        _ticks += other._ticks;
        return *this;
    }
    constexpr Duration& operator-=(Duration other) {
        _ticks -= other._ticks;
        return *this;
    }
    // Compares the tick counts; the defaulted form also supplies ==.
    constexpr auto operator<=>(const Duration&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the constant form; for logs and test messages.
    std::string ToString() const;

  private:
    // Private and explicit, so a bare number cannot turn into a span without naming its unit.
    constexpr explicit Duration(long long ticks) : _ticks(ticks) {}
    static constexpr long long Round(double ticks) {
        // The cast cuts toward zero, so half a tick is added away from zero first: 2.5 gives 3,
        // -2.5 gives -3 and -2.4 gives -2.
        return static_cast<long long>(ticks < 0 ? ticks - 0.5 : ticks + 0.5);
    }

    long long _ticks = 0;
};

std::ostream& operator<<(std::ostream& out, Duration span);

} // namespace engine
