/*
 * Draws repeatable pseudo-random numbers from four 32-bit words of state. SetSeed spreads one
 * 64-bit seed over them, NextU32 advances them, and the public draws shape its output into floats
 * or integers, so the order of calls decides the sequence.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void Random::SetSeed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // SplitMix moves x on at each call, so a and b differ; the state is therefore not all zeros,
    // from which NextU32 would return 0 forever.
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    _s[0] = static_cast<std::uint32_t>(a);
    _s[1] = static_cast<std::uint32_t>(a >> 32);
    _s[2] = static_cast<std::uint32_t>(b);
    _s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 reaches exactly 1.0, so both ends are included.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

int Random::Next(int maxExclusive) {
    if (maxExclusive <= 0)
        return 0;
    // Rejection keeps every value equally likely.
    const std::uint32_t n = static_cast<std::uint32_t>(maxExclusive);
    // The largest multiple of n not above UINT32_MAX: for n = 10 it is 4294967290, so the draws
    // from there up are redrawn.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % n;
    std::uint32_t r;
    do
        r = NextU32();
    while (r >= limit);
    return static_cast<int>(r % n);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first because the span can exceed an int: -2000000000 to 2000000000 is 4000000000.
    const long long span = static_cast<long long>(maxExclusive) - minInclusive;
    if (span > INT32_MAX)
        return minInclusive + static_cast<int>(NextU32() % static_cast<std::uint32_t>(span));
    return minInclusive + Next(static_cast<int>(span));
}

Random& Random::Global() {
    static Random global;
    return global;
}

} // namespace engine
