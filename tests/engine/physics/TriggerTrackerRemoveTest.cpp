/*
 * Checks that TriggerTracker::Remove ends the pairs of one collider immediately, between steps,
 * and that a later Step neither repeats those exits nor forgets the remaining pairs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Shape2D.h"
#include "engine/physics/TriggerTracker.h"

using namespace engine;

namespace {

using Kind = TriggerEvent::Kind;
using Events = std::vector<TriggerEvent>;

// std::span has no equality operator, so the events are copied into a vector that can be compared.
Events Copy(std::span<const TriggerEvent> events) {
    return {events.begin(), events.end()};
}

} // namespace

TEST(TriggerTrackerRemove, EndsEveryPairOfOneColliderReadingItNotEnabled) {
    const WorldShape2D place = Shape2D::Box({2, 2}).ToWorld({});
    const WorldShape2D item = Shape2D::Circle(0.5f).ToWorld({});
    // 1 and 2 are triggers, 3 and 4 items on bodies: every trigger holds both items, 1 and 2 each other.
    const std::vector<TrackedCollider> all{
        {1, &place, true, false}, {2, &place, true, true}, {3, &item, false, true}, {4, &item, false, true}};
    TriggerTracker tracker;
    tracker.Step(all);
    // Pairs are counted per listening trigger: 1 and 2 hold both items, which makes four, and 1-2
    // counts once in each direction.
    ASSERT_EQ(tracker.PairCount(), 6u);

    // The removed collider reads as not enabled on whichever side it stands, as trigger or as
    // other.
    EXPECT_EQ(Copy(tracker.Remove(2)), (Events{{Kind::Exit, 1, 2, true, false},
                                               {Kind::Exit, 2, 1, false, true},
                                               {Kind::Exit, 2, 3, false, true},
                                               {Kind::Exit, 2, 4, false, true}}));
    EXPECT_TRUE(tracker.IsTouching(1, 3));
    EXPECT_FALSE(tracker.IsTouching(2, 3));
    EXPECT_TRUE(tracker.Remove(2).empty());

    // Still absent, nothing more to report; present again, it enters again.
    EXPECT_TRUE(tracker.Step(std::vector<TrackedCollider>{all[0], all[2], all[3]}).empty());
    EXPECT_EQ(Copy(tracker.Step(all)), (Events{{Kind::Enter, 1, 2, true, true},
                                               {Kind::Enter, 2, 1, true, true},
                                               {Kind::Enter, 2, 3, true, true},
                                               {Kind::Enter, 2, 4, true, true}}));
}
