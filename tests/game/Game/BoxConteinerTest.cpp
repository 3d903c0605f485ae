/*
 * Exercises the item box by tapping it, dragging released items onto their places and reading back
 * the events, sounds and analytics that follow. Each test opens a level built from JSON by the
 * bed's helpers, and the fixture adds shortcuts for releases, placements and a release through the
 * event bus. The first tap opens the box, each later tap releases one item, and a tap on the empty
 * box closes it. Reading the event log empties it, so the place of each read decides which events
 * a check can see.
 */
#include "game/Game/BoxConteiner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Animations/SpriteAnimation.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/BoxItemsBed.h"
#include "game/Game/IBoxConteiner.h"

namespace {

using boxitems_test::BoxItemsBed;
using boxitems_test::ItemSpec;
using boxitems_test::LevelJson;
using Strings = std::vector<std::string>;

// Listed in release order. Each place is 4 units from the box on both axes, so an item that jumps
// straight up by 2 does not end up in one by itself.
const std::vector<ItemSpec> ThreeItems = {{"Cup", 4, 4}, {"Book", -4, 4}, {"Lamp", 4, -4}};

class BoxConteinerTest : public BoxItemsBed {
  protected:
    // Every IBoxItem release since the last call ("Spawn Cup").
    Strings Releases() {
        Strings out;
        // Take empties the whole log, so events of other kinds are dropped here too. The space in
        // the prefix keeps "Spawned Cup" out.
        for (const std::string& e : Take())
            if (e.starts_with("Spawn "))
                out.push_back(e);
        return out;
    }
    // Lets every released item finish its jump, then drops it on its own place.
    void PlaceItem(const std::string& name) {
        // 0.6 s is 36 frames, which outlasts the default jump of 0.5 s.
        Seconds(0.6f);
        game::Item* item = ItemAt(name);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(item, nullptr) << name;
        const engine::Vec3 at = PlaceOf(name)->GetTransform().Position();
        DragTo(*item, at.x, at.y);
    }
    // Releases an item through the bus, as the magnet does, without a tap. The result stays null
    // when the box has nothing to give or when its release throws.
    static game::Item* RaiseSpawn() {
        game::Item* released = nullptr;
        game::EventBusSystem::EventBus::RaiseEvent<game::IBoxConteiner>(
            [&released](game::IBoxConteiner& box) { released = box.SpawnItem(); });
        return released;
    }
};

TEST_F(BoxConteinerTest, TapsOpenReleaseInOrderThenCloseForGood) {
    Open(LevelJson(ThreeItems));
    Take();
    // A row is the state after one tap: the first opens, three release, the fifth closes and the
    // sixth does nothing. Closing shows in `active` alone, since `open` stays true.
    struct Case {
        Strings releases;
        bool open;
        bool active;
    } taps[] = {
        {{}, true, true},
        {{"Spawn Cup"}, true, true},
        {{"Spawn Book"}, true, true},
        {{"Spawn Lamp"}, true, true},
        {{}, true, false},
        {{}, true, false},
    };
    for (std::size_t i = 0; i < std::size(taps); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        Tap();
        EXPECT_EQ(Releases(), taps[i].releases);
        EXPECT_EQ(Box().IsOpen(), taps[i].open);
        EXPECT_EQ(Box().IsActive(), taps[i].active);
    }
    // Six taps give five sounds, because the last one hits a box that is no longer active.
    EXPECT_EQ(Sounds(), Strings(5, "TapOnBox"));
    // Opening reports Animation, while the three releases and the closing tap each report Tap.
    EXPECT_EQ(LevelReports(), (Strings{"Box=Animation", "Box=Tap", "Box=Tap", "Box=Tap", "Box=Tap"}));
}

TEST_F(BoxConteinerTest, AReleasedItemLeavesForTheSceneRootAtTheBoxUnderItsOwnName) {
    Open(LevelJson(ThreeItems));
    // Moves the box off the origin, so that a released item left at a default position of zero
    // would fail the checks below.
    Box().GetTransform().SetPosition({1, -2, 0});
    Tap();
    Tap();
    game::Item* cup = ItemAt("Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->Owner().Parent(), nullptr);
    EXPECT_TRUE(cup->Owner().ActiveSelf());
    EXPECT_EQ(Box().ItemsConteiner()->ChildCount(), 2u);
    EXPECT_EQ(cup->GetTransform().Position().x, 1.0f);
    EXPECT_EQ(cup->GetTransform().Position().y, -2.0f);
}

TEST_F(BoxConteinerTest, PlacementsInAnyOrderCountOnceAndCompleteAtTheLast) {
    Open(LevelJson(ThreeItems));
    EXPECT_EQ(Take(), Strings{"Progress 0.00"});
    // One tap opens the box and three release the items.
    for (int i = 0; i < 4; ++i)
        Tap();
    Strings progress;
    for (const char* name : {"Lamp", "Cup", "Book"}) {
        PlaceItem(name);
        for (const std::string& e : Take())
            if (e.starts_with("Progress") || e == "Complete")
                progress.push_back(e);
    }
    // With three items the steps are 1/3, 2/3 and 3/3, whatever the order of placement, and
    // completion follows the last progress value.
    EXPECT_EQ(progress, (Strings{"Progress 0.33", "Progress 0.67", "Progress 1.00", "Complete"}));
    EXPECT_EQ(Box().FindCountItems(), 3);
    EXPECT_FLOAT_EQ(Box().GetProgressNormalize(), 1.0f);
}

TEST_F(BoxConteinerTest, TheLastPlacementCompletesTheLevelBeforeTheItemFinishesItsOwnSteps) {
    Open(LevelJson({{"Cup", 4, 4}}));
    Tap();
    Tap();
    Strings reportsAtCompletion, soundsAtCompletion;
    // The hook captures locals of this test by reference, so it must not run after the test body
    // ends.
    boxitems_test::OnComplete() = [&] {
        reportsAtCompletion = LevelReports();
        soundsAtCompletion = Sounds();
    };
    Seconds(0.6f);
    // Throws away the opening and release events, so the list below starts with the drag.
    Take();
    const engine::Vec3 at = PlaceOf("Cup")->GetTransform().Position();
    DragTo(*ItemAt("Cup"), at.x, at.y);
    Strings events = Take();
    std::erase(events, "Placed Cup"); // the recorder hears the raise before or after the box
    // PlaceSound comes after Complete, so the item still has work to do once the level has been
    // declared complete.
    EXPECT_EQ(events, (Strings{"Take Cup", "Progress 1.00", "Complete", "PlaceSound"}));
    EXPECT_EQ(soundsAtCompletion.back(), "OnRoomItem");
    // FindItem has not been reported yet when the level completes, and it is the last report once
    // the drag is over.
    EXPECT_EQ(reportsAtCompletion.back(), "TakeItem=CupLabel");
    EXPECT_EQ(LevelReports().back(), "FindItem=CupLabel");
}

TEST_F(BoxConteinerTest, NextItemsAreTheReleasedUnplacedOnesThenTheBoxsInReleaseOrder) {
    // `released` is how many items leave the box before the question and `count` is how many are
    // asked for. With 2 released and 5 asked, A and B come from the room and C, D and E from the
    // box.
    struct Case {
        int released;
        int count;
        Strings expected;
    } cases[] = {
        {1, 3, {"A", "B", "C"}}, {0, 3, {"A", "B", "C"}},           {3, 3, {"A", "B", "C"}},
        {3, 2, {"A", "B"}},      {2, 5, {"A", "B", "C", "D", "E"}}, {0, 0, {}},
        {4, 1, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.released) + " released, count " + std::to_string(c.count));
        Open(LevelJson({{"A", 4, 4}, {"B", -4, 4}, {"C", 4, -4}, {"D", -4, -4}, {"E", 0, 4}}));
        // This tap only opens the box, so the loop after it releases exactly `released` items.
        Tap();
        for (int i = 0; i < c.released; ++i)
            Tap();
        Strings names;
        for (const engine::Ref<game::Item>& item : Box().GetNextItems(c.count))
            names.push_back(item ? item->ObjectName() : "none");
        EXPECT_EQ(names, c.expected);
    }
}

TEST_F(BoxConteinerTest, NextItemsSkipAPlacedItemAndStopWhenTheBoxRunsOut) {
    Open(LevelJson({{"A", 4, 4}, {"B", -4, 4}, {"C", 4, -4}}));
    Tap();
    Tap();
    Tap();
    PlaceItem("A");
    Strings names;
    for (const engine::Ref<game::Item>& item : Box().GetNextItems(5))
        names.push_back(item->ObjectName());
    // A is placed, B is released and C is still in the box, so five requested items come down to
    // two with no empty entries as filler.
    EXPECT_EQ(names, (Strings{"B", "C"}));
}

TEST_F(BoxConteinerTest, AnEmptyBoxPublishesZeroOpensClosesAndNeverCompletes) {
    Open(LevelJson({}));
    EXPECT_EQ(Take(), Strings{"Progress 0.00"});
    EXPECT_EQ(Box().GetProgressNormalize(), 0.0f);
    // Dividing zero placed items by zero items would give NaN, so the empty box needs a defined
    // progress of 0.
    EXPECT_FALSE(std::isnan(Box().GetProgressNormalize()));
    Tap();
    Tap();
    Tap();
    // The first tap opens, the second closes and the third meets an inactive box, and none of them
    // raises a release, a progress value or a completion.
    EXPECT_EQ(Take(), Strings{});
    EXPECT_FALSE(Box().IsActive());
    EXPECT_EQ(LevelReports(), (Strings{"Box=Animation", "Box=Tap"}));
}

TEST_F(BoxConteinerTest, AHeldBoxIsSilentWhileTheMagnetStillReleasesAndLeavesItClosed) {
    Open(LevelJson(ThreeItems));
    Box().Off();
    Tap();
    EXPECT_EQ(Sounds(), Strings{});
    EXPECT_EQ(Releases(), Strings{});
    // Off holds back taps alone, and a release through the bus still takes the next item in order.
    game::Item* released = RaiseSpawn();
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->ObjectName(), "Cup");
    EXPECT_FALSE(Box().IsOpen());
    Box().On();
    Tap();
    EXPECT_EQ(Releases(), Strings{"Spawn Cup"}); // the magnet's release, not the tap's
    EXPECT_TRUE(Box().IsOpen());
    Tap();
    EXPECT_EQ(Releases(), Strings{"Spawn Book"});
    // Neither the tap on the held box nor the magnet's release leaves a report, so just the
    // opening and one releasing tap are listed.
    EXPECT_EQ(LevelReports(), (Strings{"Box=Animation", "Box=Tap"}));
}

