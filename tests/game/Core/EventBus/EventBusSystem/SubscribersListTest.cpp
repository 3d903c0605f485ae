/*
 * Tests the list behind the bus directly, using plain ints as subscribers and setting Executing by
 * hand in place of a dispatch. Removal erases at once while idle. While executing it nulls the
 * slot, and Cleanup compacts the list later.
 */
#include "game/Core/EventBus/EventBusSystem/SubscribersList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::EventBusSystem::SubscribersList;

// Starts each test with the slots a, b, a, c. The double a shows which registration a removal
// picks, and d is never added.
struct Fixture {
    int a = 0, b = 0, c = 0, d = 0;
    SubscribersList<int> list;
    Fixture() {
        for (int* p : {&a, &b, &a, &c})
            list.Add(*p);
    }
};

TEST(SubscribersList, RemoveWhileIdleErasesTheFirstRegistrationOnly) {
    struct Case {
        const char* name;
        // Pointers to members let the table name a subscriber before any Fixture exists, as each
        // case builds its own.
        int Fixture::*removed;
        std::vector<int Fixture::*> expected;
    };
    const Case cases[] = {
        {"twice registered", &Fixture::a, {&Fixture::b, &Fixture::a, &Fixture::c}},
        {"last", &Fixture::c, {&Fixture::a, &Fixture::b, &Fixture::a}},
        {"absent", &Fixture::d, {&Fixture::a, &Fixture::b, &Fixture::a, &Fixture::c}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.list.Remove(f.*c.removed);
        std::vector<int*> expected;
        for (auto member : c.expected)
            expected.push_back(&(f.*member));
        EXPECT_EQ(f.list.List, expected);
        EXPECT_FALSE(f.list.NeedsCleanUp());
    }
}

// Nulling keeps the other slots at their indices, and the purge then keeps their order: null, b,
// a, null becomes b, a.
TEST(SubscribersList, RemoveWhileExecutingEmptiesTheFirstSlotAndCleanupPurgesInOrder) {
    Fixture f;
    f.list.Executing = true;
    f.list.Remove(f.a);
    EXPECT_EQ(f.list.List, (std::vector<int*>{nullptr, &f.b, &f.a, &f.c}));
    EXPECT_TRUE(f.list.NeedsCleanUp());
    f.list.Remove(f.c);
    EXPECT_EQ(f.list.List, (std::vector<int*>{nullptr, &f.b, &f.a, nullptr}));

    f.list.Executing = false;
    f.list.Cleanup();
    EXPECT_EQ(f.list.List, (std::vector<int*>{&f.b, &f.a}));
    EXPECT_FALSE(f.list.NeedsCleanUp());
}

TEST(SubscribersList, RemovingTheAbsentWhileExecutingAsksForNoPurge) {
    Fixture f;
    f.list.Executing = true;
    f.list.Remove(f.d);
    EXPECT_FALSE(f.list.NeedsCleanUp());
    EXPECT_EQ(f.list.List.size(), 4u);
}

TEST(SubscribersList, AddAppendsAlsoDuringADispatch) {
    Fixture f;
    f.list.Executing = true;
    f.list.Add(f.d);
    f.list.Add(f.d);
    // Both additions of d are kept, as duplicates are not merged.
    EXPECT_EQ(f.list.List, (std::vector<int*>{&f.a, &f.b, &f.a, &f.c, &f.d, &f.d}));
}

// Each registration's dispatch target moves, empties and purges with its own slot.
TEST(SubscribersList, TargetsStayPairedWithTheirSlots) {
    int a = 0, b = 0, c = 0;
    // The two registrations of a get different targets, so the Targets list shows which of them
    // was removed.
    int ta = 0, tb = 0, tc = 0, ta2 = 0;
    SubscribersList<int> list;
    list.Add(a, &ta);
    list.Add(b, &tb);
    list.Add(a, &ta2);
    list.Add(c, &tc);

    list.Remove(a); // idle: erases the first registration of a with its target
    EXPECT_EQ(list.List, (std::vector<int*>{&b, &a, &c}));
    EXPECT_EQ(list.Targets, (std::vector<void*>{&tb, &ta2, &tc}));

    list.Executing = true;
    list.Remove(b);
    // The new registration goes to the end and does not reuse the slot that b has just emptied.
    list.Add(b, &tb);
    EXPECT_EQ(list.List, (std::vector<int*>{nullptr, &a, &c, &b}));
    EXPECT_EQ(list.Targets, (std::vector<void*>{nullptr, &ta2, &tc, &tb}));

    list.Executing = false;
    list.Cleanup();
    EXPECT_EQ(list.List, (std::vector<int*>{&a, &c, &b}));
    EXPECT_EQ(list.Targets, (std::vector<void*>{&ta2, &tc, &tb}));
}

TEST(SubscribersList, AddWithoutTargetMakesTheSubscriberItsOwnTarget) {
    Fixture f;
    // Without a second argument, the target is the subscriber's own address, repeated for the
    // double a.
    EXPECT_EQ(f.list.Targets, (std::vector<void*>{&f.a, &f.b, &f.a, &f.c}));
}

} // namespace
