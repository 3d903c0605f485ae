/*
 * Turns a timbre and a pitch into samples added to a wave. Play runs PlayCopy once, or twice with
 * a slight detune for chorus; PlayCopy asks PitchAt for the frequency at each sample, sums the
 * partials and scales them by Envelope. Output is added, so notes may overlap in one wave.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double HighestPartialHz = 16000.0;

double Envelope(const Timbre& t, double time, double hold) {
    double level = 1.0;
    if (time < t.attack)
        level = 0.5 - 0.5 * std::cos(std::numbers::pi * time / t.attack);
    // Multiplying keeps the attack in force, so a note let go before full level fades from where
    // it had got to.
    if (time > hold)
        level *= 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, (time - hold) / t.release));
    return level;
}

// The note's pitch at `time`: the glide, then the vibrato around it.
double PitchAt(const Timbre& t, double time, double hz, double hold, double glideToHz) {
    double f = hz;
    // The glide is even in musical intervals: from 200 to 800 Hz it passes 400 Hz halfway. The
    // clamp keeps the target pitch through the release.
    if (glideToHz > 0.0 && hold > 0.0)
        f *= std::pow(glideToHz / hz, std::min(1.0, time / hold));
    if (t.vibratoCents > 0.0)
        f *= std::pow(2.0, t.vibratoCents * std::sin(TwoPi * t.vibratoHz * time) / 1200.0);
    return f;
}

void PlayCopy(Wave& wave, const Timbre& t, double start, double hz, double hold, double gain,
              double glideToHz) {
    const auto first = static_cast<std::size_t>(std::lround(start * Wave::Rate));
    const auto count = static_cast<std::size_t>((hold + t.release) * Wave::Rate);
    // Each partial accumulates its own phase, so a changing pitch bends the sine without jumps.
    std::vector<double> phases(t.partials.size(), 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / Wave::Rate;
        const double f = PitchAt(t, time, hz, hold, glideToHz);
        double sample = 0.0;
        for (std::size_t p = 0; p < t.partials.size(); ++p) {
            const Partial& partial = t.partials[p];
            // Partials beyond half the sample rate, 22050 Hz, would fold back as false tones; this
            // limit stays below that.
            if (f * partial.ratio > HighestPartialHz)
                continue;
            sample += partial.level * std::exp(-partial.decay * time) * std::sin(phases[p]);
            phases[p] += TwoPi * f * partial.ratio / Wave::Rate;
        }
        wave.Add(first + i, static_cast<float>(gain * Envelope(t, time, hold) * sample));
    }
}

} // namespace

void Voice::Play(Wave& wave, const Timbre& timbre, double start, double hz, double hold, double gain,
                 double glideToHz) {
    if (timbre.chorusCents <= 0.0) {
        PlayCopy(wave, timbre, start, hz, hold, gain, glideToHz);
        return;
    }
    const double sharp = std::pow(2.0, timbre.chorusCents / 1200.0);
    PlayCopy(wave, timbre, start, hz, hold, gain * 0.6, glideToHz);
    // The glide target is sharpened too, keeping the detune constant; a target of 0 stays 0,
    // meaning no glide.
    PlayCopy(wave, timbre, start, hz * sharp, hold, gain * 0.6, glideToHz * sharp);
}

double Voice::Hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

} // namespace synth
