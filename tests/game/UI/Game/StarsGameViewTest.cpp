/*
 * Checks the star counter by raising session events on the bus and reading the label it writes.
 * The fixture opens a level scene holding the counter, an icon and a label with the text "0". The
 * label is read right after each event with no frame between, so the counter must update it while
 * handling the event.
 */
#include "game/UI/Game/StarsGameView.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/Game/IGameSession.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using game::EventBusSystem::EventBus;

class StarsGameViewTest : public ::testing::Test {
  protected:
    StarsGameViewTest() {
        ui.OpenLevel(levelui_test::GameScene(R"({"name": "Stars", "components": [{"type": "RectTransform"},
             {"type": "StarsGameView", "fields": {"_starIcon": "Canvas/Stars/Icon", "_countText": "Canvas/Stars/Count"}}],
           "children": [
             {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"sprite": "sprites/One.svg"}}]},
             {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "0"}}]}]})"));
    }
    static void Star() {
        EventBus::RaiseEvent<game::IGameSession>([](game::IGameSession& s) { s.OnAddStar(); });
    }
    static void Complete() {
        EventBus::RaiseEvent<game::IGameSession>([](game::IGameSession& s) { s.OnCompleteLevel(); });
    }
    std::string Label() { return ui.Get<engine::Text>("Canvas/Stars/Count")->GetText(); }

    levelui_test::LevelUiWorld ui;
};

TEST_F(StarsGameViewTest, UntilTheFirstStarTheLabelShowsWhatTheSceneGaveIt) {
    // The "0" comes from the scene's JSON, and completing the level must not overwrite it.
    Complete();
    EXPECT_EQ(Label(), "0");
}

TEST_F(StarsGameViewTest, EachStarCountsOneAndTheLabelShowsTheCountInDigits) {
    for (const char* expected : {"1", "2", "3"}) {
        Star();
        EXPECT_EQ(Label(), expected);
    }
    Complete();
    EXPECT_EQ(Label(), "3") << "completing the level leaves the count alone";
    // Nine more stars on top of 3 take the label to two digits.
    for (int i = 0; i < 9; ++i)
        Star();
    EXPECT_EQ(Label(), "12");
}

TEST_F(StarsGameViewTest, StarsWhileTheCounterIsDisabledAreNotCounted) {
    Star();
    // The star raised while disabled is lost, not caught up on later: 1 + 0 + 1 gives 2.
    ui.Get<game::StarsGameView>("Canvas/Stars")->SetEnabled(false);
    Star();
    ui.Get<game::StarsGameView>("Canvas/Stars")->SetEnabled(true);
    Star();
    EXPECT_EQ(Label(), "2");
}

} // namespace
