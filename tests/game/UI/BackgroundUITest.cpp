/*
 * Checks that BackgroundUI puts the live level's background on the Image its _image field points
 * at, and otherwise leaves the scene's picture alone. The tests build a single Background object,
 * open a level through LevelUiWorld and read the sprite path back through Shown. Loading the scene
 * without OpenLevel gives the case with no live level.
 */
#include "game/UI/BackgroundUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "game/UI/LevelUiWorld.h"

namespace {

class BackgroundUITest : public ::testing::Test {
  protected:
    static std::string Scene() {
        return levelui_test::GameScene(R"({"name": "Background", "components": [{"type": "RectTransform"},
              {"type": "Image", "fields": {"sprite": "sprites/Scene.svg", "raycastTarget": false}},
              {"type": "BackgroundUI", "fields": {"_image": "Canvas/Background"}}]})");
    }
    // An image without a sprite gives an empty string, so a lost picture fails the comparison
    // instead of dereferencing null.
    std::string Shown() {
        const auto& sprite = ui.Get<engine::Image>("Canvas/Background")->GetSprite();
        return sprite ? sprite->AssetPath() : "";
    }

    levelui_test::LevelUiWorld ui;
};

TEST_F(BackgroundUITest, TheImageShowsTheLiveLevelsBackground) {
    ui.WriteLevel(1, "sprites/Room.svg");
    ui.MarkWritten(1);
    ui.OpenLevel(Scene(), 1);
    EXPECT_EQ(Shown(), "sprites/Room.svg");
}

TEST_F(BackgroundUITest, ALevelWithoutABackgroundKeepsTheScenesPicture) {
    ui.OpenLevel(Scene(), 2);
    EXPECT_EQ(Shown(), "sprites/Scene.svg");
    EXPECT_TRUE(ui.w.t.errors.empty());
}

TEST_F(BackgroundUITest, WithoutALiveLevelTheFirstFrameFailsAndThePictureStays) {
    ui.w.t.Load("Game", Scene());
    ui.w.t.Frames(1);
    EXPECT_EQ(Shown(), "sprites/Scene.svg");
    bool named = false;
    // Both texts must stand in the same line, so a MissingObjectError that names another component
    // doesn't count.
    for (const auto& line : ui.w.t.errors)
        named = named || (line.find("BackgroundUI") != std::string::npos &&
                          line.find("MissingObjectError") != std::string::npos);
    EXPECT_TRUE(named);
}

TEST_F(BackgroundUITest, SetImagePutsTheGivenSpriteOnTheImage) {
    ui.OpenLevel(Scene(), 2);
    ui.Get<game::BackgroundUI>("Canvas/Background")
        ->SetImage(ui.w.t.assets.Load<engine::Sprite>("sprites/One.svg"));
    EXPECT_EQ(Shown(), "sprites/One.svg");
}

} // namespace
