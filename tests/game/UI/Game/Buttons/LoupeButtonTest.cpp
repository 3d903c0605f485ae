/*
 * Drives a loupe button in a scene built from JSON, clicks it, and steps game time to watch the
 * main camera's orthographic size move between two values. The fixture opens a default level in
 * its constructor, and tests that need other fields or another camera open their own level over
 * it. A click changes the icon and the active flag at once, while the size follows over the next
 * frames. The time scale is process-wide state, so the fixture restores it on teardown.
 */
#include "game/UI/Game/Buttons/LoupeButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "game/UI/LevelUiWorld.h"

namespace {

class LoupeButtonTest : public ::testing::Test {
  protected:
    // Only the icon and its two sprites are set, so the sizes 11 and 13 and the 0.2 s duration
    // seen in the tests are the component's own defaults. The Image starts with a sprite that is
    // neither of the two, which makes an untouched picture recognisable.
    LoupeButtonTest() {
        ui.OpenLevel(levelui_test::GameScene(R"({"name": "Loupe", "components": [{"type": "RectTransform"},
            {"type": "Image", "fields": {"sprite": "sprites/Scene.svg"}},
            {"type": "Button"}, {"type": "LoupeButton", "fields": {"_icon": "Canvas/Loupe", "_onIcon": "sprites/ZoomIn.svg",
                                               "_offIcon": "sprites/ZoomOut.svg"}}]})"));
    }
    // One test sets the static scale to 0. Restoring it here keeps that value from freezing
    // whichever test runs next in the same process.
    ~LoupeButtonTest() override { engine::Time::SetTimeScale(1); }

    // Finds the camera by object name, so it works only in scenes that have a "Main Camera"; the
    // late-camera test looks its camera up itself.
    float Size() { return ui.Get<engine::Camera>("Main Camera")->OrthographicSize(); }
    std::string Picture() { return ui.Get<engine::Image>("Canvas/Loupe")->GetSprite()->AssetPath(); }
    void Click() { ui.Click("Canvas/Loupe"); }
    // Steps of 0.05 s.
    void Frames(int n) { ui.w.t.Frames(n, 0.05f); }

    levelui_test::LevelUiWorld ui;
};

// Loading the button must not push its own size or sprite into the scene. Both change only in
// answer to a click.
TEST_F(LoupeButtonTest, BeforeAnyClickTheScenesCameraSizeAndPictureStand) {
    EXPECT_FLOAT_EQ(Size(), 13);
    EXPECT_EQ(Picture(), "sprites/Scene.svg");
    EXPECT_FALSE(ui.Get<game::LoupeButton>("Canvas/Loupe")->IsActive());
}

