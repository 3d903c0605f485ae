#pragma once
#include <cstdint>

namespace synth {

// White noise from a fixed seed (xorshift32), so every run writes the same files.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}

    // Uniform in [-1, 1].
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t _state;
};

} // namespace synth
