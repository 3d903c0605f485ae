/*
 * Checks calling, moving, emptying and destroying InlineFunction, for captures that fit its buffer
 * and for ones that do not. Tracked counts live objects through a shared counter, so a leak or a
 * double destruction shows as a wrong number.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/InlineFunction.h"

using engine::InlineFunction;

namespace {

// Counts live copies, so a test sees every capture destroyed exactly once.
struct Tracked {
    explicit Tracked(int& counter) : live(&counter) { ++*live; }
    Tracked(const Tracked& o) : live(o.live) { ++*live; }
    // A move counts as one more object, because the moved-from one still runs its destructor and
    // lowers the count.
    Tracked(Tracked&& o) noexcept : live(o.live) { ++*live; }
    ~Tracked() { --*live; }
    int* live;
};

using Small = InlineFunction<int(int), 32>;

} // namespace

TEST(InlineFunction, CallsSmallAndLargeCallablesAndDestroysTheirCapturesOnce) {
    int live = 0;
    {
        Tracked tracked(live);
        std::array<int, 64> big{};
        // The last element is set, so a partly copied array would show.
        big[63] = 100;
        Small small = [tracked, k = 1](int x) { return x + k; };
        Small large = [tracked, big](int x) { return x + big[63]; }; // beyond 32 bytes: on the heap
        // The local object plus one capture in each of the two functions.
        EXPECT_EQ(live, 3);
        EXPECT_EQ(small(1), 2);
        EXPECT_EQ(large(1), 101);

        Small moved = std::move(large);
        EXPECT_FALSE(large);
        EXPECT_EQ(moved(2), 102);
        moved = std::move(small);
        EXPECT_EQ(live, 2); // the large one went with the assignment
        EXPECT_EQ(moved(2), 3);
        moved = nullptr;
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
}

TEST(InlineFunction, EmptyCallablesGiveAnEmptyFunctionThatThrowsWhenCalled) {
    int (*none)(int) = nullptr;
    // A null function pointer and an empty std::function are objects too; wrapped without a check,
    // they would look callable.
    const Small cases[] = {Small(), Small(nullptr), Small(none), Small(std::function<int(int)>())};
    for (const Small& f : cases)
        EXPECT_FALSE(f);
    Small empty;
    EXPECT_THROW(empty(1), std::bad_function_call);

    Small fromFunction = std::function<int(int)>([](int x) { return x * 3; });
    EXPECT_EQ(fromFunction(2), 6);
}

TEST(InlineFunction, MoveOnlyCapturesAreKept) {
    auto value = std::make_unique<int>(7);
    // unique_ptr cannot be copied, so this compiles only if storing and moving never need a copy.
    InlineFunction<int()> f = [v = std::move(value)] { return *v; };
    InlineFunction<int()> g = std::move(f);
    EXPECT_EQ(g(), 7);
}
