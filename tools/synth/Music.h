#pragma once

#include "Wave.h"

namespace synth {

// The two background loops: four bars of chords with a bass line and a gentle
// melody, rendered into a fixed-length loop so they repeat without a seam.
class Music {
  public:
    static Wave MainMenu(); // C major, 80 BPM, pad, bass and bell melody: calm
    static Wave Level();    // F major, 96 BPM, marimba ostinato, soft hats and keys: brighter
};

} // namespace synth
