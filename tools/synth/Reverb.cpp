/*
 * Adds room echo to a wave in place. Each dry sample feeds four combs side by side, their average
 * passes through two all-passes in turn, and the result is added to the dry sample.
 */
#include "Reverb.h"

#include <array>
#include <cstddef>
#include <vector>

namespace synth {
namespace {

// A delay line that feeds back a smoothed copy of its output, so echoes grow duller as they
// repeat. Feedback must stay below 1 or they would never die away.
class Comb {
  public:
    explicit Comb(std::size_t delay) : _buffer(delay, 0.0f) {}
    float Process(float x) {
        const float out = _buffer[_at];
        _low = out * (1.0f - Damping) + _low * Damping;
        _buffer[_at] = x + _low * Feedback;
        _at = (_at + 1) % _buffer.size();
        return out;
    }

  private:
    static constexpr float Feedback = 0.78f;
    static constexpr float Damping = 0.3f;
    std::vector<float> _buffer;
    std::size_t _at = 0;
    float _low = 0.0f;
};

class AllPass {
  public:
    explicit AllPass(std::size_t delay) : _buffer(delay, 0.0f) {}
    float Process(float x) {
        // Read before the slot is overwritten, so this is the value stored `delay` samples ago.
        const float delayed = _buffer[_at];
        const float out = delayed - x;
        _buffer[_at] = x + delayed * 0.5f;
        _at = (_at + 1) % _buffer.size();
        return out;
    }

  private:
    std::vector<float> _buffer;
    std::size_t _at = 0;
};

} // namespace

void Reverb::Apply(Wave& wave, double wet, double tailSeconds) {
    std::array<Comb, 4> combs{Comb(1557), Comb(1617), Comb(1491), Comb(1422)};
    std::array<AllPass, 2> allPasses{AllPass(556), AllPass(225)};
    if (!wave.IsLoop())
        wave.Add(wave.Size() + static_cast<std::size_t>(tailSeconds * Wave::Rate), 0.0f);
    std::vector<float>& s = wave.Samples();
    // Copied after the tail is added, so the loop below also runs over that silence and lets the
    // echoes ring out.
    const std::vector<float> dry = s;
    const int passes = wave.IsLoop() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float room = 0.0f;
            for (Comb& c : combs)
                room += c.Process(dry[i]) * 0.25f;
            for (AllPass& a : allPasses)
                room = a.Process(room);
            // For a loop, the first pass only fills the delay lines, so the second starts with the
            // echoes of the loop's end.
            if (pass == passes - 1)
                s[i] = dry[i] + static_cast<float>(wet) * room;
        }
    }
}

} // namespace synth
