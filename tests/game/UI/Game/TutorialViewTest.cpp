/*
 * Checks when the tutorial view exists and how it fades its overlay. Open builds a scene with the
 * view as a child of the overlay and starts it on a chosen level, and Covered raises the bus
 * events to which the view responds. The overlay's canvas group sits on the parent, so it can
 * still be read once the view's object is gone.
 */
#include "game/UI/Game/TutorialView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/UI/Game/IGameView.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using game::EventBusSystem::EventBus;

class TutorialViewTest : public ::testing::Test {
  protected:
    // `fields` is pasted straight after the `_canvasGroup` value, so it must be empty or begin
    // with a comma.
    void Open(int number, const std::string& fields = "") {
        ui.OpenLevel(levelui_test::GameScene(
                         R"({"name": "Overlay", "components": [{"type": "RectTransform"},
                              {"type": "CanvasGroup", "fields": {"interactable": false, "blocksRaycasts": false}}],
                            "children": [{"name": "View", "components": [{"type": "TutorialView",
                              "fields": {"_canvasGroup": "Canvas/Overlay")" +
                         fields + "}}]}]}"),
                     number);
    }
    // The events are seen from the game view's side: covering the level is its OnExit, uncovering
    // it its OnEnter.
    static void Covered(bool covered) {
        EventBus::RaiseEvent<game::IGameView>(
            [covered](game::IGameView& v) { covered ? v.OnExit() : v.OnEnter(); });
    }
    engine::CanvasGroup* Group() { return ui.Get<engine::CanvasGroup>("Canvas/Overlay"); }

    levelui_test::LevelUiWorld ui;
};

TEST_F(TutorialViewTest, OnTheFirstLevelsTheOverlayTurnsTransparentWhileAScreenCoversTheLevel) {
    // Level 3 is the last that keeps the view when the scene sets no `_lastLevel`; the next test
    // takes 4, the first without it.
    for (int number : {1, 3}) {
        SCOPED_TRACE(number);
        Open(number);
        ASSERT_NE(ui.Find("Canvas/Overlay/View"), nullptr);
        Covered(true);
        EXPECT_FLOAT_EQ(Group()->Alpha(), 0);
        Covered(false);
        EXPECT_FLOAT_EQ(Group()->Alpha(), 1);
        EXPECT_FALSE(Group()->Interactable()) << "only the opacity changes";
        EXPECT_FALSE(Group()->BlocksRaycasts());
    }
}

TEST_F(TutorialViewTest, AboveTheLastLevelTheViewsObjectIsGoneAndCoveringChangesNothing) {
    Open(4);
    EXPECT_EQ(ui.Find("Canvas/Overlay/View"), nullptr);
    Covered(true);
    EXPECT_FLOAT_EQ(Group()->Alpha(), 1);
    EXPECT_TRUE(ui.w.t.errors.empty());
}

TEST_F(TutorialViewTest, TheSceneMaySetTheLastLevel) {
    // The limit is inclusive: with 5 set, level 5 keeps the view and level 6 loses it.
    Open(5, R"(, "_lastLevel": 5)");
    EXPECT_NE(ui.Find("Canvas/Overlay/View"), nullptr);
    Open(6, R"(, "_lastLevel": 5)");
    EXPECT_EQ(ui.Find("Canvas/Overlay/View"), nullptr);
}

TEST_F(TutorialViewTest, WithoutALiveLevelCreationFailsAndTheOverlayStays) {
    // Loaded directly instead of through OpenLevel, so no level is handed to the scene.
    ui.w.t.Load("Game",
                levelui_test::GameScene(R"({"name": "Overlay", "components": [{"type": "CanvasGroup"}],
         "children": [{"name": "View", "components": [{"type": "TutorialView", "fields": {"_canvasGroup": "Canvas/Overlay"}}]}]})"));
    EXPECT_NE(ui.Find("Canvas/Overlay/View"), nullptr);
    bool named = false;
    // One error mentioning the component is enough; the rest of its wording is left open.
    for (const auto& line : ui.w.t.errors)
        named = named || line.find("TutorialView") != std::string::npos;
    EXPECT_TRUE(named);
}

} // namespace
