/*
 * Checks HelpSetButton together with HelpSkillButton and the real purchase screen. A click first
 * selects the booster's model on the purchase screen, then either uses an owned booster or opens
 * that screen for one that isn't owned. Buying there updates the profile, gold and badge and
 * returns to the main screen. The tests follow this through the stored user, the screens' alpha,
 * the badge sprites and the timer events noted from the bus.
 */
#include "game/UI/Game/Buttons/HelpSetButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Game/HelpBueViewState.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using game::HelpType;
using levelui_test::Lines;

// One booster button as the level wires it: the selection first, then the booster button, on
// one UI button.
std::string BoosterButton(const char* name) {
    // The name is used as the object's name, as the booster type and as the skill's path under
    // Skills. It must therefore match a HelpType name and an object there. The path leads to the
    // button's own Badge child.
    const std::string path = std::string("Canvas/Boosters/") + name;
    return std::string(R"({"name": ")") + name +
           R"(", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button"},
        {"type": "HelpSetButton", "fields": {"_type": ")" +
           name + R"(", "_helpBueView": "Canvas/Purchase"}},
        {"type": "HelpSkillButton", "fields": {"_type": ")" +
           name + R"(", "_state": "Canvas/Purchase",
           "_hasIcon": ")" +
           path + R"(/Badge", "_iconOne": "sprites/One.svg", "_iconPlus": "sprites/Plus.svg",
           "_helpSkill": "Skills/)" +
           name + R"("}}],
      "children": [{"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

// The level with its main screen, the real purchase screen over a two-booster catalogue, and
// the Magnet and Freeze buttons.
class HelpSetButtonTest : public ::testing::Test {
  protected:
    HelpSetButtonTest() {
        // The purchase screen's type has to be known before the level scene that names it is
        // loaded.
        engine::ComponentRegistry::Register<game::HelpBueViewState, engine::CanvasGroup>("HelpBueViewState");
        // The language decides which catalogue text is shown: with English, Freeze gets \"Freeze
        // EN\" from DescriptionEN instead of \"RU\".
        engine::LocalizationSettings::SetCurrentLanguage("English");
        std::string models;
        for (const std::string name : {"Magnet", "Freeze"}) {
            ui.w.t.files.Write("sprites/boosters/" + name + ".svg",
                               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
            // The comma goes before an entry once the list has content, so two boosters give two
            // entries with one comma between them and none at the end.
            models += std::string(models.empty() ? "" : ",") + R"({"Type": ")" + name + R"(", "Name": ")" +
                      name + R"(", "DescriptionRU": "RU", "DescriptionEN": ")" + name +
                      R"( EN", "Icon": "sprites/boosters/)" + name + R"(.svg", "Price": 200})";
        }
        // The catalogue must be written before the level opens, because the purchase screen's
        // _helpsFactory field names it.
        ui.w.t.files.Write("data/HelpsFactory.json",
                           R"({"type": "HelpsFactory", "fields": {"_helpModels": [)" + models + "]}}");
        ui.w.t.Load("Initialize", levelui_test::StartUpScene(180));
        // Magnet is owned and Freeze is not, which gives one booster for each path of a click. The
        // gold of 500 covers one purchase at 200 and leaves 300.
        ui.storage.SetUser(levelui_test::LevelUiWorld::Profile({HelpType::Magnet}));
        ui.storage.SetGold(500);
        ui.OpenLevel(
            levelui_test::GameScene(levelui_test::LevelScreens() + R"(,
            {"name": "Purchase", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
               {"type": "HelpBueViewState", "fields": {"_helpsFactory": "data/HelpsFactory.json",
                 "_localization": "Language", "_mainState": "Canvas/MainScreen", "_icon": "Canvas/Purchase/Icon",
                 "_description": "Canvas/Purchase/Description", "_bueButton": "Canvas/Purchase/Buy",
                 "_rewardButton": "Canvas/Purchase/Watch"}}],
             "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                          {"name": "Description", "components": [{"type": "Text"}]},
                          {"name": "Buy", "components": [{"type": "Image"}, {"type": "Button"}]},
                          {"name": "Watch", "components": [{"type": "Image"}, {"type": "Button"}]}]},
            {"name": "Boosters", "components": [{"type": "RectTransform"}, {"type": "HelpConteinerButtons"}],
             "children": [)" + BoosterButton("Magnet") +
                                        "," + BoosterButton("Freeze") + "]}",
                                    R"({"name": "Language", "components": [{"type": "Localization"}]},
            {"name": "Skills", "children": [
               {"name": "Magnet", "components": [{"type": "LevelUiWorld.SpendingSkill", "fields": {"Type": "Magnet"}}]},
               {"name": "Freeze", "components": [{"type": "LevelUiWorld.SpendingSkill", "fields": {"Type": "Freeze"}}]}]})"));
        // Drops what was noted while the scenes loaded, so the tests see the events of their own
        // clicks.
        notes.Take();
    }
    game::HelpBueViewState* Screen() { return ui.Get<game::HelpBueViewState>("Canvas/Purchase"); }
    bool Shown(const char* name) {
        // Shown means an alpha of exactly 1; a partly faded screen counts as hidden.
        return ui.Get<engine::CanvasGroup>(std::string("Canvas/") + name)->Alpha() == 1;
    }
    std::string Badge(const char* name) {
        // A badge without a sprite gives an empty string, which matches neither of the two icons.
        const auto& sprite =
            ui.Get<engine::Image>(std::string("Canvas/Boosters/") + name + "/Badge")->GetSprite();
        return sprite ? sprite->AssetPath() : "";
    }

    levelui_test::BusNotes notes;
    levelui_test::LevelUiWorld ui;
};

