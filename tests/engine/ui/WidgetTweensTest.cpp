/*
 * Runs tweens against real components in a stepped world and checks the values they leave behind.
 * A tween is handed to the world's TweenRunner and advances only when Frames steps the world. The
 * cases cover tweens run past their end, tweens killed midway, and a tween built from a getter and
 * a setter.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The widgets as the tweens of the game drive them: fades, colour changes, zooms.
class WidgetTweensTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterEngineComponents(); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            world.Step(dt);
    }

    World world;
};

TEST_F(WidgetTweensTest, FadesAndColourTweensDriveRenderersImagesTextsAndGroups) {
    GameObject* object = world.CreateObject("Widget");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    auto* image = object->AddComponent<Image>();
    auto* text = object->AddComponent<Text>();
    auto* group = object->AddComponent<CanvasGroup>();
    TweenRunner& tweens = world.Tweens();
    // Four tweens run at once on components of one object, so each has to keep to its own
    // component.
    tween::ColorTo(tweens, *sprite, {1, 0, 0, 0.5f}, 1);
    tween::Fade(tweens, *image, 0.03f, 1);
    tween::Fade(tweens, *text, 0, 1);
    tween::FadeAlpha(tweens, *group, 0, 1);
    // 1.5 seconds in steps of 0.5 overruns the duration of 1, so the values must stop on their
    // targets and not shoot past.
    Frames(3, 0.5f);
    EXPECT_EQ(sprite->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(image->GetColor().a, 0.03f, 1e-6f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(WidgetTweensTest, KillingTheTweensOfAWidgetStopsThemWhereTheyAre) {
    auto* image = world.CreateObject("Icon")->AddComponent<Image>();
    tween::Fade(world.Tweens(), *image, 0, 1);
    Frames(1, 0.5f);
    const float halfway = image->GetColor().a;
    EXPECT_GT(halfway, 0);
    // The kill is by widget and returns how many tweens it ended, here the single fade.
    EXPECT_EQ(world.Tweens().KillTweensOf(*image), 1);
    // Another full second would have taken the alpha to 0 had the fade still been running.
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().a, halfway);
}

TEST_F(WidgetTweensTest, TheCameraZoomsByTweeningItsOrthographicSize) {
    auto* camera = world.CreateObject("Cam")->AddComponent<Camera>();
    // The lambdas hold a plain pointer, so the camera has to live as long as the tween. The tween
    // runs from the size read by the getter to 11.
    world.Tweens().To([camera] { return camera->OrthographicSize(); },
                      [camera](float size) { camera->SetOrthographicSize(size); }, 11.0f, 0.2f, camera);
    Frames(2, 0.2f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 11);
}

} // namespace
} // namespace engine
