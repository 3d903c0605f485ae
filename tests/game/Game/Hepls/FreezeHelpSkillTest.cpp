/*
 * Exercises the freeze booster inside a small level scene: using it holds the level's countdown
 * while a bar empties once a second. Each test opens a level, spends a freeze and then moves
 * simulated time on in quarter seconds. Results are read from the bar's fill, the button's state
 * and the countdown texts the scene recorded. The freeze count runs only while the countdown does,
 * so screen changes and timer events steer both.
 */
#include "game/Game/Hepls/FreezeHelpSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game/Hepls/LevelPlayBed.h"

namespace {

using game::HelpType;
using game::ITimer;
using levelplay_test::BoosterObjects;
using levelplay_test::LevelPlayBed;
using levelplay_test::LevelTemplate;
using levelplay_test::SessionScene;
using Lines = std::vector<std::string>;

class FreezeHelpSkillTest : public LevelPlayBed {
  protected:
    // Opening runs the first frame, in which the main screen enters and starts the countdown. The
    // Take() drops those events, so a test sees only what it causes itself. freezeFields is a JSON
    // tail that has to begin with a comma.
    void Play(int time = 120, const std::string& freezeFields = R"(, "_timeFreeze": 60)") {
        Open(LevelTemplate(time), SessionScene(BoosterObjects(freezeFields)));
        Take();
    }
    void Use() {
        Own(HelpType::Freeze);
        Get<game::FreezeHelpSkill>("Boosters").Active();
    }
    engine::Image& Bar() { return Get<engine::Image>("Canvas/FreezeBar"); }
    engine::Button& Button() { return Get<engine::Button>("Canvas/FreezeButton"); }
    // Requires both signs at once, as Idle() does. If only one of the bar and the button had
    // changed, neither method would hold.
    bool Frozen() { return Bar().Enabled() && !Button().Interactable(); }
    bool Idle() { return !Bar().Enabled() && Button().Interactable(); }
};

TEST_F(FreezeHelpSkillTest, TheBarIsHiddenUntilAFreeze) {
    Play();
    EXPECT_TRUE(Idle());
}

TEST_F(FreezeHelpSkillTest, AFreezeHoldsTheCountdownForSixtySecondsWhileTheBarEmpties) {
    Play();
    Frames(2);
    Take();
    Use();
    EXPECT_TRUE(Frozen());
    // The use counts its first second at once, so the fill is 59/60 here and 0 after 59 more
    // seconds; the freeze ends one second after that.
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 59.0f / 60) << "full, and one second counted in the same frame";
    Seconds(1);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 58.0f / 60);
    Seconds(58);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 0.0f);
    EXPECT_TRUE(Frozen());
    // Times() also empties the event list, so the check below sees only texts raised after this
    // point.
    EXPECT_EQ(Times(), Lines{}) << "the countdown text stands from the use on";
    Seconds(1);
    EXPECT_TRUE(Idle());
    Frames(1);
    EXPECT_EQ(Times(), (Lines{"01:58"})) << "counted again as soon as the freeze has ended";
}

TEST_F(FreezeHelpSkillTest, LeavingTheMainScreenStopsTheFreezeCountWhichResumesWithTheCountdown) {
    Play();
    Use();
    Seconds(10);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 49.0f / 60);
    Enter("Completed");
    Seconds(20);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 49.0f / 60);
    EXPECT_TRUE(Frozen()) << "the bar and the button keep their state";
    Enter("Main");
    // Entering the main screen raises OnStartTimer again, and the count takes a second
    // immediately: 49 becomes 48 with no time passed.
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 48.0f / 60) << "the restart counts a second at once";
    Seconds(48);
    EXPECT_TRUE(Frozen());
    Seconds(1);
    EXPECT_TRUE(Idle());
}

TEST_F(FreezeHelpSkillTest, ASecondUseDuringAFreezeSpendsAnotherAndCountsAgainFromAFullBar) {
    Play();
    Use();
    Seconds(10);
    Use();
    EXPECT_FALSE(Owns(HelpType::Freeze));
    // Unlike a first use, no second is taken at once, so this freeze lasts 61 seconds: 60 to empty
    // the bar and one to end.
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 1.0f) << "the running count goes on from 0";
    Seconds(1);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 59.0f / 60);
    Seconds(59);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 0.0f);
    EXPECT_TRUE(Frozen());
    Seconds(1);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(HelpReports(), (Lines{R"({"Use":"Freeze"})", R"({"Use":"Freeze"})"}));
}

TEST_F(FreezeHelpSkillTest, ContinuingAfterTheTimeOutStartsTwiceButOneFreezeCountRuns) {
    Play(1);
    Use();
    Seconds(1);
    ASSERT_EQ(Take().back(), "Enter TimeOver") << "a freeze used at 00:00 does not save the level";
    const float held = Bar().FillAmount();
    Session().AddTimeForTimer(60);
    // This start and the one raised by entering the main screen make two. Two running counts would
    // take two steps per second from the bar.
    RaiseTimer(&ITimer::OnStartTimer);
    Enter("Main");
    Take();
    EXPECT_FLOAT_EQ(Bar().FillAmount(), held - 1.0f / 60);
    Seconds(2);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), held - 3.0f / 60) << "one second per second";
    EXPECT_EQ(Times(), Lines{}) << "the countdown stays held until the freeze ends";
}

TEST_F(FreezeHelpSkillTest, AFreezeOfNoLengthEndsAtOnce) {
    Play(120, R"(, "_timeFreeze": 0)");
    Take();
    Use();
    EXPECT_TRUE(Idle());
    Seconds(1);
    EXPECT_EQ(Times(), (Lines{"01:58"})) << "the countdown was never held";
}

TEST_F(FreezeHelpSkillTest, AFreezeOffFromAnywhereEndsTheFreeze) {
    Play();
    Use();
    Seconds(5);
    Enter("Completed");
    // Raised while the countdown is stopped, so the freeze has to end without a tick to carry it.
    RaiseTimer(&ITimer::OnFreezeOff);
    EXPECT_TRUE(Idle());
    Enter("Main");
    const float fill = Bar().FillAmount();
    Seconds(2);
    EXPECT_EQ(Bar().FillAmount(), fill) << "no freeze count after its end";
}

TEST_F(FreezeHelpSkillTest, WithoutItsBarAndButtonTheFreezeIsReportedOnceAndStillHoldsTheCountdown) {
    Open(LevelTemplate(120), SessionScene(R"(, {"name": "Boosters", "components": [
      {"type": "FreezeHelpSkill", "fields": {"Type": "Freeze", "_timeFreeze": 3}}]})"));
    EXPECT_TRUE(w.Logged("FreezeHelpSkill: _fillingBar is not set"));
    Take();
    Use();
    // The scene has no canvas, so the countdown texts are the evidence. A freeze of 3 holds at 2
    // seconds and has let one text through by 4.
    Seconds(2);
    EXPECT_EQ(Times(), Lines{});
    Seconds(2);
    EXPECT_EQ(Times(), (Lines{"01:58"}));
}

} // namespace