TEST_F(BoxConteinerTest, AMagnetReleaseFromAnEmptyBoxAnswersNone) {
    Open(LevelJson({{"Cup", 4, 4}}));
    ASSERT_NE(RaiseSpawn(), nullptr);
    // The single item is already gone, so the box answers null instead of failing.
    EXPECT_EQ(RaiseSpawn(), nullptr);
    EXPECT_FALSE(Box().HasItemsOnConteiner());
}

TEST_F(BoxConteinerTest, OnAfterClosingLetsOneMoreTapCloseAgainWithoutRelease) {
    Open(LevelJson({{"Cup", 4, 4}}));
    Tap();
    Tap();
    Tap();
    ASSERT_FALSE(Box().IsActive());
    Take();
    // The box still counts as open after closing, so once it is switched on again the next tap is
    // another closing tap and not an opening one.
    Box().On();
    Tap();
    EXPECT_EQ(Releases(), Strings{});
    EXPECT_FALSE(Box().IsActive());
    // One report for each of the four taps: opening, release, closing and closing again.
    EXPECT_EQ(LevelReports().size(), 4u);
}

TEST_F(BoxConteinerTest, AChildWithoutAnItemFailsTheReleaseNamingItemAndChangesNothing) {
    // The stray child goes first so that it is child 0.
    Open(LevelJson({{"Cup", 4, 4}}, R"({"name": "Stray"}, )" + boxitems_test::ItemJson({"Cup"})));
    try {
        Box().SpawnItem();
        FAIL() << "no error";
    } catch (const engine::MissingArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "item");
    }
    // Both children are still there, so the failed release did not detach the stray one.
    EXPECT_EQ(Box().ItemsConteiner()->ChildCount(), 2u);
    // Two are asked for and one comes back, because the child without an Item is left out.
    EXPECT_EQ(Box().GetNextItems(2).size(), 1u);
    EXPECT_EQ(RaiseSpawn(), nullptr); // the magnet reads none and the bus logs the error
    EXPECT_TRUE(w.Logged("MissingArgumentError: Value cannot be null. (Parameter 'item')"));
}

