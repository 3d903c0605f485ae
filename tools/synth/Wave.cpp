/*
 * Holds the sample buffer that notes are added to, and the finishing steps run on it. Add is the
 * one place where loops and one-shots differ in how they take samples, and Mix goes through it, so
 * both follow the same wrapping or growing rule.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>

namespace synth {

Wave Wave::Loop(double seconds) {
    return Wave(static_cast<std::size_t>(std::lround(seconds * Rate)), true);
}

void Wave::Add(std::size_t index, float value) {
    if (_loop) {
        // In a loop of 22050 samples, index 22060 lands on sample 10.
        _samples[index % _samples.size()] += value;
        return;
    }
    if (index >= _samples.size())
        _samples.resize(index + 1, 0.0f);
    _samples[index] += value;
}

float Wave::Peak() const {
    float peak = 0.0f;
    for (float s : _samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void Wave::Normalize(double peakDb) {
    const float peak = Peak();
    // A silent or empty wave has no peak to scale from, and dividing by it would fail.
    if (peak <= 0.0f)
        return;
    const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : _samples)
        s *= gain;
}

void Wave::FadeEdges(double inSeconds, double outSeconds) {
    const std::size_t n = _samples.size();
    // Capping at the wave's length keeps both fades inside a short sound, where they may overlap
    // and multiply.
    const auto fadeIn = std::min(n, static_cast<std::size_t>(inSeconds * Rate));
    const auto fadeOut = std::min(n, static_cast<std::size_t>(outSeconds * Rate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        _samples[i] *= static_cast<float>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i)
        _samples[n - 1 - i] *= static_cast<float>(i) / fadeOut;
}

void Wave::TrimSilence(double thresholdDb) {
    const float floor = Peak() * static_cast<float>(std::pow(10.0, thresholdDb / 20.0));
    std::size_t end = _samples.size();
    // The comparison is strict, so an all-zero wave, whose floor is 0, keeps its length.
    while (end > 0 && std::fabs(_samples[end - 1]) < floor)
        --end;
    _samples.resize(end);
}

void Wave::Mix(const Wave& other, double seconds, double gain) {
    const auto start = static_cast<std::size_t>(std::lround(seconds * Rate));
    for (std::size_t i = 0; i < other.Size(); ++i)
        Add(start + i, other._samples[i] * static_cast<float>(gain));
}

} // namespace synth
