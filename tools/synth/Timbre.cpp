/*
 * Builds the preset timbres that Voice::Play can render. Each factory fills a fresh Timbre with
 * partials and envelope times, and a field it leaves alone keeps its default from the header, so
 * chorus and vibrato stay off unless set. Nothing is shared between calls.
 */
#include "Timbre.h"

namespace synth {

Timbre Timbre::Bell() {
    Timbre t;
    t.partials = {{1.0, 1.0, 2.2}, {2.0, 0.45, 3.5}, {3.01, 0.25, 5.0}, {4.17, 0.18, 7.0}, {5.43, 0.1, 9.0}};
    t.attack = 0.002;
    t.release = 0.3;
    return t;
}

Timbre Timbre::Marimba() {
    Timbre t;
    t.partials = {{1.0, 1.0, 5.0}, {3.93, 0.28, 18.0}, {9.2, 0.06, 40.0}};
    t.attack = 0.002;
    t.release = 0.12;
    return t;
}

Timbre Timbre::Keys() {
    Timbre t;
    t.partials = {{1.0, 1.0, 1.6}, {2.0, 0.35, 2.8}, {3.0, 0.12, 4.5}, {4.0, 0.05, 6.0}};
    t.attack = 0.006;
    t.release = 0.25;
    t.chorusCents = 4;
    return t;
}

Timbre Timbre::Pad() {
    Timbre t;
    // The fundamental's decay of 0 holds it at full level until the release, while the upper
    // partials slowly thin out above it.
    t.partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 0.1}, {3.0, 0.12, 0.2}, {4.0, 0.05, 0.3}};
    t.attack = 0.6;
    t.release = 1.2;
    t.chorusCents = 7;
    t.vibratoHz = 4.5;
    t.vibratoCents = 4;
    return t;
}

Timbre Timbre::Bass() {
    Timbre t;
    t.partials = {{1.0, 1.0, 1.2}, {2.0, 0.4, 2.5}, {3.0, 0.12, 4.0}};
    t.attack = 0.008;
    t.release = 0.12;
    return t;
}

Timbre Timbre::Hollow() {
    Timbre t;
    t.partials = {{1.0, 1.0, 3.0}, {3.0, 0.3, 5.0}, {5.0, 0.15, 8.0}, {7.0, 0.07, 10.0}};
    t.attack = 0.004;
    t.release = 0.06;
    return t;
}

Timbre Timbre::Wood() {
    Timbre t;
    t.partials = {{1.0, 1.0, 28.0}, {2.39, 0.55, 40.0}, {4.36, 0.3, 55.0}, {7.2, 0.16, 75.0}};
    t.attack = 0.0008;
    t.release = 0.03;
    return t;
}

} // namespace synth