TEST_F(LoupeButtonTest, TheFirstClickZoomsInTo11AndTheSecondOutTo13EachOverAFifthOfASecond) {
    Click();
    // The icon shows what the next click will do: once zoomed in it takes _offIcon, the zoom-out
    // picture. No frame has run yet, so the swap happens inside the click.
    EXPECT_EQ(Picture(), "sprites/ZoomOut.svg");
    EXPECT_TRUE(ui.Get<game::LoupeButton>("Canvas/Loupe")->IsActive());
    // Two steps make 0.1 s, half of the zoom. The size is only required to lie strictly between 11
    // and 13, so the test does not fix the shape of the curve; two more steps complete the 0.2 s.
    Frames(2);
    EXPECT_GT(Size(), 11);
    EXPECT_LT(Size(), 13);
    Frames(2);
    EXPECT_FLOAT_EQ(Size(), 11);

    Click();
    EXPECT_EQ(Picture(), "sprites/ZoomIn.svg");
    EXPECT_FALSE(ui.Get<game::LoupeButton>("Canvas/Loupe")->IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(Size(), 13);
}

TEST_F(LoupeButtonTest, AClickDuringAZoomStartsTheOtherZoomAtOnce) {
    Click();
    Frames(2);
    Click();
    EXPECT_EQ(Picture(), "sprites/ZoomIn.svg");
    // Ten steps make 0.5 s, longer than either zoom takes, so the size read here is the settled
    // one.
    Frames(10);
    EXPECT_FLOAT_EQ(Size(), 13) << "the later zoom has the last word";
}

TEST_F(LoupeButtonTest, TheZoomRunsOnScaledTimeSoAPausedGameHoldsIt) {
    engine::Time::SetTimeScale(0);
    Click();
    // Twenty steps would make a full second, five times the zoom's length, yet at scale 0 the size
    // stays at 13. The click itself is still accepted, and the zoom then finishes in its usual
    // four steps once the scale is back at 1.
    Frames(20);
    EXPECT_FLOAT_EQ(Size(), 13);
    engine::Time::SetTimeScale(1);
    Frames(4);
    EXPECT_FLOAT_EQ(Size(), 11);
}

TEST_F(LoupeButtonTest, TheSceneMayChooseTheSizesAndTheDuration) {
    ui.OpenLevel(levelui_test::GameScene(R"({"name": "Loupe", "components": [{"type": "Image"},
        {"type": "Button"}, {"type": "LoupeButton", "fields": {"_icon": "Canvas/Loupe", "_plusSize": 8, "_minusSize": 9.6,
                                           "_durationCamera": 1}}]})"),
                 2);
    Click();
    // With _durationCamera at 1 the zoom needs 20 steps of 0.05 s, so after 10 it must still be
    // above its target of 8.
    Frames(10);
    EXPECT_GT(Size(), 8) << "a second's zoom is not over after half a second";
    Frames(10);
    EXPECT_FLOAT_EQ(Size(), 8);
    Click();
    Frames(20);
    // Zooming out ends at _minusSize, not at the size the camera had before the first click.
    EXPECT_FLOAT_EQ(Size(), 9.6f);
}

TEST_F(LoupeButtonTest, ACameraCreatedAfterTheButtonIsFoundAtTheFirstClick) {
    // The last argument, false, leaves out the usual main camera. The only one is "Late Camera",
    // placed after the button, so a lookup made while the button is being created could miss it.
    ui.OpenLevel(
        levelui_test::GameScene(R"({"name": "Loupe", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "LoupeButton", "fields": {"_icon": "Canvas/Loupe"}}]})",
                                R"({"name": "Late Camera", "components": [{"type": "Camera",
                                              "fields": {"orthographicSize": 13, "mainCamera": true}}]})",
                                false),
        2);
    Click();
    Frames(4);
    EXPECT_FLOAT_EQ(ui.Get<engine::Camera>("Late Camera")->OrthographicSize(), 11);
    EXPECT_TRUE(ui.w.t.errors.empty());
}

TEST_F(LoupeButtonTest, WithoutAMainCameraAClickFailsWithAMissingObjectError) {
    ui.OpenLevel(levelui_test::GameScene(R"({"name": "Loupe", "components": [{"type": "Image"},
        {"type": "Button"}, {"type": "LoupeButton", "fields": {"_icon": "Canvas/Loupe", "_offIcon": "sprites/ZoomOut.svg"}}]})",
                                         "", false),
                 2);
    // Drops anything recorded while loading, so that the single error counted below belongs to the
    // click.
    ui.w.t.errors.clear();
    Click();
    // An ASSERT, because the next lines read element 0 and must not run on an empty list.
    ASSERT_EQ(ui.w.t.errors.size(), 1u);
    EXPECT_NE(ui.w.t.errors[0].find("MissingObjectError"), std::string::npos) << ui.w.t.errors[0];
    EXPECT_NE(ui.w.t.errors[0].find("no main camera"), std::string::npos) << ui.w.t.errors[0];
    EXPECT_EQ(Picture(), "sprites/ZoomOut.svg") << "the picture changes before the zoom is attempted";
}

} // namespace
