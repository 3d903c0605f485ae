/*
 * Loads the HUD layout into a working level scene and checks its structure, its geometry and the
 * effect of its buttons. The fixture copies the shipped assets to a scratch folder, merges the
 * layout with the services from GameScene, loads the start-up scene and then opens level 1. The
 * tests collect objects by component type to check whole groups at once, and click single buttons
 * to follow their effect through to screens and camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/graphics/Camera.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Game/Buttons/HelpConteinerButtons.h"
#include "game/UI/Game/Buttons/HelpSetButton.h"
#include "game/UI/Game/Buttons/HelpSkillButton.h"
#include "game/UI/Game/HelpBueViewState.h"
#include "game/UI/LevelUiWorld.h"
#include "game/UI/SoundEffectButton.h"

// The level's HUD, pause menu and booster row as tools/scenes/fragments/hud.json lays them out for the level
// scene: loaded with the shipped pictures and texts beside a purchase screen and stand-in
// boosters (the scene's sound service has no catalogue, so clicks here log its error).
namespace {

namespace fs = std::filesystem;
using levelui_test::Lines;

// Sizes are in canvas pixels, the unit BoxOf returns.
constexpr float ScreenWidth = 540;
constexpr float ScreenHeight = 960;
constexpr float BannerHeight = 80;
constexpr float HudHeight = 130;

// Reads the layout from the source tree, next to the assets folder. A missing or malformed file
// makes parse throw, so the fixture fails before any test body runs.
nlohmann::json HudObjects() {
    std::ifstream in(fs::path(buildsettings::AssetsDir) / ".." / "tools" / "scenes" / "fragments" /
                     "hud.json");
    return nlohmann::json::parse(in).at("objects");
}

// The booster purchase screen the booster buttons open, as the ads side lays it out.
nlohmann::json PurchaseScreen() {
    // The references are full paths from the scene root, so they resolve only if this object is
    // added directly under Canvas with its name unchanged.
    return nlohmann::json::parse(R"({"name": "PurchaseScreen", "components": [{"type": "RectTransform"},
        {"type": "CanvasGroup"}, {"type": "HelpBueViewState", "fields": {"_helpsFactory": "data/HelpsFactory.json",
          "_localization": "Language", "_mainState": "Canvas/MainScreen", "_icon": "Canvas/PurchaseScreen/Icon",
          "_description": "Canvas/PurchaseScreen/Description", "_bueButton": "Canvas/PurchaseScreen/Buy",
          "_rewardButton": "Canvas/PurchaseScreen/Watch"}}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Description", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                   {"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                   {"name": "Watch", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
}

class LevelHudTest : public ::testing::Test {
  protected:
    LevelHudTest() {
        engine::LocalizationSettings::SetCurrentLanguage("English");
        const fs::path shipped(buildsettings::AssetsDir);
        const fs::path scratch(ui.w.t.files.Dir());
        // The copies give no overwrite option, so std::filesystem throws if a shipped file has the
        // name of one already in the scratch folder. LevelUiWorld writes a few small pictures
        // under sprites/ before this runs.
        fs::copy(shipped / "sprites", scratch / "sprites", fs::copy_options::recursive);
        fs::copy(shipped / "texts", scratch / "texts", fs::copy_options::recursive);
        // copy_file does not create missing folders, so data/ has to exist first; the call does no
        // harm if it already does.
        fs::create_directories(scratch / "data");
        fs::copy_file(shipped / "data" / "HelpsFactory.json", scratch / "data" / "HelpsFactory.json");

        nlohmann::json objects = HudObjects();
        // Only the object named Canvas gets the purchase screen. If it had no children yet,
        // operator[] would add a null entry that push_back turns into an array.
        for (auto& object : objects)
            if (object.at("name") == "Canvas")
                object["children"].push_back(PurchaseScreen());
        std::string extra = R"({"name": "Ads", "components": [{"type": "InterstitialAd"}]},
            {"name": "Language", "components": [{"type": "Localization"}]},
            {"name": "Helps", "children": [)";
        // A comma goes before each entry except Magnet, the first. The comparison uses std::string
        // because comparing two char pointers would compare addresses, not text.
        for (const char* kind : {"Magnet", "Freeze", "Compass", "Backlight"})
            extra += std::string(kind == std::string("Magnet") ? "" : ",") + R"({"name": ")" + kind +
                     R"(", "components": [{"type": "LevelUiWorld.SpendingSkill", "fields": {"Type": ")" +
                     kind + R"("}}]})";
        extra += "]}";
        // GameScene supplies the camera, installer, state machine and services. Its own Canvas is
        // left empty here and skipped in the loop below, because the layout brings the Canvas used
        // by the tests.
        nlohmann::json scene = nlohmann::json::parse(levelui_test::GameScene("", extra));
        for (auto& object : scene["objects"])
            if (object.at("name") != "Canvas")
                objects.push_back(object);
        // The start-up scene goes first, so that its reporter and interstitial timer are there
        // when the level opens.
        ui.w.t.Load("Initialize", levelui_test::StartUpScene(180));
        ui.OpenLevel(nlohmann::json{{"objects", objects}}.dump());
    }

    // Every object under `root` (itself included) carrying a T.
    template <class T>
    static void Collect(engine::GameObject& root, std::vector<engine::GameObject*>& found) {
        // Depth first, with a parent before its children and siblings in scene order.
        if (root.GetComponent<T>())
            found.push_back(&root);
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            Collect<T>(*root.Child(i), found);
    }
    template <class T> std::vector<engine::GameObject*> All(const std::string& path) {
        std::vector<engine::GameObject*> found;
        Collect<T>(*ui.Find(path), found);
        return found;
    }
    // The rect as drawn, in canvas pixels (y down): left, top, right, bottom.
    struct Box {
        float left, top, right, bottom;
    };
    // The object must have a RectTransform. Starting from the first corner and widening over all
    // four makes the result independent of corner order, and gives the enclosing box if the rect
    // is rotated.
    static Box BoxOf(const engine::GameObject& object) {
        engine::Vec3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const auto& c : corners) {
            b.left = std::min(b.left, c.x);
            b.right = std::max(b.right, c.x);
            b.top = std::min(b.top, c.y);
            b.bottom = std::max(b.bottom, c.y);
        }
        return b;
    }

    levelui_test::LevelUiWorld ui;
};

TEST_F(LevelHudTest, TheTreeLoadsAndEveryFirstFrameSucceeds) {
    // Comparing with an empty list, instead of testing for emptiness, prints the unexpected errors
    // on failure.
    EXPECT_EQ(ui.w.t.errors, Lines{});
    // WriteLevel gives the level 120 s, and the label must still read 02:00 after the one frame
    // OpenLevel runs.
    EXPECT_EQ(ui.Get<engine::Text>("Canvas/MainScreen/Hud/Status/Timer/Text")->GetText(), "02:00");
    EXPECT_FALSE(ui.Get<engine::Image>("Canvas/MainScreen/Hud/Status/Timer/Freeze")->Enabled());
    EXPECT_FLOAT_EQ(ui.Get<engine::CanvasGroup>("Canvas/PauseMenu")->Alpha(), 0);
}

TEST_F(LevelHudTest, EveryButtonSoundsAndSitsOnScreenAboveTheBanner) {
    // The purchase screen is a sibling of MainScreen, so its Buy and Watch buttons are not in this
    // count.
    const auto buttons = All<engine::Button>("Canvas/MainScreen");
    const auto pause = All<engine::Button>("Canvas/PauseMenu");
    ASSERT_EQ(buttons.size(), 6u) << "pause, loupe and four boosters";
    ASSERT_EQ(pause.size(), 3u) << "resume, restart and menu";
    for (auto* button : buttons) {
        SCOPED_TRACE(button->Path());
        EXPECT_NE(button->GetComponent<game::SoundEffectButton>(), nullptr);
        const Box b = BoxOf(*button);
        EXPECT_GE(b.left, 0);
        EXPECT_LE(b.right, ScreenWidth);
        EXPECT_GE(b.top, 0);
        // The lower limit is 960 - 80 = 880.
        EXPECT_LE(b.bottom, ScreenHeight - BannerHeight);
    }
    for (auto* button : pause)
        EXPECT_NE(button->GetComponent<game::SoundEffectButton>(), nullptr) << button->Path();
}

TEST_F(LevelHudTest, TheHudStaysInTheTopStripAndThePlayAreaHasNoTapCatchingImage) {
    for (auto* object : All<engine::RectTransform>("Canvas/MainScreen/Hud")) {
        SCOPED_TRACE(object->Path());
        // Each rect under the HUD is checked, the HUD's own included, so a child that hangs out of
        // its parent is caught too.
        EXPECT_LE(BoxOf(*object).bottom, HudHeight);
    }
    for (auto* object : All<engine::Image>("Canvas/MainScreen")) {
        const auto* image = object->GetComponent<engine::Image>();
        // An image that is no raycast target lets taps through, so it may be of any size.
        if (!image->RaycastTarget())
            continue;
        const Box b = BoxOf(*object);
        // The limit is 5% of 540 x 960, or 25920 square pixels: a 160 x 160 image (25600) passes
        // and a 170 x 170 one (28900) fails.
        EXPECT_LT((b.right - b.left) * (b.bottom - b.top), 0.05f * ScreenWidth * ScreenHeight)
            << object->Path() << " would take the taps meant for the room";
    }
}

TEST_F(LevelHudTest, TheBoosterRowRunsMagnetFreezeCompassBacklightEachSelectingItsOwnBooster) {
    engine::GameObject* row = ui.Find("Canvas/MainScreen/Boosters");
    ASSERT_NE(row->GetComponent<game::HelpConteinerButtons>(), nullptr);
    const Lines expected{"Magnet", "Freeze", "Compass", "Backlight"};
    // The exact count also rules out a fifth child, which the loop would not visit.
    ASSERT_EQ(row->ChildCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        engine::GameObject* child = row->Child(i);
        SCOPED_TRACE(child->Path());
        EXPECT_EQ(child->Name(), expected[i]);
        EXPECT_NE(child->GetComponent<game::HelpSetButton>(), nullptr);
        EXPECT_NE(child->GetComponent<game::HelpSkillButton>(), nullptr);
    }
    // The fixture's profile owns no boosters, so the tap leads to the purchase screen. Compass is
    // third in the row, so a screen that just showed the first booster would fail.
    ui.Click("Canvas/MainScreen/Boosters/Compass");
    const auto* screen = ui.Get<game::HelpBueViewState>("Canvas/PurchaseScreen");
    ASSERT_NE(screen->CurrentModel(), nullptr);
    EXPECT_EQ(screen->CurrentModel()->Type, game::HelpType::Compass);
    EXPECT_FLOAT_EQ(ui.Get<engine::CanvasGroup>("Canvas/PurchaseScreen")->Alpha(), 1);
}

TEST_F(LevelHudTest, PauseAndResumeAndTheLoupeWorkFromTheirButtons) {
    ui.Click("Canvas/MainScreen/Hud/Pause");
    // Read without running a frame, so the menu must be opaque by the time the click returns.
    EXPECT_FLOAT_EQ(ui.Get<engine::CanvasGroup>("Canvas/PauseMenu")->Alpha(), 1);
    ui.Click("Canvas/PauseMenu/Panel/Resume");
    EXPECT_FLOAT_EQ(ui.Get<engine::CanvasGroup>("Canvas/MainScreen")->Alpha(), 1);
    ui.Click("Canvas/MainScreen/Loupe");
    // Twenty frames of 0.05 s give the zoom one second to finish; the camera starts at size 13 and
    // must end at 11.
    ui.w.t.Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(ui.Get<engine::Camera>("Main Camera")->OrthographicSize(), 11);
}

} // namespace
