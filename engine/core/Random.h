#pragma once
#include <cstdint>

namespace engine {

// A small, fast, seedable generator (xoshiro128**). Same seed, same draws, on every machine.
class Random {
  public:
    static constexpr std::uint64_t DefaultSeed = 0x5EEDC0DEULL;

    Random() : Random(DefaultSeed) {}
    explicit Random(std::uint64_t seed) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);

    // Floats: both ends included. Integers: lower included, upper excluded.
    float Range(float minInclusive, float maxInclusive);
    int Range(int minInclusive, int maxExclusive);
    // A float in [0, 1].
    float Value();
    // Integer in [0, n) for n > 0; 0 otherwise.
    int Next(int maxExclusive);

    // The one process-wide generator behind the engine's random ranges.
    static Random& Global();

  private:
    std::uint32_t NextU32();
    std::uint32_t _s[4] = {};
};

} // namespace engine
