/*
 * Checks the list helpers that pick a random element, shuffle, and swap two positions, on vectors
 * and arrays passed by reference or by pointer. Randomness is tested by seeding a second generator
 * alike and expecting the same draws, so the results repeat from run to run. Lists that are null
 * raise MissingObjectError, as does picking from an empty one, while bad positions raise
 * std::out_of_range.
 */
#include "game/Core/CollectionExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace {

using game::CollectionExtension;

TEST(CollectionExtension, GetRandomOfOneElementIsThatElement) {
    std::vector<std::string> one = {"only"};
    // Comparing addresses shows that the result refers to the element in the list and is not a
    // copy.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(&CollectionExtension::GetRandom(one), &one[0]);
}

TEST(CollectionExtension, GetRandomDrawsTheIndexFromTheEngineGenerator) {
    std::vector<int> values(7);
    // Each value equals its index, so the picked value can be compared directly with the drawn
    // index.
    std::iota(values.begin(), values.end(), 0);
    engine::Random::Global().SetSeed(1234);
    engine::Random same(1234);
    std::vector<bool> seen(values.size());
    for (int i = 0; i < 200; ++i) {
        const int picked = CollectionExtension::GetRandom(values);
        // The upper bound is exclusive: Range(0, 7) gives 0 to 6. One draw per pick keeps the two
        // generators in step for all 200 rounds.
        EXPECT_EQ(picked, same.Range(0, 7));
        seen[static_cast<std::size_t>(picked)] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 7) << "every element can come up";
}

TEST(CollectionExtension, GetRandomOfNoListOrAnEmptyOneIsListNotFound) {
    std::vector<int> empty;
    std::vector<int>* none = nullptr;
    std::array<int, 0> emptyArray{};
    // Takes any callable, so that the reference, pointer and array forms share one check of both
    // the error type and its exact text.
    const auto expectListNotFound = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const engine::MissingObjectError& e) {
            EXPECT_STREQ(e.what(), "List not found");
        }
    };
    expectListNotFound([&] { CollectionExtension::GetRandom(empty); });
    expectListNotFound([&] { CollectionExtension::GetRandom(&empty); });
    expectListNotFound([&] { CollectionExtension::GetRandom(none); });
    expectListNotFound([&] { CollectionExtension::GetRandom(emptyArray); });
}

TEST(CollectionExtension, ShuffleOfTwoSwapsAboutHalfTheTimeAndKeepsBoth) {
    int swapped = 0;
    const int trials = 2000;
    for (int seed = 0; seed < trials; ++seed) {
        // A fresh generator for each seed, so this tests the first draw after seeding and not one
        // long stream.
        engine::Random rnd(static_cast<std::uint64_t>(seed));
        std::vector<char> pair = {'a', 'b'};
        CollectionExtension::Shuffle(pair, &rnd);
        std::vector<char> sorted = pair;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<char>{'a', 'b'}));
        if (pair[0] == 'b')
            ++swapped;
    }
    // Between 900 and 1100 of 2000. The standard deviation of a fair swap is about 22, so the
    // margin is wide, and fixed seeds make the count the same on each run.
    EXPECT_GT(swapped, trials * 45 / 100);
    EXPECT_LT(swapped, trials * 55 / 100);
}

TEST(CollectionExtension, ShuffleIsAPermutationAndRepeatsForTheSameSeed) {
    std::vector<int> original(20);
    std::iota(original.begin(), original.end(), 0);
    std::vector<int> first = original, second = original, withDefault = original;
    engine::Random a(99), b(99);
    CollectionExtension::Shuffle(first, &a);
    // The pointer form must give the same order as the reference form above.
    CollectionExtension::Shuffle(&second, &b);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));
    EXPECT_NE(first, original);
    EXPECT_EQ(first, second);

    // No generator given: the game's own source, so a seeded run repeats and two shuffles differ.
    std::vector<int> seeded = original, again = original;
    engine::Random::Global().SetSeed(7);
    CollectionExtension::Shuffle(withDefault);
    // Goes on from where the first shuffle left the global generator, so its order differs. The
    // fresh generator with seed 7 below repeats the first shuffle alone.
    CollectionExtension::Shuffle(again);
    engine::Random byGlobalSeed(7);
    CollectionExtension::Shuffle(seeded, &byGlobalSeed);
    EXPECT_EQ(withDefault, seeded);
    EXPECT_NE(withDefault, again);
}

TEST(CollectionExtension, ShuffleOfFewerThanTwoLeavesTheListAndTheGenerator) {
    std::vector<int> empty, one = {5};
    engine::Random rnd(7), untouched(7);
    CollectionExtension::Shuffle(empty, &rnd);
    CollectionExtension::Shuffle(one, &rnd);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, (std::vector<int>{5}));
    // The next number matches that of an untouched generator just when neither shuffle has drawn.
    // An extra draw here would shift the later results of a seeded run.
    EXPECT_EQ(rnd.Range(0, 1000000), untouched.Range(0, 1000000)) << "no draw was made";
}

TEST(CollectionExtension, SwapExchangesTwoPositionsOrThrowsOutOfRange) {
    struct Case {
        int i, j;
        std::vector<std::string> expected; // empty = out of range
    };
    // The list has three elements, so 2 is the last valid position. Case (3, 3) throws although
    // both positions are equal, so the range check has to come before any shortcut for equal
    // positions.
    const Case cases[] = {
        {0, 2, {"c", "b", "a"}},
        {2, 0, {"c", "b", "a"}},
        {1, 1, {"a", "b", "c"}},
        {0, 1, {"b", "a", "c"}},
        {-1, 0, {}},
        {0, 3, {}},
        {3, 3, {}},
        {1, -5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
        std::vector<std::string> list = {"a", "b", "c"};
        if (c.expected.empty()) {
            EXPECT_THROW(CollectionExtension::Swap(list, c.i, c.j), std::out_of_range);
            // A failed swap leaves the list as it was: both positions are checked before anything
            // moves.
            EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
        } else {
            CollectionExtension::Swap(list, c.i, c.j);
            EXPECT_EQ(list, c.expected);
        }
    }
}

TEST(CollectionExtension, WorksOnArraysAndRaisesMissingObjectForNoList) {
    int plain[] = {1, 2, 3};
    std::array<int, 3> fixed = {1, 2, 3};
    CollectionExtension::Swap(plain, 0, 2);
    CollectionExtension::Swap(fixed, 0, 2);
    EXPECT_EQ(plain[0], 3);
    EXPECT_EQ(fixed, (std::array<int, 3>{3, 2, 1}));

    std::vector<int>* none = nullptr;
    EXPECT_THROW(CollectionExtension::Shuffle(none), engine::MissingObjectError);
    // Position 0 does not exist here either, but the missing list is reported first, as
    // MissingObjectError and not as out of range.
    EXPECT_THROW(CollectionExtension::Swap(none, 0, 0), engine::MissingObjectError);
}

} // namespace
