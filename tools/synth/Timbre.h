#pragma once
#include <vector>

namespace synth {

// One sine of a tone: its frequency as a multiple of the note's, its level, and
// how fast it dies away (1/s, exponential; 0 holds it).
struct Partial {
    double ratio;
    double level;
    double decay;
};

// The colour of a tone: its partials and its envelope.
struct Timbre {
    std::vector<Partial> partials;
    double attack = 0.005;  // s, to full level
    double release = 0.08;  // s, to silence once the note is let go
    double chorusCents = 0; // a second copy this far sharp, for width; 0: none
    double vibratoHz = 0;
    double vibratoCents = 0;

    static Timbre Bell();
    static Timbre Marimba();
    static Timbre Keys();
    static Timbre Pad();
    static Timbre Bass();
    static Timbre Hollow(); // odd partials only: a soft square
    static Timbre Wood();   // inharmonic modes of a struck block
};

} // namespace synth
