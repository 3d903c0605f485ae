/*
 * Checks which interface types the helper reports for a subscriber and that it keeps one result
 * per concrete class. The first test compares the reported types with a table, and the second
 * compares the addresses of the returned lists.
 */
#include "game/Core/EventBus/EventBusSystem/EventBusHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"

namespace {

namespace ebs = game::EventBusSystem;

// Virtual inheritance gives a class with both interfaces one shared IGlobalSubscriber base, so
// converting it to that base is unambiguous.
struct IFirst : virtual ebs::IGlobalSubscriber {};
struct ISecond : virtual ebs::IGlobalSubscriber {};

struct Both : ebs::GlobalSubscriber<IFirst, ISecond> {};
struct OnlySecond : ebs::GlobalSubscriber<ISecond> {};
// A subclass of a subscriber class is its own class with the same interfaces.
struct DerivedFromBoth : Both {};

bool Holds(const std::vector<std::type_index>& types, const std::type_info& t) {
    return std::find(types.begin(), types.end(), std::type_index(t)) != types.end();
}

TEST(EventBusHelper, ListsEveryBusInterfaceOfTheClassButNotTheMarker) {
    struct Case {
        const char* name;
        // Refers to the base, so only the object's dynamic type tells the cases apart.
        const ebs::IGlobalSubscriber& subscriber;
        std::vector<const std::type_info*> expected;
    };
    const Both both;
    const OnlySecond second;
    const DerivedFromBoth derived;
    const Case cases[] = {
        {"two", both, {&typeid(IFirst), &typeid(ISecond)}},
        {"one", second, {&typeid(ISecond)}},
        {"inherited", derived, {&typeid(IFirst), &typeid(ISecond)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& types = ebs::EventBusHelper::GetSubscriberTypes(c.subscriber);
        // The size check together with the membership checks rules out extra entries without
        // fixing an order.
        EXPECT_EQ(types.size(), c.expected.size());
        for (const std::type_info* t : c.expected)
            EXPECT_TRUE(Holds(types, *t)) << t->name();
        EXPECT_FALSE(Holds(types, typeid(ebs::IGlobalSubscriber)));
    }
}

TEST(EventBusHelper, WorksOutEachClassOnceAndKeepsIt) {
    const Both one, other;
    const DerivedFromBoth derived;
    const auto& first = ebs::EventBusHelper::GetSubscriberTypes(one);
    EXPECT_EQ(&ebs::EventBusHelper::GetSubscriberTypes(other), &first) << "one cache entry per class";
    // The derived class has the same interfaces as Both, so only the address can show a separate
    // entry.
    EXPECT_NE(&ebs::EventBusHelper::GetSubscriberTypes(derived), &first) << "keyed by the concrete class";
}

} // namespace
