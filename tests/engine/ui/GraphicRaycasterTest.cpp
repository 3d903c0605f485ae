/*
 * Casts points at overlapping UI objects and checks which ones are hit and in what order. The
 * fixture builds canvases and images, and Hits turns the raycast result into names, so one
 * comparison covers both membership and order. The tests then switch off targets, components,
 * objects, groups and canvases to see what drops out of the list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Every image covers the screen's centre unless a test moves it.
class GraphicRaycasterTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterEngineComponents(); }

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* object = world.CreateObject(name);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        object->AddComponent<RectTransform>();
        return object;
    }
    // No position or size is set, so the images lie on top of each other and only the tree and the
    // canvas order can decide the result.
    GameObject* MakeImage(const char* name, GameObject* parent) {
        GameObject* object = world.CreateObject(name, parent);
        object->AddComponent<Image>();
        return object;
    }

    std::vector<std::string> Hits(Vec2 point = {270, 480}) {
        std::vector<GameObject*> found;
        GraphicRaycaster::Raycast(world, point, found);
        std::vector<std::string> names;
        for (GameObject* o : found)
            names.push_back(o->Name());
        return names;
    }

    World world;
};

using Names = std::vector<std::string>;

// Later siblings come before earlier ones and a child before its parent, which gives Sibling,
// Child, Panel. Popup leads because its canvas has order 5 against 0.
TEST_F(GraphicRaycasterTest, HitsComeTopMostFirstAcrossTheTreeAndCanvasOrder) {
    GameObject* back = MakeCanvas("Back", 0);
    GameObject* front = MakeCanvas("Front", 5);
    GameObject* panel = MakeImage("Panel", back);
    MakeImage("Child", panel);
    MakeImage("Sibling", back);
    MakeImage("Popup", front);
    // The front canvas comes first in the scene but has the higher order.
    EXPECT_EQ(Hits(), (Names{"Popup", "Sibling", "Child", "Panel"}));
    EXPECT_EQ(Hits({5, 5}), Names{});
}

TEST_F(GraphicRaycasterTest, OnlyActiveEnabledRaycastTargetsUnderBlockingGroupsAreHit) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* off = MakeImage("Off", canvas);
    off->GetComponent<Image>()->SetRaycastTarget(false);
    MakeImage("Disabled", canvas)->GetComponent<Image>()->SetEnabled(false);
    MakeImage("Inactive", canvas)->SetActive(false);
    // Glass has no image and so is no target itself; its group is there to take UnderGlass out of
    // the list.
    GameObject* glass = world.CreateObject("Glass", canvas);
    glass->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    MakeImage("UnderGlass", glass);
    GameObject* label = world.CreateObject("Label", canvas);
    label->AddComponent<Text>();
    GameObject* button = MakeImage("Button", canvas);
    MakeImage("Icon", button);
    // A text is not a target unless it says so.
    EXPECT_EQ(Hits(), (Names{"Icon", "Button"}));

    label->GetComponent<Text>()->SetRaycastTarget(true);
    // Off, Disabled and Inactive keep their settings and stay out, while a disabled group no
    // longer holds back what is under it.
    glass->GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_EQ(Hits(), (Names{"Icon", "Button", "Label", "UnderGlass"}));
}

TEST_F(GraphicRaycasterTest, DisabledAndInactiveCanvasesAreNotHit) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeImage("Image", canvas);
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Hits(), Names{});
    // Enabled again first, so that the second empty result can come only from the inactive object.
    canvas->GetComponent<Canvas>()->SetEnabled(true);
    canvas->SetActive(false);
    EXPECT_EQ(Hits(), Names{});
}

} // namespace
} // namespace engine
