/*
 * Builds a random id by seeding a 64-bit Mersenne Twister from the random device and picking one
 * alphabet character per position.
 */
#include "engine/sdk/cloud/AnonymousPlayerId.h"

#include <array>
#include <random>
#include <string_view>

namespace engine {

std::string MakeAnonymousPlayerId() {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Eight words of entropy: one 32-bit seed would allow only 2^32 distinct players.
    std::array<std::random_device::result_type, 8> words{};
    for (auto& w : words)
        w = device();
    std::seed_seq seed(words.begin(), words.end());
    std::mt19937_64 generator(seed);
    // Both bounds are inclusive: 62 characters give indices 0 to 61, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);

    std::string id;
    id.reserve(AnonymousPlayerIdLength);
    for (int i = 0; i < AnonymousPlayerIdLength; ++i)
        id += alphabet[pick(generator)];
    return id;
}

} // namespace engine