TEST_F(BoxConteinerTest, TheOpeningTapPlaysTheAnimationForwardsAndTheClosingTapBackwards) {
    std::string level = LevelJson({{"Cup", 4, 4}});
    // Patches the generated level as plain text. The assertion reports a missing anchor, so a
    // changed layout in LevelJson shows up here and does not silently leave the level without its
    // animation.
    const auto replace = [&level](const std::string& from, const std::string& to) {
        const auto at = level.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        level.replace(at, from.size(), to);
    };
    replace(R"("_itemsConteiner": "Box/Items")",
            R"("_itemsConteiner": "Box/Items", "_animation": "Box/Animation")");
    const auto frame = [](const char* name) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteRendererAdapter"}]})";
    };
    replace(R"("children": [{"name": "Items")",
            R"("children": [{"name": "Animation", "components": [{"type": "SpriteAnimation", "fields": {
                 "_iSpriteElement": ["Box/Animation/Closed", "Box/Animation/Open"], "_transitionDuration": 0.1}}],
               "children": [)" +
                frame("Closed") + "," + frame("Open") + R"(]}, {"name": "Items")");
    Open(level);
    engine::GameObject& animation = *LiveLevel().Owner().Find("Box/Animation");
    const auto alpha = [&animation](const char* frameName) {
        return animation.Find(frameName)->GetComponent<engine::SpriteRenderer>()->GetColor().a;
    };
    EXPECT_EQ(alpha("Open"), 0.0f);
    Tap();
    EXPECT_TRUE(animation.GetComponent<game::SpriteAnimation>()->IsPlaying());
    // Half a second leaves ample time for the two frames at a transition of 0.1 s.
    Seconds(0.5f);
    EXPECT_EQ(alpha("Open"), 1.0f);
    // Releases the only item, which leaves the box empty for the closing tap.
    Tap();
    Tap(); // empty: closes
    Seconds(0.5f);
    EXPECT_EQ(alpha("Open"), 0.0f);
    // Playing backwards ends with the first frame faded out too, so nothing of the box's animation
    // remains visible.
    EXPECT_EQ(alpha("Closed"), 0.0f);
}

} // namespace
