#pragma once

#include "Wave.h"

namespace synth {

// A small room (four damped combs into two all-passes), mixed in at `wet`.
// A loop is run through twice so that its tail wraps into its start; a one-shot
// first gets `tailSeconds` of room to ring out in.
class Reverb {
  public:
    static void Apply(Wave& wave, double wet, double tailSeconds = 0.8);
};

} // namespace synth
