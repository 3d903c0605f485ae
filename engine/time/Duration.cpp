/*
 * Prints a Duration as text, adding the days and the fraction only when they are not zero. A span
 * of 90061.5 seconds prints as 1.01:01:01.5000000, and 36 hours as 1.12:00:00.
 */
#include "engine/time/Duration.h"

#include <cstdio>
#include <ostream>

namespace engine {

std::string Duration::ToString() const {
    // Work on the magnitude as unsigned so the most negative span still prints.
    const bool negative = _ticks < 0;
    const unsigned long long t =
        negative ? 0ULL - static_cast<unsigned long long>(_ticks) : static_cast<unsigned long long>(_ticks);
    const unsigned long long days = t / TicksPerDay;
    const unsigned long long fraction = t % TicksPerSecond;
    char buffer[64];
    // n is the length so far, so each later part starts over the previous terminator and gets only
    // the room left.
    int n = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    if (days > 0)
        n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", days);
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02llu:%02llu:%02llu", t / TicksPerHour % 24,
                       t / TicksPerMinute % 60, t / TicksPerSecond % 60);
    if (fraction > 0)
        std::snprintf(buffer + n, sizeof buffer - n, ".%07llu", fraction);
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Duration span) {
    return out << span.ToString();
}

} // namespace engine
