/*
 * Builds low-, high- and band-pass filters and runs them one sample at a time. The constructor
 * divides the coefficients by a0, so Process needs no such term. Each filter remembers its last
 * two inputs and outputs, so separate signals need separate filters.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

#include "Wave.h"

namespace synth {
namespace {

struct Terms {
    double cosw, alpha;
};

Terms TermsOf(double hz, double q) {
    const double w = 2.0 * std::numbers::pi * hz / Wave::Rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

} // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0) {}

Biquad Biquad::LowPass(double hz, double q) {
    const auto [c, a] = TermsOf(hz, q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::HighPass(double hz, double q) {
    const auto [c, a] = TermsOf(hz, q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::BandPass(double hz, double q) {
    const auto [c, a] = TermsOf(hz, q);
    return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

float Biquad::Process(float x) {
    // The history stays in double; only the returned value is rounded to float, so that rounding
    // is not fed back.
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

} // namespace synth
