/*
 * Checks ScreenPoint::Of, which turns a game object into a screen position or nullopt. World
 * objects are projected through the main camera, so they have no position until AddCamera has run.
 * UI objects use the centre of their rect, and the canvas's render mode decides whether a camera
 * is needed.
 */
#include "engine/ui/ScreenPoint.h"

#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class ScreenPointTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterEngineComponents(); }
    void AddCamera() {
        GameObject* eye = world.CreateObject("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>();
    }

    World world;
};

TEST_F(ScreenPointTest, WorldObjectsShowAtTheirColliderCentreOrTheirPositionThroughTheMainCamera) {
    GameObject* item = world.CreateObject("Item");
    item->GetTransform().SetPosition({1, 1, 0});
    EXPECT_EQ(ScreenPoint::Of(*item), std::nullopt);

    AddCamera();
    EXPECT_EQ(ScreenPoint::Of(*item), (Vec2{366, 384}));
    item->AddComponent<BoxCollider2D>()->SetOffset({1, -1});
    // The centre moves from (1, 1) to (2, 0). One unit right adds 96 pixels to x and one unit down
    // adds 96 to y, since screen y grows downwards.
    EXPECT_EQ(ScreenPoint::Of(*item), (Vec2{462, 480}));
}

TEST_F(ScreenPointTest, UiObjectsShowAtTheCentreOfTheirRect) {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* button = world.CreateObject("Button", canvas);
    RectTransform* rt = button->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 40});
    // With anchors and pivot at (0, 0) the rect starts at this offset, so its centre is 20 + 100 /
    // 2 = 70 and 30 + 40 / 2 = 50.
    rt->SetAnchoredPosition({20, 30});
    // An overlay canvas needs no camera.
    EXPECT_EQ(ScreenPoint::Of(*button), (Vec2{70, 50}));

    // In world space the canvas depends on a camera, and this test has made none.
    canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    EXPECT_EQ(ScreenPoint::Of(*button), std::nullopt);
}

} // namespace
} // namespace engine
