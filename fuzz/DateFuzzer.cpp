// The round-trip date parser on arbitrary text. Bad text may only end in FormatError, and a
// date it reads must be written and read back to the same tick and offset.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/FormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the offset assumed for text without one: -14:00 .. +14:00 in 15-minute steps.
    const int absentOffset = (data[0] % 113 - 56) * 15;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::DateTime date;
    try {
        date = engine::DateTime::ParseRoundTrip(text, absentOffset);
    } catch (const engine::FormatError&) {
        return 0;
    }
    if (!engine::DateTime::ParseRoundTrip(date.ToRoundTripString()).EqualsExact(date))
        __builtin_trap();
    return 0;
}
