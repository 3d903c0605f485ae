#pragma once

#include "Wave.h"

namespace synth {

// The short clips, one recipe per kind of sound. `pitch` shifts a recipe for its
// variants (1 = as designed).
class Effects {
  public:
    static Wave ButtonUI();             // a soft, bright click
    static Wave TapOnBox(double pitch); // a wooden knock
    static Wave TapOnBuster();          // a sparkling upward sweep
    static Wave TakeItem(double pitch); // a bubbly pop
    static Wave PutOnItem();            // a dull falling "bonk": not there
    static Wave OnRoomItem();           // a two-note chime: it fits
    static Wave Win();                  // a rising major arpeggio into a ringing chord
    static Wave Lose();                 // a slow falling minor arpeggio that droops
    static Wave TimeIsOver();           // clock ticks, then a bell
};

} // namespace synth