TEST_F(HelpSetButtonTest, ABoosterNotOwnedOpensThePurchaseScreenOnItsOwnBooster) {
    ui.Click("Canvas/Boosters/Freeze");
    // Stops the test here if nothing was selected, as the next line dereferences the model.
    ASSERT_NE(Screen()->CurrentModel(), nullptr);
    EXPECT_EQ(Screen()->CurrentModel()->Type, HelpType::Freeze);
    EXPECT_EQ(ui.Get<engine::Text>("Canvas/Purchase/Description")->GetText(), "Freeze EN");
    EXPECT_TRUE(Shown("Purchase"));
    EXPECT_FALSE(Shown("MainScreen"));
    EXPECT_EQ(notes.Take(), (Lines{"OnStopTimer"})) << "the countdown is held while the player shops";
}

TEST_F(HelpSetButtonTest, BuyingOnThePurchaseScreenTurnsTheBadgeToOwnedAndReturnsToPlay) {
    ui.Click("Canvas/Boosters/Freeze");
    // Removes the OnStopTimer raised by opening the purchase screen, so that OnStartTimer alone is
    // left to explain after buying.
    notes.Take();
    ui.Click("Canvas/Purchase/Buy");
    EXPECT_TRUE(ui.storage.HasHelp(HelpType::Freeze));
    EXPECT_EQ(ui.storage.User().Gold, 300);
    EXPECT_EQ(Badge("Freeze"), "sprites/One.svg") << "without a click on the booster button";
    EXPECT_TRUE(Shown("MainScreen"));
    EXPECT_EQ(notes.Take(), (Lines{"OnStartTimer"}));

    // The same button now takes the other path: Freeze is owned, so it is used and spent, the
    // badge goes back to plus and the main screen stays.
    ui.Click("Canvas/Boosters/Freeze");
    EXPECT_EQ(ui.Get<levelui_test::SpendingSkill>("Skills/Freeze")->uses, 1) << "now the booster is used";
    EXPECT_EQ(Badge("Freeze"), "sprites/Plus.svg");
    EXPECT_TRUE(Shown("MainScreen"));
}

TEST_F(HelpSetButtonTest, AnOwnedBoosterIsUsedAndOnlyItsSelectionChangesOnTheHiddenScreen) {
    ui.Click("Canvas/Boosters/Magnet");
    EXPECT_EQ(ui.Get<levelui_test::SpendingSkill>("Skills/Magnet")->uses, 1);
    // The selection happens even when the booster is owned and nothing is bought. The purchase
    // screen now holds the Magnet model but stays hidden, and no timer event is raised.
    EXPECT_EQ(Screen()->CurrentModel()->Type, HelpType::Magnet);
    EXPECT_FALSE(Shown("Purchase"));
    EXPECT_TRUE(notes.Take().empty());
}

} // namespace
