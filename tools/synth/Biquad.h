#pragma once

namespace synth {

// A second-order filter in the usual audio-cookbook forms.
class Biquad {
  public:
    static Biquad LowPass(double hz, double q = 0.707);
    static Biquad HighPass(double hz, double q = 0.707);
    static Biquad BandPass(double hz, double q);

    float Process(float x);

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

} // namespace synth
