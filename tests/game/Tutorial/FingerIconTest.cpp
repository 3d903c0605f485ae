/*
 * Tests the tutorial finger in a scene opened by TutorialBed, which also supplies the object
 * lookups and the shown and position checks. The finger can copy an interface anchor, take over an
 * object's position alone, or point at a room object through the camera. Each test opens the scene
 * first, because the screen offset is part of the scene data.
 */
#include "game/Tutorial/FingerIcon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Errors.h"
#include "game/Tutorial/TutorialBed.h"

namespace {

using tutorial_test::TutorialBed;

class FingerIconTest : public TutorialBed {
  protected:
    // The offset is JSON text for a pair of numbers, such as "[12, -30]", and goes into the scene
    // unchanged.
    void OpenWithOffset(const std::string& offset) {
        Open(tutorial_test::TutorialLevelTemplate(7),
             tutorial_test::TutorialScene(R"({"name": "Nothing"})", offset));
    }
    game::FingerIcon& Finger() { return Get<game::FingerIcon>("Canvas/Finger"); }
    engine::Vec2 Anchored() {
        return FingerObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    // A room object at world (x, y).
    engine::Transform& RoomObject(float x, float y) {
        engine::Transform& t = Find("Level1/Places/Cup")->GetTransform();
        t.SetPosition({x, y, 0});
        return t;
    }
};

TEST_F(FingerIconTest, HidesItselfWhenCreatedAndShowsAndHidesItsOwnObject) {
    OpenWithOffset("[0, 0]");
    EXPECT_FALSE(FingerShown());
    Finger().Show();
    EXPECT_TRUE(FingerShown());
    Finger().Hide();
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(w.t.errors, tutorial_test::Lines{});
}

TEST_F(FingerIconTest, EachAnchorMoveTakesOverItsAnchorsPlaceTurnAndScale) {
    OpenWithOffset("[0, 0]");
    struct Case {
        const char* anchor;
        void (game::FingerIcon::*move)();
    };
    const Case cases[] = {
        {"Box", &game::FingerIcon::MoveToBox},
        {"Magnet", &game::FingerIcon::MoveToMagnete},
        {"Freeze", &game::FingerIcon::MoveToFreeze},
        {"Compass", &game::FingerIcon::MoveToCompas},
        {"Backlight", &game::FingerIcon::MoveToBacklight},
        {"Buy", &game::FingerIcon::MoveToBueButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        (Finger().*c.move)();
        EXPECT_TRUE(FingerOn(c.anchor));
        // Compares addresses: CurrentPosition must return the anchor's own transform, not a copy
        // of its values.
        EXPECT_EQ(Finger().CurrentPosition(),
                  &Find(std::string("Canvas/Anchors/") + c.anchor)->GetTransform());
    }
    // The buy anchor is turned by 30 degrees and mirrored.
    const engine::Transform& finger = FingerObject().GetTransform();
    // Buy is the last case of the table, so the finger still carries its turn and mirroring after
    // the loop.
    EXPECT_NEAR(finger.RotationZ(), 30, 1e-3);
    EXPECT_FLOAT_EQ(finger.LocalScale().x, -1);
    EXPECT_FLOAT_EQ(finger.LocalScale().y, 1);
    // Going back to Box must give 0 degrees and scale 1, which shows that an anchor's values are
    // set and not added to the earlier ones.
    Finger().MoveToBox();
    EXPECT_NEAR(finger.RotationZ(), 0, 1e-3);
    EXPECT_FLOAT_EQ(finger.LocalScale().x, 1);
}

// Size 10 is half the visible height, so 960 pixels cover 20 units, 48 each. World y points up and
// canvas y down, so y changes sign. The offset is added last, in canvas pixels: the target (-1,
// -2) maps to (-48, 96), and with [5, 5] that becomes (-43, 101).
TEST_F(FingerIconTest, PointingAtTheRoomPlacesItOnTheTargetsScreenPointShiftedByTheOffset) {
    struct Case {
        const char* offset;
        float x, y;            // target in the world
        engine::Vec2 expected; // anchored position, canvas pixels from the centre, y down
    };
    // A camera of size 10 over a 960-pixel-high screen: 48 pixels a unit.
    const Case cases[] = {
        {"[0, 0]", 0, 0, {0, 0}},
        {"[12, -30]", 0, 0, {12, -30}},
        {"[0, 0]", 2, 1, {96, -48}},
        {"[5, 5]", -1, -2, {-43, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offset) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        // The scene is opened again for each case because the offset is read from it.
        OpenWithOffset(c.offset);
        Finger().MoveToTarget(&RoomObject(c.x, c.y));
        EXPECT_NEAR(Anchored().x, c.expected.x, 0.01f);
        EXPECT_NEAR(Anchored().y, c.expected.y, 0.01f);
    }
}

TEST_F(FingerIconTest, MoveToOnlyTakesTheObjectsPosition) {
    OpenWithOffset("[0, 0]");
    // Starts from the buy anchor because its turn and mirroring differ from those of Box, so
    // taking them over by mistake would show.
    Finger().MoveToBueButton();
    Finger().MoveTo(Find("Canvas/Anchors/Box"));
    EXPECT_TRUE(FingerOn("Box"));
    EXPECT_NEAR(FingerObject().GetTransform().RotationZ(), 30, 1e-3) << "turn kept";
    EXPECT_FLOAT_EQ(FingerObject().GetTransform().LocalScale().x, -1) << "scale kept";
}

TEST_F(FingerIconTest, MissingTargetsAndAnchorsAreErrorsNotCrashes) {
    OpenWithOffset("[0, 0]");
    // A null passed by the caller is a missing argument; an anchor that was not chosen or no
    // longer exists is a missing object.
    EXPECT_THROW(Finger().MoveToTarget(nullptr), engine::MissingArgumentError);
    EXPECT_THROW(Finger().MoveTo(nullptr), engine::MissingArgumentError);
    // Has to come before any successful anchor move, since that would choose an anchor and Move
    // would have somewhere to go.
    EXPECT_THROW(Finger().Move(), engine::MissingObjectError) << "no anchor chosen yet";
    // The finger's reference was set when the scene loaded, so it must notice that the anchor has
    // been destroyed since.
    w.t.world->Destroy(Find("Canvas/Anchors/Freeze"));
    EXPECT_THROW(Finger().MoveToFreeze(), engine::MissingObjectError);
}

} // namespace
