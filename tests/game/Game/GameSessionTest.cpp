/*
 * Checks a session's countdown, star count and screen switches through a log of published times
 * and of screens entered and left. Play opens a level, Frames and Seconds move time on, and Take
 * and Times read what was logged since the previous read, Times giving the time texts alone. Four
 * frames make a second here. Entering the main screen starts the countdown and leaving it stops
 * it, so tests use screen changes as well as direct timer events.
 */
#include "game/Game/GameSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/Game/Hepls/LevelPlayBed.h"

namespace {

using game::ITimer;
using levelplay_test::LevelPlayBed;
using levelplay_test::LevelTemplate;
using levelplay_test::SessionScene;
using Lines = std::vector<std::string>;

class GameSessionTest : public LevelPlayBed {
  protected:
    // Opens a level of `time` seconds; the main screen starts the countdown at its first frame.
    void Play(int time) { Open(LevelTemplate(time), SessionScene()); }
};

// Counting one second at the start keeps the total right: 59 shows at 0 s and 00:00 at 59 s, and
// the time-over screen comes at 60 s.
TEST_F(GameSessionTest, TheLevelsTimeIsPublishedInPlainSecondsAndTheStartCountsASecondAtOnce) {
    Play(60);
    EXPECT_EQ(Take(), (Lines{"Time 60", "Enter Main", "Time 00:59"}));
    Seconds(58);
    EXPECT_EQ(Times().back(), "00:01");
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"Time 00:00"}));
    Frames(3);
    EXPECT_EQ(Take(), Lines{}) << "00:00 stays up for a whole second";
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Exit Main", "Enter TimeOver"}));
    Seconds(5);
    EXPECT_EQ(Take(), Lines{}) << "the countdown is over";
}

TEST_F(GameSessionTest, EachSecondIsCountedOnceAtTheEndOfItsWait) {
    Play(120);
    Take();
    Frames(3);
    EXPECT_EQ(Times(), Lines{});
    Frames(1);
    EXPECT_EQ(Times(), (Lines{"01:58"}));
    Seconds(3);
    EXPECT_EQ(Times(), (Lines{"01:57", "01:56", "01:55"}));
}

// The half second already waited is lost, yet the restart takes a full second at once: 59 becomes
// 58 after only half a second of play. The next count then needs four whole frames.
TEST_F(GameSessionTest, AStopDropsTheSecondUnderWayAndTheNextStartCountsOneAtOnce) {
    Play(60);
    Frames(2);
    Take();
    Enter("Completed");
    Seconds(3);
    EXPECT_EQ(Times(), Lines{}) << "no count while another screen is current";
    Enter("Main");
    EXPECT_EQ(Times(), (Lines{"00:58"}));
    Frames(3);
    EXPECT_EQ(Times(), Lines{});
    Frames(1);
    EXPECT_EQ(Times(), (Lines{"00:57"}));
}

TEST_F(GameSessionTest, StoppedTimeHoldsTheCountdown) {
    Play(60);
    Take();
    engine::Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_EQ(Times(), Lines{});
    engine::Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_EQ(Times(), (Lines{"00:58"}));
}

TEST_F(GameSessionTest, StartingARunningCountdownOrStoppingAnIdleOneChangesNothing) {
    Play(60);
    Take();
    // The main screen has already started the countdown, so these two starts are both surplus.
    // Another routine beside it would publish more than two texts in two seconds.
    RaiseTimer(&ITimer::OnStartTimer);
    RaiseTimer(&ITimer::OnStartTimer);
    Seconds(2);
    EXPECT_EQ(Times(), (Lines{"00:58", "00:57"})) << "one routine, one second per second";
    RaiseTimer(&ITimer::OnStopTimer);
    RaiseTimer(&ITimer::OnStopTimer);
    Seconds(2);
    EXPECT_EQ(Times(), Lines{});
    RaiseTimer(&ITimer::OnStartTimer);
    EXPECT_EQ(Times(), (Lines{"00:56"}));
}

TEST_F(GameSessionTest, AFreezeHoldsTheCountFromTheEndOfTheSecondUnderWayUntilItEnds) {
    Play(60);
    Frames(2);
    Take();
    RaiseTimer(&ITimer::OnFreezeOn);
    // These two frames complete the second that was half over when the freeze came. The count due
    // at its end is what the hold keeps back.
    Frames(2);
    EXPECT_EQ(Times(), Lines{}) << "the second under way is not cut short, but its count is held";
    Seconds(30);
    EXPECT_EQ(Times(), Lines{});
    RaiseTimer(&ITimer::OnFreezeOff);
    EXPECT_EQ(Times(), Lines{}) << "the hold sees the flag at its next test";
    Frames(1);
    EXPECT_EQ(Times(), (Lines{"00:58"}));
    Seconds(1);
    EXPECT_EQ(Times(), (Lines{"00:57"}));
}

// The freeze flag belongs to the session and not to the running routine, so it outlives the stop.
// The usual count at the start is held back too, and 59 becomes 58 only on the first frame after
// the freeze ends.
TEST_F(GameSessionTest, AStopDuringAHoldKeepsTheFreezeForTheNextStart) {
    Play(60);
    RaiseTimer(&ITimer::OnFreezeOn);
    Seconds(2);
    Enter("Completed");
    Enter("Main");
    Take();
    Seconds(3);
    EXPECT_EQ(Times(), Lines{}) << "a start while frozen goes straight to the hold";
    RaiseTimer(&ITimer::OnFreezeOff);
    Frames(1);
    EXPECT_EQ(Times(), (Lines{"00:58"}));
}

