/*
 * Clicks the button that leaves a level for the main menu and checks the report, the scene that
 * follows and the stored profile. The fixture prepares a menu scene and loads the start-up scene
 * before a test opens its level. Each test passes in the button's JSON fields, which makes it
 * possible to leave out the gate that the button needs.
 */
#include "game/UI/Game/Buttons/ToMainMenuButton.h"

#include <gtest/gtest.h>

#include <string>

#include "game/UI/LevelUiWorld.h"

namespace {

using levelui_test::Lines;

class ToMainMenuButtonTest : public ::testing::Test {
  protected:
    // The menu scene has to exist as a file before a click can open it; an empty object list is
    // enough. The delay of 180 keeps the gate cooling, so no ad comes between the click and the
    // menu.
    ToMainMenuButtonTest() {
        ui.w.t.files.Write("scenes/MainMenu.json", R"({"objects": []})");
        ui.w.t.Load("Initialize", levelui_test::StartUpScene(180));
    }
    // The argument is pasted unescaped between the braces of "fields", so it must be a list of
    // JSON pairs or empty; an empty string gives "fields": {}.
    void Open(const std::string& buttonFields) {
        ui.OpenLevel(
            levelui_test::GameScene(R"({"name": "Menu", "components": [{"type": "Image"},
               {"type": "Button"}, {"type": "ToMainMenuButton", "fields": {)" +
                                        buttonFields + "}}]}",
                                    R"({"name": "Ads", "components": [{"type": "InterstitialAd"}]})"),
            2);
    }

    levelui_test::LevelUiWorld ui;
};

TEST_F(ToMainMenuButtonTest, TheMenuButtonReportsTheLevelThenOpensTheMainMenuBehindTheGate) {
    Open(R"("_interstitialAd": "Ads")");
    ui.Click("Canvas/Menu");
    EXPECT_EQ(ui.Reported("LevelProgress"), (Lines{R"({"ToMainMenu":"Level_2"})"}));
    // The report is already there right after the click, while the scene change takes one more
    // frame.
    ui.w.t.Frames(1);
    EXPECT_EQ(ui.w.t.world->ActiveScene().Name(), "MainMenu");
    EXPECT_EQ(ui.storage.User().Stars, 0);
    EXPECT_EQ(ui.storage.User().Health, 5) << "leaving costs neither stars nor a life";
}

TEST_F(ToMainMenuButtonTest, WithoutAGateTheReportIsSentAndTheLevelStays) {
    // The "Ads" object is still in the scene, but the button has no reference to it. The report
    // goes out first, then the unset field raises the error, so the level stays open.
    Open("");
    ui.w.t.errors.clear();
    ui.Click("Canvas/Menu");
    EXPECT_EQ(ui.Reported("LevelProgress"), (Lines{R"({"ToMainMenu":"Level_2"})"}));
    ui.w.t.Frames(1);
    EXPECT_EQ(ui.w.t.world->ActiveScene().Name(), "Game");
    ASSERT_EQ(ui.w.t.errors.size(), 1u);
    EXPECT_NE(ui.w.t.errors[0].find("_interstitialAd"), std::string::npos) << ui.w.t.errors[0];
}

} // namespace
