/*
 * Checks the order, removal and re-entry rules of Event, and how a Delegate is told apart from
 * others. Handlers append to a shared list of calls, so one comparison covers both which handlers
 * ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Delegate;
using engine::Event;

namespace {

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { calls->push_back(name + "-other:" + std::to_string(v)); }
};

} // namespace

TEST(Event, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Event<int> e;
    e += Delegate<void(int)>::Of<&Listener::OnValue>(&a);
    e += Delegate<void(int)>::Of<&Listener::OnValue>(&b);
    e += Delegate<void(int)>::Of<&Listener::OnValue>(&a);
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
}

TEST(Event, UnsubscribeRemovesTheLatestSubscriptionOfThatHandlerOnly) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Event<int> e;
    e += Delegate<void(int)>::Of<&Listener::OnValue>(&a);
    e += Delegate<void(int)>::Of<&Listener::OnValue>(&b);
    e += Delegate<void(int)>::Of<&Listener::OnValue>(&a);
    // Removes the newest match, the third entry. Taking the first one instead would leave b before
    // a.
    e -= Delegate<void(int)>::Of<&Listener::OnValue>(&a);
    e -= Delegate<void(int)>::Of<&Listener::Other>(&a); // never subscribed: nothing happens
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST(Event, ARaiseUsesTheHandlersAsTheyWereWhenItBegan) {
    std::vector<std::string> calls;
    Event<int> e;
    Listener late{&calls, "late"};
    // Only the address matters: it gives the lambda an identity.
    int key = 0;
    e += Delegate<void(int)>::Of(&key, [&](int v) {
        calls.push_back("first:" + std::to_string(v));
        // A raise must not be disturbed by a list that grows while it runs. Invoke(1) began with
        // one handler, so it never calls late; the nested Invoke(2) begins with two and calls
        // both. The second copy of late, added during that nested raise, is not called by either.
        e += Delegate<void(int)>::Of<&Listener::OnValue>(&late);
        if (v < 2)
            e.Invoke(v + 1); // re-entry sees the newly added handler
    });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "first:2", "late:2"}));
}

TEST(Event, LambdasAreIdentifiedByTheirKey) {
    int count = 0, key = 0;
    Event<> e;
    e += Delegate<void()>::Of(&key, [&] { ++count; });
    // Lambdas cannot be compared with each other, so a different one with the same key still
    // removes the first.
    e -= Delegate<void()>::Of(&key, [] {});
    e.Invoke();
    EXPECT_EQ(count, 0);
}
