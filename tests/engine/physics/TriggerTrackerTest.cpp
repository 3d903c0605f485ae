/*
 * Tests TriggerTracker by itself, without a world or components. Scene2D keeps a small set of
 * colliders, and its Step turns the enabled ones into the tracker's input and returns the events
 * as a copy. The tracker remembers touching pairs from step to step, so a test's result depends on
 * the steps before it, and a collider missing from the input counts as gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/physics/Shape2D.h"
#include "engine/physics/TriggerTracker.h"

using namespace engine;

namespace {

using Kind = TriggerEvent::Kind;
using Events = std::vector<TriggerEvent>;

TriggerEvent Enter(ColliderId trigger, ColliderId other) {
    return {Kind::Enter, trigger, other, true, true};
}
TriggerEvent Exit(ColliderId trigger, ColliderId other, bool triggerEnabled = true,
                  bool otherEnabled = true) {
    return {Kind::Exit, trigger, other, triggerEnabled, otherEnabled};
}

// A small scene of colliders: places are static triggers, items carry a body.
class Scene2D {
  public:
    void Place(ColliderId id, Vec2 at) { Add(id, Shape2D::Box({2, 2}), at, true, false); }
    void Item(ColliderId id, Vec2 at) { Add(id, Shape2D::Circle(0.5f), at, false, true); }
    // Adding an id again replaces the earlier collider, as the map holds one entry per id.
    void Add(ColliderId id, Shape2D shape, Vec2 at, bool trigger, bool moving) {
        _colliders[id] = {std::move(shape), at, trigger, moving, true};
    }
    void MoveTo(ColliderId id, Vec2 at) { _colliders.at(id).at = at; }
    void SetEnabled(ColliderId id, bool enabled) { _colliders.at(id).enabled = enabled; }
    void Remove(ColliderId id) { _colliders.erase(id); }

    Events Step(bool reversed = false) {
        _shapes.clear();
        _input.clear();
        for (auto& [id, c] : _colliders) {
            if (!c.enabled)
                continue;
            // All shapes are built before pointers to them are taken. Growing the vector while the
            // input already pointed into it could move the shapes and leave those pointers
            // dangling.
            _shapes.push_back(c.shape.ToWorld(Affine2::TRS(c.at, 0, {1, 1})));
        }
        // Both loops walk the map in id order and skip the same disabled entries, so the i-th
        // shape belongs to the i-th input entry.
        std::size_t i = 0;
        for (auto& [id, c] : _colliders)
            if (c.enabled)
                _input.push_back({id, &_shapes[i++], c.trigger, c.moving});
        // Reversing afterwards is harmless, as each entry carries its own shape pointer.
        if (reversed)
            std::reverse(_input.begin(), _input.end());
        const auto events = tracker.Step(_input);
        return {events.begin(), events.end()};
    }

    TriggerTracker tracker;

  private:
    struct Collider {
        Shape2D shape;
        Vec2 at;
        bool trigger;
        bool moving;
        bool enabled;
    };
    std::map<ColliderId, Collider> _colliders;
    std::vector<WorldShape2D> _shapes;
    std::vector<TrackedCollider> _input;
};

} // namespace

TEST(TriggerTracker, MovingColliderEntersStaysAndLeavesATrigger) {
    Scene2D s;
    s.Place(1, {0, 0});
    s.Item(10, {5, 0});
    EXPECT_EQ(s.Step(), Events{});
    // The place reaches x = 1 and the circle's left edge is at 1.2 - 0.5 = 0.7, so they overlap.
    s.MoveTo(10, {1.2f, 0});
    EXPECT_EQ(s.Step(), Events{Enter(1, 10)});
    EXPECT_TRUE(s.tracker.IsTouching(1, 10));
    s.MoveTo(10, {0, 0});
    EXPECT_EQ(s.Step(), Events{});
    s.MoveTo(10, {3, 0});
    EXPECT_EQ(s.Step(), Events{Exit(1, 10)});
    EXPECT_EQ(s.tracker.PairCount(), 0u);
}

TEST(TriggerTracker, PairsNeedATriggerAndAMovingSide) {
    Scene2D s;
    s.Add(1, Shape2D::Box({2, 2}), {0, 0}, true, false);  // static trigger
    s.Add(2, Shape2D::Box({2, 2}), {0, 0}, false, false); // static plain collider
    s.Add(3, Shape2D::Box({2, 2}), {0, 0}, false, true);  // plain collider on a body
    s.Add(4, Shape2D::Box({2, 2}), {0, 0}, true, true);   // trigger on a body
    // 1-2: nothing moves; 2-3: no trigger; both triggers in 1-4 hear each other.
    EXPECT_EQ(s.Step(), (Events{Enter(1, 3), Enter(1, 4), Enter(4, 1), Enter(4, 2), Enter(4, 3)}));
}

TEST(TriggerTracker, DisabledOrRemovedColliderLeavesWithItsEnabledFlagFalse) {
    Scene2D s;
    s.Place(1, {0, 0});
    s.Place(2, {10, 0});
    s.Item(10, {0, 0});
    s.Item(11, {10, 0});
    s.Step();
    s.SetEnabled(10, false); // an item placed: its collider goes off
    s.Remove(2);             // a place destroyed
    // The tracker sees no difference between a disabled and a removed collider: both are absent
    // from the input, and the absent side gets the false flag. It is the other in the first exit
    // and the trigger in the second.
    EXPECT_EQ(s.Step(), (Events{Exit(1, 10, true, false), Exit(2, 11, false, true)}));
    s.SetEnabled(10, true);
    EXPECT_EQ(s.Step(), Events{Enter(1, 10)});
}

TEST(TriggerTracker, ExitsComeBeforeEntersSoAnItemCrossingBetweenPlacesEndsInTheNewOne) {
    Scene2D s;
    // The place being left has the higher id on purpose. Sorted by id alone, Enter(2, 10) would
    // come before Exit(5, 10).
    s.Place(5, {0, 0});
    s.Place(2, {4, 0});
    s.Item(10, {0, 0});
    s.Step();
    s.MoveTo(10, {4, 0});
    EXPECT_EQ(s.Step(), (Events{Exit(5, 10), Enter(2, 10)}));
}

TEST(TriggerTracker, EventOrderDependsOnIdsNotOnInputOrder) {
    // The map sorts the ids whatever the insertion order, so the two scenes differ only through
    // the reversed flag passed to Step. Events are sorted by trigger id, then by the other id.
    auto build = [](Scene2D& s) {
        s.Place(3, {0, 0});
        s.Place(1, {0, 0});
        s.Item(20, {0, 0});
        s.Item(7, {0.5f, 0});
    };
    Scene2D forward, backward;
    build(forward);
    build(backward);
    const Events expected{Enter(1, 7), Enter(1, 20), Enter(3, 7), Enter(3, 20)};
    EXPECT_EQ(forward.Step(), expected);
    EXPECT_EQ(backward.Step(true), expected);
    forward.MoveTo(7, {9, 9});
    forward.MoveTo(20, {9, 9});
    backward.MoveTo(7, {9, 9});
    backward.MoveTo(20, {9, 9});
    EXPECT_EQ(forward.Step(), backward.Step(true));
}

TEST(TriggerTracker, BadInputIsRefusedWithoutChangingThePairs) {
    TriggerTracker tracker;
    const WorldShape2D box = Shape2D::Box({1, 1}).ToWorld({});
    const std::vector<TrackedCollider> ok{{1, &box, true, false}, {2, &box, false, true}};
    ASSERT_EQ(tracker.Step(ok).size(), 1u);
    // One id given twice, and below it a null shape: both must be rejected before any pair is
    // touched.
    const std::vector<TrackedCollider> twice{{1, &box, true, false}, {1, &box, false, true}};
    EXPECT_THROW(tracker.Step(twice), std::invalid_argument);
    const std::vector<TrackedCollider> shapeless{{1, &box, true, false}, {2, nullptr, false, true}};
    EXPECT_THROW(tracker.Step(shapeless), std::invalid_argument);
    EXPECT_TRUE(tracker.IsTouching(1, 2));
    // No events here means that the pair survived both failed calls: it was neither dropped, which
    // would enter again, nor ended.
    EXPECT_TRUE(tracker.Step(ok).empty());
}
