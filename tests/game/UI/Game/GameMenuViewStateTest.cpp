/*
 * Checks how the main screen, the pause menu and the tutorial overlay change places, and when the
 * countdown is stopped and started between those changes. Each bus event is noted together with
 * the opacity of the three panels at that moment, so the expected lines fix the order of events
 * and panel changes. Tests call Take to drop earlier notes before the click they examine.
 */
#include "game/UI/Game/GameMenuViewState.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/UI/Game/GameMainViewState.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using levelui_test::Lines;

// Opacity of the main screen, the pause menu and the overlay, as "main 1 menu 0 overlay 1".
class LevelScreensTest : public ::testing::Test {
  protected:
    LevelScreensTest() { ui.OpenLevel(levelui_test::GameScene(levelui_test::LevelScreens()), 1); }

    float Alpha(const std::string& name) { return ui.Get<engine::CanvasGroup>("Canvas/" + name)->Alpha(); }
    std::string Panels() {
        // The cast cuts the opacity down to a whole number, so a half-faded panel would read as 0;
        // ExpectShown compares the exact value.
        auto a = [this](const char* name) { return std::to_string(static_cast<int>(Alpha(name))); };
        return "main " + a("MainScreen") + " menu " + a("PauseMenu") + " overlay " + a("Tutorial");
    }
    // A hidden panel must also give up input. With opacity 0 alone it would be invisible but could
    // still take clicks meant for the screen behind it.
    void ExpectShown(const std::string& name, bool shown) {
        SCOPED_TRACE(name);
        const auto* group = ui.Get<engine::CanvasGroup>("Canvas/" + name);
        EXPECT_FLOAT_EQ(group->Alpha(), shown ? 1.0f : 0.0f);
        EXPECT_EQ(group->Interactable(), shown);
        EXPECT_EQ(group->BlocksRaycasts(), shown);
    }

    // Declared before ui and so constructed first; the events raised while the fixture opens the
    // level are already noted.
    levelui_test::BusNotes notes{[this] { return Panels(); }};
    levelui_test::LevelUiWorld ui;
};

TEST_F(LevelScreensTest, LoadingALevelShowsTheMainScreenHidesTheMenuAndStartsTheCountdown) {
    EXPECT_EQ(notes.Take(), (Lines{"OnStartTimer main 0 menu 1 overlay 1"}))
        << "the main screen raises the start before it shows itself";
    ExpectShown("MainScreen", true);
    ExpectShown("PauseMenu", false);
}

TEST_F(LevelScreensTest, OpeningThePauseMenuHoldsTheCountdownAndTheOverlayStepsAside) {
    notes.Take();
    ui.Click("Canvas/MainScreen/Pause");
    // The countdown stops once the main screen is gone but before the menu shows. OnExit follows
    // with the menu up, and the overlay hides only in answer to it, hence its 1 in the note and 0
    // afterwards.
    EXPECT_EQ(notes.Take(), (Lines{"OnStopTimer main 0 menu 0 overlay 1", "OnExit main 0 menu 1 overlay 1"}));
    EXPECT_EQ(Panels(), "main 0 menu 1 overlay 0");
    ExpectShown("MainScreen", false);
    ExpectShown("PauseMenu", true);
}

TEST_F(LevelScreensTest, ResumingFromThePauseMenuBringsTheOverlayBackAndRunsTheCountdown) {
    ui.Click("Canvas/MainScreen/Pause");
    notes.Take();
    ui.Click("Canvas/PauseMenu/Resume");
    EXPECT_EQ(notes.Take(),
              (Lines{"OnEnter main 0 menu 0 overlay 0", "OnStartTimer main 0 menu 0 overlay 1"}));
    EXPECT_EQ(Panels(), "main 1 menu 0 overlay 1");
    ExpectShown("MainScreen", true);
    ExpectShown("PauseMenu", false);
}

TEST_F(LevelScreensTest, EnteringTheCurrentMainScreenAgainStopsAndRestartsTheCountdown) {
    notes.Take();
    // Choosing the screen that is already current still leaves and enters it, so the countdown
    // gets a stop and a start, both noted while the main screen is hidden.
    ui.Click("Canvas/MainScreen/Main");
    EXPECT_EQ(notes.Take(),
              (Lines{"OnStopTimer main 0 menu 0 overlay 1", "OnStartTimer main 0 menu 0 overlay 1"}));
    ExpectShown("MainScreen", true);
}

} // namespace
