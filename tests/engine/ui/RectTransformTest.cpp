/*
 * Checks how anchors, pivot, size and anchored position turn into a rect, and how that rect stays
 * in step with the object's Transform. The fixture sets up a canvas on a 540 x 960 screen, Ui adds
 * a rect to it from a Layout, and ExpectCorners compares the four corners. Later tests go the
 * other way, from screen points to local points, on overlay and world-space canvases. The last one
 * covers layouts that come from scene data and from copies.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Cases fill this by position: anchors, pivot, anchored position, then size delta. Left empty, it
// is a 100 x 100 rect centred in its parent.
struct Layout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class RectTransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterEngineComponents();
        canvasObject = t.world->CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
    }

    RectTransform& Ui(const char* name, GameObject* parent, const Layout& layout) {
        GameObject* object = t.world->CreateObject(name, parent);
        RectTransform* rt = object->AddComponent<RectTransform>();
        rt->SetAnchorMin(layout.anchorMin);
        rt->SetAnchorMax(layout.anchorMax);
        rt->SetPivot(layout.pivot);
        rt->SetSizeDelta(layout.sizeDelta);
        rt->SetAnchoredPosition(layout.anchoredPosition);
        return *rt;
    }

    // Takes the smallest and largest x and y on a y-down screen, so the bottom corners carry
    // max.y. It does not suit a world-space canvas, where the bottom is the smaller y.
    static void ExpectCorners(const RectTransform& rt, Vec2 min, Vec2 max) {
        Vec3 c[4];
        rt.GetWorldCorners(c);
        // Bottom-left, top-left, top-right, bottom-right as seen on a y-down screen.
        ExpectNear(c[0].XY(), {min.x, max.y});
        ExpectNear(c[1].XY(), {min.x, min.y});
        ExpectNear(c[2].XY(), {max.x, min.y});
        ExpectNear(c[3].XY(), {max.x, max.y});
    }

    testing_support::TestWorld t;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// The size is the span between the anchors plus sizeDelta, and the pivot point lands on the anchor
// plus anchoredPosition. Centred: 270 ± 50 and 480 ± 25. Stretched: 540 - 40 = 500 wide, which
// leaves 20 on each side. The strip's anchors span only the width, so it is 540 - 40 = 500 wide
// but 80 high, with its top at 40.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInCanvasPixels) {
    struct Case {
        const char* what;
        Layout layout;
        Vec2 min, max;
    } cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {220, 455}, {320, 505}},
        {"top-left corner, y down", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20}, {110, 70}},
        {"bottom-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}}, {430, 890}, {530, 940}},
        {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, {20, 20}, {520, 940}},
        {"a strip along the top", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-40, 80}}, {20, 40}, {520, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RectTransform& rt = Ui(c.what, canvasObject, c.layout);
        ExpectCorners(rt, c.min, c.max);
        ExpectNear(rt.AnchoredPosition(), c.layout.anchoredPosition);
        ExpectNear(rt.Size(), c.max - c.min);
    }
}

// The child's pivot is its own lower-right corner, pinned to that of the parent. The parent covers
// 100 to 300, so the child covers 250 to 300; once the parent ends at 400 the child covers 350 to
// 400, with its anchored position still zero.
TEST_F(RectTransformTest, ChildrenAnchorToTheirParentsRect) {
    RectTransform& parent = Ui("Parent", canvasObject, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}});
    const RectTransform& child = Ui("Child", &parent.Owner(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
    ExpectCorners(child, {250, 250}, {300, 300});

    // A parent that grows takes its anchored children along.
    parent.SetSizeDelta({300, 300});
    ExpectCorners(child, {350, 350}, {400, 400});
    ExpectNear(child.AnchoredPosition(), {0, 0});
}

// The fixture never sizes the canvas's rect, so 540 x 960 comes from the screen and not from its
// size delta.
TEST_F(RectTransformTest, TheRootCanvasRectIsTheScreen) {
    const RectTransform& root = *canvasObject->GetComponent<RectTransform>();
    ExpectNear(root.Size(), {540, 960});
    ExpectCorners(root, {0, 0}, {540, 960});

    // A canvas without a rect of its own still gives its children the whole screen.
    GameObject* bare = t.world->CreateObject("Bare");
    bare->AddComponent<Canvas>();
    const RectTransform& child = Ui("Child", bare, {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {40, 40}});
    ExpectCorners(child, {500, 0}, {540, 40});
}

TEST_F(RectTransformTest, TheTransformHoldsThePositionSoMovesAndTweensMoveTheRect) {
    RectTransform& rt = Ui("Arrow", canvasObject, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20}});
    // An overlay canvas's world units are canvas pixels: the Transform sits on the pivot.
    ExpectNear(rt.GetTransform().Position().XY(), {50, 50});

    // Anchors at (0, 0) make the anchored position equal to the world position here, and the
    // centred pivot puts the corners 10 to each side of it.
    rt.GetTransform().SetPosition({200, 300, 0});
    ExpectNear(rt.AnchoredPosition(), {200, 300});
    ExpectCorners(rt, {190, 290}, {210, 310});

    tween::Move(t.world->Tweens(), rt.GetTransform(), {400, 300, 0}, 1);
    // Two frames of 0.5 add up to the tween's duration of 1, so it stands at its end value.
    t.Frames(2, 0.5f);
    ExpectNear(rt.Position().XY(), {400, 300});
    ExpectNear(rt.AnchoredPosition(), {400, 300});

    // The link works in both directions: setting the anchored position moves the Transform as
    // well.
    rt.SetAnchoredPosition({10, 10});
    ExpectNear(rt.GetTransform().Position().XY(), {10, 10});
}

// Half the diagonal of a 100 x 100 square is about 70.7. Turned by 45 degrees, the square
// therefore reaches 69 but not 72 along x, while (45, 45), about 63.6 from the centre, lies beyond
// the edge, which is now only 50 away in that direction.
TEST_F(RectTransformTest, TurnedRectsHitTestInTheirOwnSpace) {
    RectTransform& rt =
        Ui("Diamond", canvasObject, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    EXPECT_TRUE(rt.Contains({270 + 45, 480 + 45}));
    rt.GetTransform().SetRotationZ(45);
    // The square's corner is now where its edge midpoint was; the old corner is outside.
    EXPECT_FALSE(rt.Contains({270 + 45, 480 + 45}));
    EXPECT_TRUE(rt.Contains({270 + 69, 480}));
    EXPECT_FALSE(rt.Contains({270 + 72, 480}));
}

TEST_F(RectTransformTest, ScreenPointsBecomeLocalPointsOfTheRect) {
    // A rect over the whole screen with its pivot in the middle: the screen's centre is (0, 0).
    const RectTransform& full = Ui("Full", canvasObject, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    GameObject* camObject = t.world->CreateObject("Cam");
    // Placed off the origin, so that a conversion which did use this camera would not give the
    // expected (30, 20).
    camObject->GetTransform().SetPosition({5, 5, -10});
    const Camera* camera = camObject->AddComponent<Camera>();

    struct Case {
        const char* what;
        Vec2 screen;
        const Camera* camera;
        Vec2 local;
    } cases[] = {
        {"centre", {270, 480}, nullptr, {0, 0}},
        {"top-left", {0, 0}, nullptr, {-270, -480}},
        {"an overlay canvas ignores the camera", {300, 500}, camera, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 local;
        EXPECT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(full, c.screen, c.camera, local));
        ExpectNear(local, c.local);
    }

    RectTransform& flat = Ui("Flat", canvasObject, {});
    // With zero scale in x the rect has no inverse mapping from screen to local. The call must
    // then return false and leave the output as it was, hence the marker value (7, 7).
    flat.GetTransform().SetLocalScale({0, 1, 1});
    Vec2 untouched{7, 7};
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(flat, {270, 480}, nullptr, untouched));
    ExpectNear(untouched, {7, 7});
}

// The camera shows 96 pixels to a world unit: 96 pixels right of the centre is world x = 1, which
// is local x = 2 from a pivot at -1. Without a camera the conversion fails on such a canvas.
TEST_F(RectTransformTest, WorldSpaceCanvasesAreSeenThroughTheCamera) {
    canvas->SetRenderMode(RenderMode::WorldSpace);
    GameObject* camObject = t.world->CreateObject("Cam");
    camObject->GetTransform().SetPosition({0, 0, -10});
    const Camera* camera = camObject->AddComponent<Camera>();
    // Two world units wide, centred on the world origin; y is up in the world.
    RectTransform& sign = Ui("Sign", canvasObject, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {2, 1}});
    sign.GetTransform().SetPosition({-1, -0.5f, 0});

    Vec3 c[4];
    sign.GetWorldCorners(c);
    ExpectNear(c[0].XY(), {-1, -0.5f}); // bottom-left is the minimum corner in the world
    ExpectNear(c[2].XY(), {1, 0.5f});

    Vec2 local;
    EXPECT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(sign, {270 + 96, 480}, camera, local));
    ExpectNear(local, {2, 0.5f});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(sign, {270, 480}, nullptr, local));
    // Contains takes no camera argument but follows the same scale: 90 pixels is about 0.94 units,
    // inside the edge at 1, and 100 pixels is about 1.04, outside. Going up the screen, 480 - 40,
    // means a higher y in the world.
    EXPECT_TRUE(sign.Contains({270 + 90, 480 - 40}));
    EXPECT_FALSE(sign.Contains({270 + 100, 480}));
}

TEST_F(RectTransformTest, DataLayoutAppliesWhenCreatedOrFirstAskedAndCopiesStartWhereTheOriginalStands) {
    t.Load("Ui", R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
        "children": [
          {"name": "Badge", "transform": {"position": [1, 2, 3]}, "components": [{"type": "RectTransform",
            "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                       "anchoredPosition": [30, 40], "sizeDelta": [10, 10]}}]},
          {"name": "Hidden", "active": false, "components": [{"type": "RectTransform",
            "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-50, -50]}}]}
        ]}]})");
    GameObject* badge = t.world->ActiveScene().Find("Canvas/Badge");
    ASSERT_NE(badge, nullptr);
    // The anchored position overrides x and y of the position in the data, while z keeps its 3.
    EXPECT_EQ(badge->GetTransform().Position(), Vec3(30, 40, 3));

    const RectTransform& hidden =
        *t.world->ActiveScene().Find("Canvas/Hidden")->GetComponent<RectTransform>();
    // This object is inactive from the start, yet asking for its position gives the laid-out
    // place: 540 - 50 = 490 and 960 - 50 = 910.
    ExpectNear(hidden.Position().XY(), {490, 910});

    // Moved away from the (30, 40) in its data, so the copy shows whether it takes the current
    // place or goes back to the loaded one.
    badge->GetTransform().SetPosition({100, 100, 0});
    GameObject* copy = t.world->Instantiate(*badge, badge->Parent());
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(100, 100, 0));
    EXPECT_TRUE(t.errors.empty());
}

} // namespace
} // namespace engine
