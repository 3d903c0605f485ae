/*
 * Plays an item through its stages on a level loaded from JSON: hidden in the box, jumping out,
 * floating, held by the finger, carried, and fixed in its place. Tests mostly begin with
 * ReleaseCup and then advance time with Seconds until the stage they need. A touch takes two steps
 * in a fixed order: TouchAt sets the finger's position, then a pointer handler is called with an
 * empty event, because the item reads the position from the input. Take hands over the events
 * logged since its last call, so a bare Take() discards what came before the step under test.
 */
#include "game/Game/Item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/Game/BoxItemsBed.h"

namespace {

using boxitems_test::BoxItemsBed;
using boxitems_test::ItemSpec;
using boxitems_test::LevelJson;
using Strings = std::vector<std::string>;

class ItemTest : public BoxItemsBed {
  protected:
    // Opens a level of Cup (place at (4, 4)) and Book (place at (-4, 4)) and releases Cup.
    game::Item& ReleaseCup(float jumpDuration = 0.5f) {
        Open(LevelJson({{"Cup", 4, 4}, {"Book", -4, 4}}), jumpDuration);
        // The first tap releases nothing yet; Cup, listed first, comes out on the second. Book
        // stays in the box, but its place already stands in the room and serves as a wrong target.
        Tap();
        Tap();
        return *ItemAt("Cup");
    }
    // Works only while the place still has its ItemPlace component, which a successful drop
    // removes, so read the position before the item is placed.
    engine::Vec3 PlaceAt(const std::string& name) { return PlaceOf(name)->GetTransform().Position(); }
    static engine::Vec3 At(game::Item& item) { return item.GetTransform().Position(); }
};

TEST_F(ItemTest, ItemsWaitHiddenInTheBoxAndJumpOutWhenReleased) {
    Open(LevelJson({{"Cup", 4, 4}}));
    engine::GameObject* inBox = LiveLevel().Owner().Find("Box/Items/Cup");
    ASSERT_NE(inBox, nullptr);
    EXPECT_FALSE(inBox->ActiveSelf());
    Tap();
    Take();
    Tap();
    game::Item& cup = *ItemAt("Cup");
    EXPECT_TRUE(cup.Owner().ActiveSelf());
    // The object being active and the item being active are separate states: the object shows as
    // soon as it is released, while the item stays inactive until its jump ends.
    EXPECT_FALSE(cup.IsActive());
    EXPECT_EQ(cup.GetComponent<engine::SpriteRenderer>()->SortingOrder(), 5);
    EXPECT_EQ(Take(), Strings{"Spawn Cup"});
    Seconds(0.55f);
    EXPECT_EQ(Take(), Strings{"Spawned Cup"});
    EXPECT_TRUE(cup.IsActive());
    EXPECT_NEAR(At(cup).y, 2.0f, 0.05f); // landed 2 above the box, then floats by 0.02
}

TEST_F(ItemTest, TouchesDuringTheJumpAreIgnored) {
    game::Item& cup = ReleaseCup();
    Take();
    // The box taps may have played sounds already, so the check compares counts instead of
    // expecting silence.
    const auto soundsBefore = Sounds().size();
    cup.OnPointerDown({});
    cup.OnPointerUp({});
    EXPECT_FALSE(cup.IsDragging());
    EXPECT_EQ(Sounds().size(), soundsBefore);
    EXPECT_EQ(Take(), Strings{});
    EXPECT_EQ(LevelReports().size(), 2u); // the box's two taps
}

TEST_F(ItemTest, ADropCoveringItsPlaceSnapsItInForGood) {
    game::Item& cup = ReleaseCup();
    Seconds(0.6f);
    // Both objects are fetched before the drop, because placing removes Item and ItemPlace. After
    // it, `cup` refers to a component that is gone and must not be used.
    engine::GameObject& object = cup.Owner();
    engine::GameObject& place = PlaceOf("Cup")->Owner();
    DragTo(cup, PlaceAt("Cup").x, PlaceAt("Cup").y);
    EXPECT_EQ(object.Parent(), &place);
    // Compared exactly, since the snap sets the position outright. Being a child of the place, the
    // item is centred on it at local (0, 0, 0), which also clears the z of -1 it had while held.
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(object.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(object.GetTransform().LocalPosition().z, 0.0f);
    EXPECT_EQ(object.GetComponent<engine::SpriteRenderer>()->SortingOrder(), 2);
    // With the collider off and both components removed, nothing is left that could pick the item
    // up again.
    EXPECT_FALSE(object.GetComponent<engine::Collider2D>()->Enabled());
    EXPECT_EQ(object.GetComponent<game::Item>(), nullptr);
    EXPECT_EQ(place.GetComponent<game::ItemPlace>(), nullptr);
    // The scale, unlike the position, is given 0.2 s to reach 1 before it is read.
    Seconds(0.2f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    const Strings reports = LevelReports();
    // The box's two taps are reported first, so only the last two entries belong to the drag: one
    // from the press, one from the drop.
    EXPECT_EQ(Strings(reports.end() - 2, reports.end()), (Strings{"TakeItem=CupLabel", "FindItem=CupLabel"}));
}

TEST_F(ItemTest, AWrongDropFloatsWhereItWasLetGo) {
    struct Case {
        const char* what;
        float x, y;
    } cases[] = {{"open floor", 0, -3}, {"another item's place", -4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opens a fresh level in each round, so the second case does not start from where the
        // first one dropped Cup.
        game::Item& cup = ReleaseCup();
        Seconds(0.6f);
        DragTo(cup, c.x, c.y);
        EXPECT_NE(cup.Owner().Parent() ? cup.Owner().Parent()->Name() : "", "Cup");
        // In the second case Cup lies exactly on Book's place and still has no current place: a
        // place counts only for its own item.
        EXPECT_EQ(cup.CurrentPlace(), nullptr);
        Seconds(0.5f);
        EXPECT_NEAR(At(cup).x, c.x, 1e-3f);
        // The tolerance is wider for y because the item is floating up and down again by now; x
        // and z stay put.
        EXPECT_NEAR(At(cup).y, c.y, 0.05f);
        EXPECT_NEAR(At(cup).z, 0.0f, 1e-3f);
        // The tilt may go either way, so only its size is checked.
        EXPECT_NEAR(std::abs(cup.GetTransform().RotationZ()), 15.0f, 1e-3f);
        EXPECT_EQ(Sounds().back(), "PutOnItem");
        EXPECT_EQ(LevelReports().back(), "PutOnItem=CupLabel");
    }
}

TEST_F(ItemTest, ADropAfterLeavingThePlaceIsWrongAndReEnteringCountsAgain) {
    game::Item& cup = ReleaseCup();
    Seconds(0.6f);
    TouchAt(At(cup).x, At(cup).y);
    cup.OnPointerDown({});
    TouchAt(PlaceAt("Cup").x, PlaceAt("Cup").y);
    cup.OnDrag({});
    // The drag only moves the item; these frames give the world time to notice what it now
    // overlaps before CurrentPlace is read.
    Frames(2);
    EXPECT_EQ(cup.CurrentPlace(), PlaceOf("Cup"));
    TouchAt(0, -3);
    cup.OnDrag({});
    Frames(2);
    EXPECT_EQ(cup.CurrentPlace(), nullptr);
    cup.OnPointerUp({});
    EXPECT_EQ(LevelReports().back(), "PutOnItem=CupLabel");
    Seconds(0.5f); // the settling move has ended
    DragTo(cup, PlaceAt("Cup").x, PlaceAt("Cup").y);
    EXPECT_EQ(LevelReports().back(), "FindItem=CupLabel");
}

TEST_F(ItemTest, TakingAFloatingItemPutsItBackWhereItsFloatBeganAndKeepsTheGrabOffset) {
    game::Item& cup = ReleaseCup();
    Seconds(1.5f); // mid-float
    const engine::Vec3 landing = {0, 2, 0};
    TouchAt(landing.x + 0.25f, landing.y - 0.25f);
    cup.OnPointerDown({});
    // The press undoes the float: the item returns to the landing point, and the grab offset is
    // measured from there rather than from a point in mid-float.
    EXPECT_NEAR(At(cup).x, landing.x, 1e-3f);
    EXPECT_NEAR(At(cup).y, landing.y, 1e-3f);
    EXPECT_EQ(At(cup).z, -1.0f);
    // The finger took the item at (0.25, 1.75) while it lay at (0, 2), an offset of (-0.25,
    // +0.25). With the finger at (1.25, -0.25) the item must therefore be at (1, 0).
    TouchAt(1.25f, -0.25f);
    cup.OnDrag({});
    EXPECT_NEAR(At(cup).x, 1.0f, 1e-3f);
    EXPECT_NEAR(At(cup).y, 0.0f, 1e-3f);
}

TEST_F(ItemTest, TheVerticalGrabOffsetLiftsTheItemAboveTheFingerWhenSet) {
    struct Case {
        // The third case sets the offset without its flag and expects no lift: the number counts
        // only when `_isOffsetY` is true.
        const char* fields;
        float lift;
    } cases[] = {{"", 0}, {R"(, "_isOffsetY": true, "_offsetY": 1)", 1}, {R"(, "_offsetY": 1)", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string item = boxitems_test::ItemJson({"Cup"});
        const std::string label = R"("_name": "CupLabel")";
        // Inserts the extra fields right after the item's label. The label must occur in the JSON
        // exactly as written here, or replace throws std::out_of_range.
        item.replace(item.find(label), label.size(), label + c.fields);
        Open(LevelJson({{"Cup", 4, 4}}, item));
        Tap();
        Tap();
        Seconds(0.6f);
        game::Item& cup = *ItemAt("Cup");
        const engine::Vec3 start = At(cup);
        // Grabbing the item at its own position leaves no grab offset, so any height above the
        // finger comes from the lift. From about (0, 2) the finger goes to (-2, 1), and a lift of
        // 1 keeps the item at y = 2.
        TouchAt(start.x, start.y);
        cup.OnPointerDown({});
        TouchAt(start.x - 2, start.y - 1);
        cup.OnDrag({});
        EXPECT_NEAR(At(cup).x, start.x - 2, 1e-3f);
        EXPECT_NEAR(At(cup).y, start.y - 1 + c.lift, 1e-3f);
    }
}

TEST_F(ItemTest, AMagnetCarryPlacesTheItemOnItsPlace) {
    game::Item& cup = ReleaseCup();
    Seconds(0.6f);
    engine::GameObject& object = cup.Owner();
    engine::GameObject& place = PlaceOf("Cup")->Owner();
    cup.MoveToPlace(PlaceOf("Cup"));
    // Long enough for the carry to finish and place the item without any touch, after which only
    // `object` may be used.
    Seconds(0.6f);
    EXPECT_EQ(object.Parent(), &place);
    EXPECT_EQ(object.GetComponent<game::Item>(), nullptr);
}

TEST_F(ItemTest, ACarryThatCutsTheJumpShortLeavesTheItemTakeable) {
    // The longer jump of 1 s means the item is still in the air after 0.6 s, when the carry
    // starts.
    game::Item& cup = ReleaseCup(1.0f);
    Seconds(0.6f);
    ASSERT_FALSE(cup.IsActive());
    Take();
    cup.MoveToPlace(PlaceOf("Book")); // the wrong place: the carry's test fails
    Seconds(1.0f);
    EXPECT_TRUE(cup.IsActive());
    EXPECT_NEAR(At(cup).x, PlaceAt("Book").x, 1e-3f);
    EXPECT_EQ(Take(), Strings{}); // the jump never ended
    // The finger is far from the item, which rests at Book's place. Calling the handler directly
    // skips any hit test, so this checks only whether the item accepts a press.
    TouchAt(0, 0);
    cup.OnPointerDown({});
    EXPECT_TRUE(cup.IsDragging());
    EXPECT_EQ(Take(), Strings{"Take Cup"});
}

TEST_F(ItemTest, APressDuringTheCarryStopsItSoTheFingerKeepsTheItem) {
    game::Item& cup = ReleaseCup();
    Seconds(0.6f);
    cup.MoveToPlace(PlaceOf("Cup"));
    Seconds(0.2f);
    TouchAt(At(cup).x, At(cup).y);
    cup.OnPointerDown({});
    const engine::Vec3 held = At(cup);
    // A whole carry fits into 0.6 s, so one that was still running would by now have placed the
    // item and removed its Item component.
    Seconds(0.6f);
    EXPECT_NE(cup.Owner().GetComponent<game::Item>(), nullptr);
    EXPECT_TRUE(cup.IsDragging());
    EXPECT_NEAR(At(cup).x, held.x, 1e-4f);
    EXPECT_NEAR(At(cup).y, held.y, 1e-4f);
}

TEST_F(ItemTest, TakingAnItemAgainRightAfterAWrongDropLeavesItWithTheFinger) {
    game::Item& cup = ReleaseCup();
    Seconds(0.6f);
    DragTo(cup, 0, -3);
    Frames(1); // the settling move has just begun
    TouchAt(0, -3);
    cup.OnPointerDown({});
    TouchAt(2, 1);
    cup.OnDrag({});
    const engine::Vec3 held = At(cup);
    // Enough time for the settling move to end; had it gone on, it would have pulled the item back
    // towards (0, -3).
    Seconds(0.5f);
    EXPECT_TRUE(cup.IsDragging());
    EXPECT_NEAR(At(cup).x, held.x, 1e-4f);
    EXPECT_NEAR(At(cup).y, held.y, 1e-4f);
}

TEST_F(ItemTest, ACarryWithoutAPlaceStopsTheItemWhereItIsAndFails) {
    game::Item& cup = ReleaseCup();
    Seconds(0.3f); // mid-jump
    // The call throws, yet it has an effect first: the jump is stopped and the item becomes active
    // where it is.
    EXPECT_THROW(cup.MoveToPlace(nullptr), engine::MissingObjectError);
    const engine::Vec3 stopped = At(cup);
    Seconds(1.0f);
    // Exact equality also shows that no float starts after the failed carry.
    EXPECT_EQ(At(cup).x, stopped.x);
    EXPECT_EQ(At(cup).y, stopped.y);
    EXPECT_TRUE(cup.IsActive());
    Take();
    TouchAt(stopped.x, stopped.y);
    cup.OnPointerDown({});
    EXPECT_TRUE(cup.IsDragging());
    EXPECT_NEAR(At(cup).x, stopped.x, 1e-3f); // back where the carry found it, not at the origin
    EXPECT_NEAR(At(cup).y, stopped.y, 1e-3f);
}

TEST_F(ItemTest, WithTheTouchUpTheFingerReadsTheScreenOrigin) {
    game::Item& cup = ReleaseCup();
    Seconds(0.6f);
    TouchAt(At(cup).x, At(cup).y);
    cup.OnPointerDown({});
    // Lifts the touch without a pointer-up, so the item is still being dragged when OnDrag asks
    // for the finger. The press was at the item's own position, so no grab offset is added to the
    // origin.
    input.SetPrimaryTouch({0, 0}, false);
    cup.OnDrag({});
    const engine::Vec3 origin = engine::Camera::Main(*w.t.world)->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(At(cup).x, origin.x, 1e-3f);
    EXPECT_NEAR(At(cup).y, origin.y, 1e-3f);
}

} // namespace
