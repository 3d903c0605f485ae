/*
 * Renders the short clips by layering pitch sweeps, filtered noise bursts and played voices into a
 * one-shot wave. Layers are placed by start time in seconds and may overlap. Recipes with reverb
 * apply it after the last layer and before Finish, so that the tail is trimmed and levelled with
 * the rest. Noise seeds are constants, so a recipe draws the same noise on each run.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Biquad.h"
#include "Noise.h"
#include "Reverb.h"
#include "Timbre.h"
#include "Voice.h"

namespace synth {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// A filtered noise burst with an exponential fall, for transients and ticks.
void Burst(Wave& w, Biquad filter, std::uint32_t seed, double start, double seconds, double gain) {
    Noise noise(seed);
    const auto first = static_cast<std::size_t>(start * Wave::Rate);
    const auto count = static_cast<std::size_t>(seconds * Wave::Rate);
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by count makes the fall independent of length: it starts at 1 and nears
        // exp(-6), about 0.0025, at the end.
        const double fall = std::exp(-6.0 * static_cast<double>(i) / static_cast<double>(count));
        w.Add(first + i, static_cast<float>(gain * fall) * filter.Process(noise.Next()));
    }
}

// A sine whose pitch moves exponentially from `fromHz` to `toHz` while it fades.
void Sweep(Wave& w, double start, double seconds, double fromHz, double toHz, double decay, double gain) {
    const auto first = static_cast<std::size_t>(start * Wave::Rate);
    const auto count = static_cast<std::size_t>(seconds * Wave::Rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Wave::Rate;
        // Equal times give equal pitch ratios: from 1900 to 1250 Hz, the halfway point is about
        // 1541 Hz, not the average of 1575.
        const double hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / seconds));
        // A 2 ms ramp up from silence, so the start does not click either.
        const double attack = std::min(1.0, t / 0.002);
        // The last third fades out, so that a sweep never stops with a click.
        const double left = 1.0 - t / seconds;
        // A raised cosine that joins the steady part without a step: it is 1 at left = 1/3, 0.5 at
        // 1/6 and 0 at the end.
        const double release = left < 1.0 / 3.0 ? 0.5 - 0.5 * std::cos(3.0 * std::numbers::pi * left) : 1.0;
        w.Add(first + i,
              static_cast<float>(gain * attack * release * std::exp(-decay * t) * std::sin(phase)));
        // Phase is summed sample by sample because the frequency changes; sin(TwoPi * hz * t)
        // would give a wrong pitch while hz moves.
        phase += TwoPi * hz / Wave::Rate;
    }
}

// The order matters: trimming after the fade could cut into the faded edges, and the level is set
// last so that neither step alters the peak.
Wave Finish(Wave w, double peakDb) {
    w.TrimSilence(-60.0);
    w.FadeEdges(0.001, 0.01);
    w.Normalize(peakDb);
    return w;
}

} // namespace

Wave Effects::ButtonUI() {
    Wave w = Wave::OneShot();
    Sweep(w, 0.0, 0.06, 1900.0, 1250.0, 70.0, 0.8);
    Sweep(w, 0.0, 0.05, 620.0, 520.0, 60.0, 0.35);
    Burst(w, Biquad::HighPass(4000.0), 0xC11Cu, 0.0, 0.004, 0.4);
    return Finish(w, -4.0);
}

Wave Effects::TapOnBox(double pitch) {
    Wave w = Wave::OneShot();
    Voice::Play(w, Timbre::Wood(), 0.0, 190.0 * pitch, 0.12, 0.9);
    // Pitch scales the noise band along with the 190 Hz knock, so a variant moves as a whole; the
    // seed stays the same.
    Burst(w, Biquad::BandPass(1200.0 * pitch, 1.2), 0xB0Bu, 0.0, 0.012, 0.6);
    return Finish(w, -3.0);
}

Wave Effects::TapOnBuster() {
    Wave w = Wave::OneShot();
    Sweep(w, 0.0, 0.28, 500.0, 1600.0, 6.0, 0.3);
    // MIDI notes of a C major arpeggio, started 40 ms apart so that all four begin while the 0.28
    // s sweep is still rising.
    const double notes[] = {84, 88, 91, 96};
    for (int k = 0; k < 4; ++k)
        Voice::Play(w, Timbre::Bell(), 0.04 * k, Voice::Hz(notes[k]), 0.06, 0.35);
    Reverb::Apply(w, 0.35, 0.4);
    return Finish(w, -3.0);
}

Wave Effects::TakeItem(double pitch) {
    Wave w = Wave::OneShot();
    Sweep(w, 0.0, 0.07, 320.0 * pitch, 980.0 * pitch, 35.0, 1.0);
    // Starts and ends an octave above the main sweep, but quieter and done in 0.04 s instead of
    // 0.07.
    Sweep(w, 0.0, 0.04, 640.0 * pitch, 1960.0 * pitch, 60.0, 0.25);
    return Finish(w, -3.0);
}

Wave Effects::PutOnItem() {
    Wave w = Wave::OneShot();
    const Timbre hollow = Timbre::Hollow();
    Voice::Play(w, hollow, 0.0, Voice::Hz(64), 0.1, 0.6, Voice::Hz(62));
    // The second knock starts lower and droops further than the first: three semitones (59 to 56)
    // against two (64 to 62).
    Voice::Play(w, hollow, 0.13, Voice::Hz(59), 0.16, 0.6, Voice::Hz(56));
    Voice::Play(w, Timbre::Wood(), 0.0, 120.0, 0.08, 0.4);
    return Finish(w, -4.0);
}

Wave Effects::OnRoomItem() {
    Wave w = Wave::OneShot();
    const Timbre bell = Timbre::Bell();
    Voice::Play(w, bell, 0.0, Voice::Hz(84), 0.12, 0.5);
    // Seven semitones, a fifth, above the first note.
    Voice::Play(w, bell, 0.07, Voice::Hz(91), 0.3, 0.45);
    Voice::Play(w, Timbre::Marimba(), 0.0, Voice::Hz(72), 0.1, 0.4);
    Reverb::Apply(w, 0.3, 0.5);
    return Finish(w, -3.0);
}

Wave Effects::Win() {
    Wave w = Wave::OneShot();
    const Timbre keys = Timbre::Keys();
    const Timbre bell = Timbre::Bell();
    const int run[] = {72, 76, 79, 84, 88};
    // The run starts its notes at 0 to 0.4 s, each doubled by a faint bell an octave up; the chord
    // then enters at 0.55 s.
    for (int k = 0; k < 5; ++k) {
        Voice::Play(w, keys, 0.1 * k, Voice::Hz(run[k]), 0.12, 0.4);
        Voice::Play(w, bell, 0.1 * k, Voice::Hz(run[k] + 12), 0.08, 0.12);
    }
    for (int tone : {72, 76, 79, 84})
        Voice::Play(w, keys, 0.55, Voice::Hz(tone), 0.9, 0.28);
    Voice::Play(w, Timbre::Bass(), 0.55, Voice::Hz(48), 0.9, 0.45);
    Voice::Play(w, bell, 0.55, Voice::Hz(96), 0.5, 0.15);
    Reverb::Apply(w, 0.3, 0.8);
    return Finish(w, -2.0);
}

Wave Effects::Lose() {
    Wave w = Wave::OneShot();
    const Timbre keys = Timbre::Keys();
    const int run[] = {67, 63, 60};
    // Starts at 0, 0.22 and 0.44 s; the final note at 0.66 s keeps the same spacing.
    for (int k = 0; k < 3; ++k)
        Voice::Play(w, keys, 0.22 * k, Voice::Hz(run[k]), 0.2, 0.45);
    // The last note sags a semitone, the "oh no" of the phrase.
    Voice::Play(w, keys, 0.66, Voice::Hz(55), 0.8, 0.5, Voice::Hz(54));
    // An octave below the last note and sagging by the same semitone, so the two stay in tune.
    Voice::Play(w, Timbre::Bass(), 0.66, Voice::Hz(43), 0.8, 0.4, Voice::Hz(42));
    Reverb::Apply(w, 0.25, 0.8);
    return Finish(w, -3.0);
}

Wave Effects::TimeIsOver() {
    Wave w = Wave::OneShot();
    for (int k = 0; k < 4; ++k) {
        const double hz = k % 2 == 0 ? 3200.0 : 2500.0;
        // Ticks fall at 0, 0.2, 0.4 and 0.6 s, alternating high and low, each with its own seed so
        // that their noise differs. The bell waits until 0.85 s.
        Burst(w, Biquad::BandPass(hz, 6.0), 0x71C0u + static_cast<std::uint32_t>(k), 0.2 * k, 0.025, 1.0);
    }
    // A church-bell spread of partials reads as an alarm rather than a note.
    Timbre alarm = Timbre::Bell();
    alarm.partials = {{1.0, 1.0, 1.5}, {2.0, 0.6, 2.0}, {2.76, 0.5, 2.5}, {5.4, 0.25, 4.0}, {8.93, 0.1, 6.0}};
    Voice::Play(w, alarm, 0.85, Voice::Hz(81), 0.6, 0.6);
    Voice::Play(w, alarm, 0.85, Voice::Hz(69), 0.6, 0.3);
    Reverb::Apply(w, 0.25, 0.6);
    return Finish(w, -3.0);
}

} // namespace synth
