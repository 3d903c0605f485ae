/*
 * Checks the HUD strip at two levels. The first fixture raises progress, timer and freeze events
 * on the static event bus and reads the result from the scene's images and label, so the view is
 * tested without a real clock. The second adds a real GameSession and the level's screens, and
 * moves simulated time forward to see how the countdown runs, pauses and resumes.
 */
#include "game/UI/Game/ProgressView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game/GameSession.h"
#include "game/UI/Game/IGameProgress.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using game::EventBusSystem::EventBus;

// The HUD strip: the countdown label, the progress bar and the freeze sign.
std::string Hud() {
    // References are full paths from the scene root, so renaming a child means changing its path
    // too. The starting "--:--" and fill of 0.5 are values no event in these tests sends, which
    // lets a test tell an untouched widget from an updated one.
    return R"({"name": "Hud", "components": [{"type": "RectTransform"},
         {"type": "ProgressView", "fields": {"_freezeIcon": "Canvas/Hud/Freeze", "_timerText": "Canvas/Hud/Timer",
                                             "_slider": "Canvas/Hud/Bar"}}],
       "children": [
         {"name": "Freeze", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
         {"name": "Timer", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "--:--"}}]},
         {"name": "Bar", "components": [{"type": "RectTransform"},
            {"type": "Image", "fields": {"fillMethod": "Horizontal", "fillAmount": 0.5}}]}]})";
}

class ProgressViewTest : public ::testing::Test {
  protected:
    ProgressViewTest() { ui.OpenLevel(levelui_test::GameScene(Hud())); }

    static void Progress(float value) {
        EventBus::RaiseEvent<game::IGameProgress>(
            [value](game::IGameProgress& p) { p.OnChangeProgress(value); });
    }
    static void Time(const std::string& text) {
        // The lambda holds the text by reference, so handlers must run before RaiseEvent returns.
        EventBus::RaiseEvent<game::IGameProgress>([&text](game::IGameProgress& p) { p.OnChangeTimer(text); });
    }
    static void Freeze(bool on) {
        EventBus::RaiseEvent<game::ITimer>([on](game::ITimer& t) { on ? t.OnFreezeOn() : t.OnFreezeOff(); });
    }
    engine::Image* FreezeIcon() { return ui.Get<engine::Image>("Canvas/Hud/Freeze"); }
    float Fill() { return ui.Get<engine::Image>("Canvas/Hud/Bar")->FillAmount(); }
    std::string Label() { return ui.Get<engine::Text>("Canvas/Hud/Timer")->GetText(); }

    levelui_test::LevelUiWorld ui;
};

TEST_F(ProgressViewTest, TheFreezeSignIsHiddenAtStartAndShownOnlyDuringAFreeze) {
    EXPECT_FALSE(FreezeIcon()->Enabled());
    // Hiding goes through the Image component; the object itself stays active.
    EXPECT_TRUE(ui.Find("Canvas/Hud/Freeze")->ActiveSelf()) << "only the image is switched off";
    Freeze(true);
    EXPECT_TRUE(FreezeIcon()->Enabled());
    Freeze(false);
    EXPECT_FALSE(FreezeIcon()->Enabled());
}

TEST_F(ProgressViewTest, TheBarFillsWithTheShareOfItemsPlaced) {
    for (float value : {0.0f, 1.0f / 3, 2.0f / 3, 1.0f}) {
        SCOPED_TRACE(value);
        Progress(value);
        EXPECT_FLOAT_EQ(Fill(), value);
    }
}

TEST_F(ProgressViewTest, TheTimerShowsTheTextItIsGivenUnchanged) {
    for (const char* text : {"01:59", "100:00", "60", ""}) {
        SCOPED_TRACE(text);
        Time(text);
        EXPECT_EQ(Label(), text);
    }
}

TEST_F(ProgressViewTest, ADisabledViewMissesWhatHappensAndShowsTheNextValue) {
    ui.Get<game::ProgressView>("Canvas/Hud")->SetEnabled(false);
    Progress(0.25f);
    Time("00:30");
    Freeze(true);
    // Still the scene's own values: none of the three events got through to the disabled view.
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(Label(), "--:--");
    EXPECT_FALSE(FreezeIcon()->Enabled());
    ui.Get<game::ProgressView>("Canvas/Hud")->SetEnabled(true);
    // Missed events are not replayed on enabling; the bar goes straight from 0.5 to 0.75 with the
    // next one.
    Progress(0.75f);
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
}

// The real countdown behind the HUD's label, run and held by the level's screens.
class ProgressViewCountdownTest : public ::testing::Test {
  protected:
    ProgressViewCountdownTest() {
        // The scene JSON names the component by this string, so it has to be registered before
        // OpenLevel reads the scene.
        engine::ComponentRegistry::Register<game::GameSession>("GameSession");
        ui.OpenLevel(
            levelui_test::GameScene(levelui_test::LevelScreens() + "," + Hud(),
                                    R"({"name": "Session", "components": [{"type": "GameSession"}]})"));
    }
    // Time scale is static and outlives the fixture; a test that stopped at 0 would freeze the
    // countdown in the tests after it.
    ~ProgressViewCountdownTest() override { engine::Time::SetTimeScale(1); }

    std::string Label() { return ui.Get<engine::Text>("Canvas/Hud/Timer")->GetText(); }
    // Eight frames of 0.125 make one second, and 0.125 is exact in binary, so no rounding error
    // builds up at the second boundaries.
    void Seconds(int n) { ui.w.t.Frames(8 * n, 0.125f); }

    levelui_test::LevelUiWorld ui;
};

TEST_F(ProgressViewCountdownTest, TheCountdownRunsFromTheLevelsTimeWithoutAnyInput) {
    EXPECT_EQ(Label(), "01:59") << "the main screen starts it, and it counts a second at once";
    Seconds(3);
    EXPECT_EQ(Label(), "01:56");
}

TEST_F(ProgressViewCountdownTest, ThePauseMenuHoldsTheCountdownAndResumingRunsItAgain) {
    // Trace: 01:59 at the start, 01:58 after this second and held for five seconds in the menu,
    // 01:57 at once on resuming, then 01:55 two seconds later.
    Seconds(1);
    ui.Click("Canvas/MainScreen/Pause");
    const std::string held = Label();
    Seconds(5);
    EXPECT_EQ(Label(), held);
    ui.Click("Canvas/PauseMenu/Resume");
    EXPECT_EQ(Label(), "01:57") << "resuming counts a second at once";
    Seconds(2);
    EXPECT_EQ(Label(), "01:55");
}

TEST_F(ProgressViewCountdownTest, TimeScaleZeroHoldsTheCountdownAndScaleOneResumesIt) {
    Seconds(1);
    engine::Time::SetTimeScale(0);
    Seconds(10);
    EXPECT_EQ(Label(), "01:58");
    engine::Time::SetTimeScale(1);
    // Unlike leaving the pause menu, restoring the scale takes no extra second at once: 01:58
    // becomes 01:57 only after a full second.
    Seconds(1);
    EXPECT_EQ(Label(), "01:57");
}

} // namespace
