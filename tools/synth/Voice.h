#pragma once

#include "Timbre.h"
#include "Wave.h"

namespace synth {

// Renders single notes of a timbre into a wave by additive synthesis.
class Voice {
  public:
    // A note from `start` (s) held for `hold` s, then released over the timbre's
    // release. glideToHz > 0 bends the pitch there over the held part.
    static void Play(Wave& wave, const Timbre& timbre, double start, double hz, double hold, double gain,
                     double glideToHz = 0.0);
    // A MIDI note number to Hz (69 = A4 = 440 Hz).
    static double Hz(double midi);
};

} // namespace synth
