#pragma once

namespace engine {

// Mixer levels in decibels. -80 dB and below is silence (gain exactly 0); levels
// above 0 dB are clamped to 0 dB, so mixing never boosts a clip past its own level.
struct Decibels {
    static constexpr float Silence = -80.0f;
    static constexpr float Full = 0.0f;

    // 10^(dB / 20) for a level brought into [Silence, Full]; NaN reads as silence.
    static float ToGain(float dB);
    // The level brought into [Silence, Full]; NaN reads as Silence.
    static float Clamp(float dB);
};

} // namespace engine
