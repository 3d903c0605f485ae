/*
 * Checks the order and the filtering of world hits under a screen point, and who then receives the
 * press. Some tests compare the names WorldHits returns, top-most first; the others send taps or a
 * drag through the test bed and compare what the probes logged.
 */
#include <gtest/gtest.h>

#include "engine/ui/events/RaycasterTestBed.h"

using namespace engine;
using namespace pointer_test;

TEST_F(Raycasters, WorldHitsComeTopMostFirstAsTheirRenderersDraw) {
    struct Thing {
        const char* name;
        float z;
        int order;
        bool renderer;
    };
    struct Case {
        const char* name;
        std::vector<Thing> things; // in tree order
        Lines expected;
    };
    // Sorting order beats depth, and depth beats tree order. The camera stands at negative z, so A
    // at -1 is nearer than B at 0. In the last case A is the nearest of all but has no renderer,
    // and so comes after B with its order of -10.
    const Case cases[] = {
        {"higher sorting order on top", {{"A", 0, 3, true}, {"B", 0, 1, true}}, {"A", "B"}},
        {"same order: nearer the camera on top", {{"A", -1, 0, true}, {"B", 0, 0, true}}, {"A", "B"}},
        {"same order and depth: later in the tree on top",
         {{"A", 0, 0, true}, {"B", 0, 0, true}},
         {"B", "A"}},
        {"without a renderer last, however near", {{"A", -5, 0, false}, {"B", 0, -10, true}}, {"B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made;
        for (const Thing& t : c.things)
            made.push_back(WorldThing(t.name, {0, 0, t.z}, t.order, t.renderer));
        EXPECT_EQ(WorldHits(Centre), c.expected);
        for (GameObject* o : made)
            bed.World().Destroy(o);
        // The objects of one case must be gone before the next, which reuses their names and their
        // place.
        bed.Idle();
    }
}

TEST_F(Raycasters, WorldHitsSkipDisabledCollidersAndRenderersAndListAnObjectOnce) {
    GameObject* twice = WorldThing("Twice", {0, 0, 0}, 1);
    Attach<BoxCollider2D>(twice)->SetSize({3, 3});
    WorldThing("Off", {0, 0, 0}, 9)->GetComponent<BoxCollider2D>()->SetEnabled(false);
    WorldThing("Inactive", {0, 0, 0}, 9)->SetActive(false);
    // Its collider still counts, so it is hit, but with the renderer off its order 9 is ignored
    // and it comes after Twice with order 1.
    WorldThing("Unseen", {0, 0, 0}, 9)->GetComponent<SpriteRenderer>()->SetEnabled(false);
    WorldThing("Far", {3, 0, 0}, 9);
    EXPECT_EQ(WorldHits(Centre), (Lines{"Twice", "Unseen"}));
}

TEST_F(Raycasters, WorldPointComesFromTheMainCamera) {
    AddProbe<ClickProbe>(WorldThing("Item", {2, 0, 0}), "item");
    bed.Tap(Centre);
    EXPECT_TRUE(bed.Take().empty());
    // Moving the camera 2 units along x brings Item, at x = 2, under the screen centre.
    camera->GetTransform().SetPosition({2, 0, -10});
    bed.Tap(Centre);
    EXPECT_EQ(bed.Take(), (Lines{"item.Click"}));
    camera->Owner().SetActive(false); // no camera: the world cannot be hit
    EXPECT_TRUE(WorldHits(Centre).empty());
}

TEST_F(Raycasters, ItemDrawnAbovePlaceTakesThePressAndItsDrag) {
    WorldThing("Place", {0, 0, 0}, 0)->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    AddProbe<PointerProbe>(WorldThing("Item", {0, 0, 0}, 5), "item");
    bed.Press(Centre);
    bed.MoveTo(Centre + Vec2(0, 40));
    bed.Release(Centre + Vec2(0, 40));
    EXPECT_EQ(bed.Take(), (Lines{"item.Down", "item.Drag", "item.Up", "item.Click"}));
}

TEST_F(Raycasters, PlaceTriggerDrawnAboveAnItemLetsThePressThroughUnlessItHandlesPointers) {
    GameObject* place = WorldThing("Place", {0, 0, 0}, 10);
    // Place has order 10 against 5, but a trigger without a pointer handler is passed over.
    place->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    AddProbe<PointerProbe>(WorldThing("Item", {0, 0, 0}, 5), "item");
    bed.Tap(Centre);
    EXPECT_EQ(bed.Take(), (Lines{"item.Down", "item.Up", "item.Click"}));

    // The probe makes Place a pointer handler, so now it keeps the tap and Item logs nothing.
    AddProbe<ClickProbe>(place, "place");
    bed.Tap(Centre);
    EXPECT_EQ(bed.Take(), (Lines{"place.Click"}));
}
