#include "game/Core/EventBus/EventBusSystem/SubscribersList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::EventBusSystem::SubscribersList;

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
    EXPECT_EQ(f.list.List, (std::vector<int*>{&f.a, &f.b, &f.a, &f.c, &f.d, &f.d}));
}

} // namespace