// The start leaves 1 and a second later 0 is shown. If the freeze were tested first, a frozen
// countdown would sit at 00:00 and never time out.
TEST_F(GameSessionTest, TheTimeOutComesBeforeTheFreezeTest) {
    Play(2);
    Take();
    Seconds(1);
    EXPECT_EQ(Times(), (Lines{"00:00"}));
    RaiseTimer(&ITimer::OnFreezeOn);
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"Exit Main", "Enter TimeOver"}));
}

TEST_F(GameSessionTest, ContinuingAfterTheTimeOutPublishesThePlainTotalThenTheRestartedCount) {
    Play(1);
    Seconds(1);
    Take();
    Session().AddTimeForTimer(60);
    Enter("Main");
    EXPECT_EQ(Take(), (Lines{"Time 60", "Exit TimeOver", "Enter Main", "Time 00:59"}));
}

// The start left 59, so the new total is 59 + 30 = 89. Added time is published as a plain number,
// and the minute format returns with the next count, 88 s or 01:28.
TEST_F(GameSessionTest, AddingTimeToARunningCountdownGoesOnFromTheNewTotal) {
    Play(60);
    Take();
    Session().AddTimeForTimer(30);
    EXPECT_EQ(Times(), (Lines{"89"}));
    Seconds(1);
    EXPECT_EQ(Times(), (Lines{"01:28"}));
}

TEST_F(GameSessionTest, ALevelWithNoTimeEntersTheTimeOverScreenAtTheFirstStartAndCanStartAgain) {
    struct Case {
        int time;
        const char* published;
    } cases[] = {{0, "0"}, {-5, "-5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Play(c.time);
        EXPECT_EQ(Take(),
                  (Lines{std::string("Time ") + c.published, "Enter Main", "Exit Main", "Enter TimeOver"}))
            << "and no countdown text";
        // Brings both cases to a total of 10: 0 + 10 and -5 + 15.
        Session().AddTimeForTimer(10 - c.time);
        Enter("Main");
        EXPECT_EQ(Times(), (Lines{"10", "00:09"})) << "the empty handle lets a later start run";
    }
}

TEST_F(GameSessionTest, TheCountdownTextShowsWholeMinutesWithAtLeastTwoDigits) {
    struct Case {
        int time;
        // The first text is one second below the level's time because the start counts at once.
        // 6001 leaves 6000 s, exactly 100 minutes, and 60000 leaves 59999 s, or 999 minutes and 59
        // seconds; minutes never roll over into hours.
        const char* firstText;
    } cases[] = {{66, "01:05"}, {6001, "100:00"}, {10, "00:09"}, {601, "10:00"}, {60000, "999:59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Play(c.time);
        EXPECT_EQ(Times(), (Lines{std::to_string(c.time), c.firstText}));
    }
}

TEST_F(GameSessionTest, TheLastPlacementEntersTheCompletedScreenAndStopsTheCountdown) {
    Play(60);
    Take();
    // Raised on the bus and not called on the session, so the subscription is covered as well.
    game::EventBusSystem::EventBus::RaiseEvent<game::IGameSession>(
        [](game::IGameSession& s) { s.OnCompleteLevel(); });
    EXPECT_EQ(Take(), (Lines{"Exit Main", "Enter Completed"}));
    Seconds(3);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(GameSessionTest, ACompletionWhileTheTimeOverScreenIsCurrentStillCompletes) {
    Play(1);
    Seconds(1);
    Take();
    game::EventBusSystem::EventBus::RaiseEvent<game::IGameSession>(
        [](game::IGameSession& s) { s.OnCompleteLevel(); });
    EXPECT_EQ(Take(), (Lines{"Exit TimeOver", "Enter Completed"}));
}

TEST_F(GameSessionTest, StarsAreCountedOneByOneAndKeepGrowingAfterTheCompletion) {
    Play(60);
    EXPECT_EQ(Session().GetStars(), 0);
    auto addStar = [] {
        game::EventBusSystem::EventBus::RaiseEvent<game::IGameSession>(
            [](game::IGameSession& s) { s.OnAddStar(); });
    };
    addStar();
    addStar();
    EXPECT_EQ(Session().GetStars(), 2);
    Enter("Completed");
    addStar();
    EXPECT_EQ(Session().GetStars(), 3);
}

TEST_F(GameSessionTest, ADisabledSessionHearsNothing) {
    Play(60);
    Take();
    Find("Session")->SetActive(false);
    RaiseTimer(&ITimer::OnStartTimer);
    Seconds(2);
    EXPECT_EQ(Times(), Lines{});
}

TEST_F(GameSessionTest, AScreenObjectWithoutAScreenFailsTheSwitchWithTheMachinesError) {
    // The second argument names the object used as the completed screen; "Hud" exists but carries
    // no screen.
    Open(LevelTemplate(60), SessionScene("", "Hud"));
    Take();
    // Called directly so that the error reaches the test; the bus would log a listener's error and
    // go on.
    EXPECT_THROW(Session().OnCompleteLevel(), engine::MissingArgumentError);
    EXPECT_EQ(Take(), Lines{}) << "the main screen stays current";
    // The failed switch must not have stopped the countdown, which goes from 59 to 58.
    Seconds(1);
    EXPECT_EQ(Times(), (Lines{"00:58"}));
}

TEST_F(GameSessionTest, WithoutALiveLevelCreationFailsAndNoTimeIsSet) {
    // Writes and loads the scene without Open, so no level is alive when the session asks for one.
    w.t.files.Write("scenes/Game.json", SessionScene());
    w.t.world->LoadScene("Game");
    w.t.FlushSceneLoad();
    EXPECT_TRUE(w.Logged("GameSession: no live level"));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Enter Main", "Exit Main", "Enter TimeOver"}))
        << "no time: the first start times out";
}

} // namespace
