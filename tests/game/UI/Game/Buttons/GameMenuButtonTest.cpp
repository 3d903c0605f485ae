/*
 * Checks three buttons placed beside the level's screens: two raise a timer event on the event
 * bus, and one merely carries a number. The fixture opens the level and drops the notes made
 * meanwhile, after which a click's effect is read from BusNotes and from the main screen's alpha.
 */
#include "game/UI/Game/Buttons/GameMenuButton.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/UI/Game/Buttons/AddTimeButton.h"
#include "game/UI/Game/Buttons/CloseGameMenuButton.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using levelui_test::Lines;

// The leftover countdown buttons and the number button, on the main screen.
class LeftoverButtonsTest : public ::testing::Test {
  protected:
    LeftoverButtonsTest() {
        ui.OpenLevel(levelui_test::GameScene(levelui_test::LevelScreens() + R"(,
          {"name": "Hold", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "GameMenuButton"}]},
          {"name": "Run", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "CloseGameMenuButton"}]},
          {"name": "AddTime", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "AddTimeButton", "fields": {"_value": 60}}]})"));
        notes.Take();
    }
    float MainAlpha() { return ui.Get<engine::CanvasGroup>("Canvas/MainScreen")->Alpha(); }

    // Declared before the world, so the notes exist when the level opens and outlast it on
    // destruction.
    levelui_test::BusNotes notes;
    levelui_test::LevelUiWorld ui;
};

TEST_F(LeftoverButtonsTest, TheCountdownButtonsRaiseTheTimerEventsWithoutChangingScreens) {
    const struct {
        const char* button;
        const char* raised;
    } cases[] = {{"Hold", "OnStopTimer"}, {"Run", "OnStartTimer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ui.Click(std::string("Canvas/") + c.button);
        // Taking the notes also empties them, so the second button isn't judged by the first one's
        // event.
        EXPECT_EQ(notes.Take(), (Lines{c.raised}));
        EXPECT_FLOAT_EQ(MainAlpha(), 1) << "the main screen stays shown";
    }
}

TEST_F(LeftoverButtonsTest, TheAddTimeButtonCarriesItsNumberAndAClickChangesNothing) {
    EXPECT_EQ(ui.Get<game::AddTimeButton>("Canvas/AddTime")->Value(), 60);
    ui.Click("Canvas/AddTime");
    // The click raises no noted event and leaves the main screen at alpha 1, so the 60 is there to
    // be read through Value.
    EXPECT_TRUE(notes.Take().empty());
    EXPECT_FLOAT_EQ(MainAlpha(), 1);
    EXPECT_TRUE(ui.w.t.errors.empty());
}

} // namespace
