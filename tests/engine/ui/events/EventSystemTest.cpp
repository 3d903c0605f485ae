/*
 * Feeds touches into an EventSystem frame by frame and compares the journal lines written by probe
 * handlers with the expected events and their order. The fixture offers two side-by-side targets;
 * the plain TEST cases build their own hierarchies to check bubbling, occlusion and inactive
 * objects. The rest covers gestures that go wrong midway: handlers destroyed, deactivated or
 * throwing, and an event system started or removed while the world runs. Take empties the journal,
 * so each expectation covers just what happened since the previous one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerTestBed.h"

using namespace engine;
using namespace pointer_test;

namespace {

constexpr Vec2 OnA{50, 50};
constexpr Vec2 OnB{250, 50};
constexpr Vec2 Nowhere{500, 500};

// Two pointer targets side by side, both hit by the front raycaster.
class EventSystemDelivery : public ::testing::Test {
  protected:
    EventSystemDelivery() {
        a = bed.Make("A");
        b = bed.Make("B");
        probeA = AddProbe<PointerProbe>(a, "A");
        probeB = AddProbe<PointerProbe>(b, "B");
        bed.front->Add(a, {0, 0}, {100, 100});
        bed.front->Add(b, {200, 0}, {300, 100});
    }

    PointerBed bed;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    PointerProbe* probeA = nullptr;
    PointerProbe* probeB = nullptr;
};

} // namespace

TEST_F(EventSystemDelivery, PressDeliversDownAtOnceAndReleaseDeliversUpThenClick) {
    bed.Press(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"A.Down"}));
    EXPECT_TRUE(bed.events->PointerPressed());
    bed.Idle();
    // The touch is still held here, and holding it still repeats nothing.
    EXPECT_TRUE(bed.Take().empty());
    bed.Release(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"A.Up", "A.Click"}));
    EXPECT_FALSE(bed.events->PointerPressed());
    // The probe overwrites its data on each event, so this is what the click carried.
    EXPECT_EQ(probeA->last.pressPosition, OnA);
}

TEST_F(EventSystemDelivery, UpGoesToThePressedObjectAndClickNeedsTheSameClickHandlerUnderTheRelease) {
    GameObject* child = bed.Make("Label", a); // no handler of its own: resolves to A
    // The area starts at y = 100, where A's own area ends, so the release at {50, 120} hits only
    // the child.
    bed.front->Add(child, {0, 100}, {100, 150});
    struct Case {
        const char* name;
        Vec2 releaseAt;
        Lines expected;
    };
    const Case cases[] = {
        {"same object", OnA, {"A.Down", "A.Up", "A.Click"}},
        {"a child that bubbles to it", {50, 120}, {"A.Down", "A.Up", "A.Click"}},
        {"another click handler", OnB, {"A.Down", "A.Up"}},
        {"nothing", Nowhere, {"A.Down", "A.Up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bed.Press(OnA);
        bed.MoveTo(c.releaseAt);
        bed.Release(c.releaseAt);
        Lines lines = bed.Take();
        // Moving 70 pixels or more from the press also drags A. Those lines are dropped, and the
        // second case shows that A's own drag does not cost it the click.
        std::erase(lines, "A.Drag");
        EXPECT_EQ(lines, c.expected);
    }
}

// A click needs its press on the handler too; sliding onto B with the touch held does not make B
// the pressed object.
TEST_F(EventSystemDelivery, PressOnNothingThenReleaseOverAButtonDoesNotClick) {
    bed.Press(Nowhere);
    bed.MoveTo(OnB);
    bed.Release(OnB);
    EXPECT_TRUE(bed.Take().empty());
}

TEST_F(EventSystemDelivery, DragStartsAtTheThresholdThenFollowsEveryFrameThePointerMoves) {
    bed.Press({0, 0});
    bed.Take();
    struct Step {
        Vec2 to;
        bool drags;
    };
    // Distance is measured from the press point and the threshold itself counts: 9.9 pixels do not
    // drag, while {6, 8} is exactly 10 away (36 + 64 = 100) and does.
    const Step steps[] = {
        {{5, 0}, false},                    // within the threshold
        {{9.9f, 0}, false}, {{6, 8}, true}, // 10 pixels from the press point
        {{6, 8}, false},                    // did not move this frame
        {{2, 1}, true},                     // back inside the threshold: the drag goes on
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.to.x << "," << s.to.y);
        bed.MoveTo(s.to);
        EXPECT_EQ(bed.Take(), s.drags ? Lines{"A.Drag"} : Lines{});
        // Only the first two steps come before the drag. From {6, 8} on it stays true, even in the
        // frame without movement that delivers no event.
        EXPECT_EQ(bed.events->Dragging(), s.to.x != 5 && s.to.x != 9.9f);
    }
    EXPECT_EQ(probeA->last.position, Vec2(2, 1));
    // Delta runs from the previous position, not from the press: {2, 1} minus {6, 8}.
    EXPECT_EQ(probeA->last.delta, Vec2(-4, -7));
    EXPECT_EQ(probeA->last.pressPosition, Vec2(0, 0));
    // The release frame's movement is not a drag: the touch is no longer pressed.
    bed.Release({40, 40});
    EXPECT_EQ(bed.Take(), (Lines{"A.Up", "A.Click"}));
}

TEST_F(EventSystemDelivery, DragThresholdIsAdjustable) {
    bed.events->SetDragThreshold(0);
    bed.Press(OnA);
    // One pixel is enough with a threshold of 0, yet the press frame itself, which has no
    // movement, gives no drag.
    bed.MoveTo(OnA + Vec2(1, 0));
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A.Drag"}));
}

TEST_F(EventSystemDelivery, TapWithinOneFrameGivesDownUpAndClick) {
    // Written out by hand because the bed's helpers run a frame per call, and both touch changes
    // must fall into the same one.
    bed.input.BeginFrame();
    bed.input.SetPrimaryTouch(OnA, true);
    bed.input.SetPrimaryTouch(OnA, false);
    bed.t.Frames(1);
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A.Up", "A.Click"}));
    EXPECT_FALSE(bed.events->PointerPressed());
}

TEST_F(EventSystemDelivery, ReleaseAndNewPressInOneFrameEndTheOldGestureFirst) {
    bed.Press(OnA);
    bed.input.BeginFrame();
    bed.input.SetPrimaryTouch(OnA, false);
    bed.input.SetPrimaryTouch(OnB, true);
    bed.t.Frames(1);
    // Only the last position is known: the old press ends over B, so it does not click.
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A.Up", "B.Down"}));
    bed.Release(OnB);
    EXPECT_EQ(bed.Take(), (Lines{"B.Up", "B.Click"}));
}

TEST_F(EventSystemDelivery, TouchAlreadyHeldWhenTheSystemStartsIsIgnoredUntilTheNextPress) {
    bed.events.reset();
    // No event system exists during this frame, so the press goes unseen and the next system
    // starts with the touch already down.
    bed.Press(OnA);
    bed.events = std::make_unique<EventSystem>(bed.World(), bed.input);
    // The bed's raycasters were handed to the old system, so the new one needs its own with A's
    // area added again.
    auto fake = std::make_unique<FakeRaycaster>();
    fake->Add(a, {0, 0}, {100, 100});
    bed.events->AddRaycaster(std::move(fake));
    bed.MoveTo(OnA + Vec2(30, 0));
    bed.Release(OnA);
    EXPECT_TRUE(bed.Take().empty());
    bed.Tap(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A.Up", "A.Click"}));
}

TEST_F(EventSystemDelivery, EveryEnabledHandlerOnTheObjectHearsTheEventInComponentOrder) {
    auto* second = AddProbe<ClickProbe>(a, "A2");
    bed.Tap(OnA);
    // A2 was added after A's first probe and hears the click after it. It implements no down or up
    // handler, so those events reach the first probe alone.
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A.Up", "A.Click", "A2.Click"}));
    second->SetEnabled(false);
    bed.Tap(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A.Up", "A.Click"}));
}

// Each kind is resolved on its own from the hit leaf upwards and stops at the first object that
// handles it: mid takes the down, so root does not hear it as well.
TEST(EventSystem, EachEventKindBubblesToTheNearestAncestorWithAnEnabledHandlerOfThatKind) {
    PointerBed bed;
    GameObject* root = bed.Make("Root");
    GameObject* mid = bed.Make("Mid", root);
    GameObject* leaf = bed.Make("Leaf", mid);
    AddProbe<ClickProbe>(root, "root");
    AddProbe<DownProbe>(root, "rootDown");
    auto* midDown = AddProbe<DownProbe>(mid, "mid");
    AddProbe<UpProbe>(leaf, "leaf");
    bed.front->Add(leaf, {0, 0}, {100, 100});

    bed.Tap(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"mid.Down", "leaf.Up", "root.Click"}));
    // A disabled handler does not block the search, which goes on to root's DownProbe.
    midDown->SetEnabled(false);
    bed.Tap(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"rootDown.Down", "leaf.Up", "root.Click"}));
}

TEST(EventSystem, ADragTakenByAnotherObjectEndsThePressWithoutAClick) {
    struct Case {
        const char* name;
        float moved;
        bool dragHandlerOnButton;
        Lines heard;
    };
    // A button in a list: the list drags, the button clicks.
    const Case cases[] = {
        {"a tap", 0, false, {"button.Up", "button.Click"}},
        {"moved less than the threshold", 8, false, {"button.Up", "button.Click"}},
        {"the list dragged", 30, false, {"list.Drag", "button.Up"}},
        {"the button dragged itself", 30, true, {"button.Drag", "button.Up", "button.Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerBed bed;
        GameObject* list = bed.Make("List");
        GameObject* button = bed.Make("Button", list);
        AddProbe<DragProbe>(list, "list");
        AddProbe<UpProbe>(button, "button");
        AddProbe<ClickProbe>(button, "button");
        if (c.dragHandlerOnButton)
            AddProbe<DragProbe>(button, "button");
        bed.front->Add(button, {0, 0}, {100, 100});
        bed.Press({10, 10});
        if (c.moved > 0)
            bed.MoveTo({10, 10 + c.moved});
        bed.MoveTo({10, 10 + c.moved + 1});
        // At most y = 41, still inside the button's area, so a missing click comes from the list
        // having taken the drag and not from where the touch ended.
        bed.Release({10, 11 + c.moved});
        Lines heard = bed.Take();
        // Only the first drag of each gesture matters here.
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(EventSystem, TopMostHitTakesThePressEvenWithoutHandlersSoWhatLiesUnderHearsNothing) {
    PointerBed bed;
    GameObject* panel = bed.Make("Panel");
    GameObject* under = bed.Make("Under");
    AddProbe<PointerProbe>(under, "under");
    // Added first, so the raycaster reports the panel ahead of the object below. Without handlers
    // on it or above it, the press ends there.
    bed.front->Add(panel, {0, 0}, {100, 100});
    bed.front->Add(under, {0, 0}, {100, 100});
    bed.Tap(OnA);
    EXPECT_TRUE(bed.Take().empty());
    EXPECT_EQ(bed.events->HitTest(OnA), panel);
}

TEST(EventSystem, FirstRaycasterWithAHitOccludesTheLaterOnes) {
    PointerBed bed;
    GameObject* ui = bed.Make("Ui");
    GameObject* world = bed.Make("World");
    AddProbe<ClickProbe>(ui, "ui");
    AddProbe<ClickProbe>(world, "world");
    bed.front->Add(ui, {0, 0}, {100, 100});
    // This area covers OnA as well, so the first tap could reach world if the front hit did not
    // hide it. At OnB the front raycaster has no hit and the back one is asked.
    bed.back->Add(world, {0, 0}, {300, 100});
    bed.Tap(OnA);
    bed.Tap(OnB);
    EXPECT_EQ(bed.Take(), (Lines{"ui.Click", "world.Click"}));
}

TEST(EventSystem, InactiveObjectsTakeNoPartInHitTesting) {
    PointerBed bed;
    GameObject* hidden = bed.Make("Hidden");
    GameObject* hiddenChild = bed.Make("Child", hidden);
    GameObject* under = bed.Make("Under");
    AddProbe<ClickProbe>(hidden, "hidden");
    AddProbe<ClickProbe>(under, "under");
    bed.front->Add(hiddenChild, {0, 0}, {100, 100});
    bed.front->Add(hidden, {0, 0}, {100, 100});
    bed.back->Add(under, {0, 0}, {100, 100});
    // Makes the child inactive along with its parent, so neither front hit counts and the tap
    // falls through to the back raycaster.
    hidden->SetActive(false);
    bed.Tap(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"under.Click"}));
    hidden->SetActive(true);
    bed.Tap(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"hidden.Click"}));
}

TEST(EventSystem, HandlerDestroyedMidDragIsDroppedSilently) {
    struct Case {
        const char* name;
        bool wholeObject;
    };
    for (const Case c : {Case{"component", false}, Case{"object", true}}) {
        SCOPED_TRACE(c.name);
        PointerBed bed;
        GameObject* item = bed.Make("Item");
        auto* probe = AddProbe<PointerProbe>(item, "item");
        bed.front->Add(item, {0, 0}, {100, 100});
        bed.Press(OnA);
        bed.MoveTo(OnA + Vec2(20, 0));
        if (c.wholeObject)
            bed.World().Destroy(item);
        else
            bed.World().Destroy(probe);
        bed.Idle(); // memory goes at the end of this frame
        // With only the component gone, the item is still there to be hit, but nothing on it
        // handles the rest of the gesture.
        bed.MoveTo(OnA + Vec2(30, 0));
        bed.Release(OnA);
        EXPECT_EQ(bed.Take(), (Lines{"item.Down", "item.Drag"}));
        EXPECT_TRUE(bed.t.errors.empty());
    }
}

TEST_F(EventSystemDelivery, HandlerDeactivatedMidGestureHearsNothingMore) {
    bed.Press(OnA);
    a->SetActive(false);
    bed.MoveTo(OnA + Vec2(20, 0));
    bed.Release(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"A.Down"}));
}

TEST_F(EventSystemDelivery, HandlerThatDestroysItselfInItsUpStillEndsTheGestureCleanly) {
    // The hook runs after the line is written, so A.Up is still recorded. The same probe would
    // have handled the click, which therefore never comes.
    probeA->hook = [&](std::string_view event) {
        if (event == "Up")
            bed.World().Destroy(probeA);
    };
    bed.Tap(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A.Up"}));
    EXPECT_FALSE(bed.events->PointerPressed());
    EXPECT_TRUE(bed.t.errors.empty());
}

TEST_F(EventSystemDelivery, HandlerExceptionIsLoggedAndTheOtherHandlersAndTheFrameGoOn) {
    auto* second = AddProbe<DownProbe>(a, "A2");
    probeA->hook = [](std::string_view event) {
        if (event == "Down")
            throw std::runtime_error("item jammed");
    };
    auto* watcher = AddProbe<testing_support::Probe>(b, "B");
    (void)watcher;
    bed.Take();
    bed.Press(OnA);
    // The throwing probe notes its line before the hook runs, A2 still gets its down, and B's
    // Start and Update show that the frame carries on after pointer delivery.
    EXPECT_EQ(bed.Take(), (Lines{"A.Down", "A2.Down", "B.Start", "B.Update"}));
    ASSERT_EQ(bed.t.errors.size(), 1u);
    EXPECT_NE(bed.t.errors[0].find("item jammed"), std::string::npos);
    EXPECT_NE(bed.t.errors[0].find("OnPointerDown"), std::string::npos);
    // The failed down does not cancel the gesture: A still gets its up and its click.
    bed.Release(OnA);
    EXPECT_EQ(bed.Take(), (Lines{"A.Up", "A.Click", "B.Update"}));
    (void)second;
}

TEST(EventSystem, UninstallingRemovesItFromTheFrame) {
    PointerBed bed;
    GameObject* a = bed.Make("A");
    AddProbe<ClickProbe>(a, "A");
    bed.front->Add(a, {0, 0}, {100, 100});
    bed.events.reset();
    bed.Tap(OnA);
    EXPECT_TRUE(bed.Take().empty());
}
