#include "engine/audio/Decibels.h"

#include <cmath>

namespace engine {

float Decibels::Clamp(float dB) {
    // Written as "not above" so that NaN lands on silence too.
    if (!(dB > Silence))
        return Silence;
    return dB > Full ? Full : dB;
}

float Decibels::ToGain(float dB) {
    const float level = Clamp(dB);
    if (level <= Silence)
        return 0.0f;
    if (level >= Full)
        return 1.0f;
    return std::pow(10.0f, level / 20.0f);
}

} // namespace engine
