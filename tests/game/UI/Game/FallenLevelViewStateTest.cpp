/*
 * Lets a short level's countdown run out and follows the ways on from the time-over screen:
 * continuing for 400 gold or a video, giving up, or a win that arrives late. Continuing adds 60
 * seconds and leaves the stars alone; giving up takes 15 stars and then a life, and leads to the
 * level-lost screen. The bed advances 0.1 s a frame, so the frame counts used here are tenths of a
 * second. The last test leaves the lost screen by each of its two buttons.
 */
#include "game/UI/Game/FallenLevelViewState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/UI/Game/FallenRestartLevelView.h"
#include "game/UI/Game/IGameView.h"
#include "game/UI/Game/ResultScreensBed.h"

namespace {

using results_test::BedOptions;
using results_test::Report;
using results_test::ResultsBed;
using Reports = std::vector<Report>;

constexpr const char* TimeOver = "Canvas/TimeOverScreen";
constexpr const char* Lost = "Canvas/LevelLostScreen";
constexpr const char* Main = "Canvas/MainScreen";

// A level of 2 seconds, so the countdown runs out quickly.
BedOptions Short(int gold = 0, int stars = 0) {
    BedOptions o;
    o.levelTime = 2;
    o.profile.Gold = gold;
    o.profile.Stars = stars;
    return o;
}

// Plays level 1 until its countdown has run out.
void RunOut(ResultsBed& bed) {
    bed.Play(1);
    // At 0.1 s a frame the cap of 100 frames allows 10 s for a 2 s countdown. The ASSERT then
    // catches a screen that never came, though it ends only this helper and not the calling test.
    bed.FramesUntil([&] { return bed.Shown(TimeOver); }, 100);
    ASSERT_TRUE(bed.Shown(TimeOver));
}

// What the level's tutorial overlay hears.
class ViewRecorder : public game::EventBusSystem::GlobalSubscriber<game::IGameView> {
  public:
    // The bus is static and reaches the recorder from here on, so it must be taken off again
    // before it is destroyed.
    ViewRecorder() { game::EventBusSystem::EventBus::Subscribe(*this); }
    ~ViewRecorder() override { game::EventBusSystem::EventBus::Unsubscribe(*this); }
    // A copy would be made without this class's Subscribe call and yet run Unsubscribe when
    // destroyed, so copying is ruled out.
    ViewRecorder(const ViewRecorder&) = delete;
    ViewRecorder& operator=(const ViewRecorder&) = delete;
    void OnEnter() override { heard.emplace_back("OnEnter"); }
    void OnExit() override { heard.emplace_back("OnExit"); }
    std::vector<std::string> heard;
};

TEST(FallenLevelViewState, TheRunOutCountdownOpensTheScreenWithTheLoseSound) {
    ResultsBed bed(Short());
    bed.Play(1);
    const std::size_t before = bed.Reports().size();
    EXPECT_FALSE(bed.Shown(TimeOver));
    // RunOut plays level 1 again from the start. The exact list below therefore also shows that
    // opening a level sends no report of its own.
    RunOut(bed);
    EXPECT_FALSE(bed.Shown(Main));
    EXPECT_EQ(bed.MusicClip(), "sounds/Lose.wav");
    // From now on the stars are at stake: giving up or a late win takes them, continuing does not.
    EXPECT_TRUE(bed.Get<game::FallenLevelViewState>(TimeOver).IsRemoveStars());
    EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"LevelProgress", R"({"TimeIsOver":"Level_1"})"}}));
}

TEST(FallenLevelViewState, ContinuingForGoldNeedsThePrice) {
    struct Case {
        int gold;
        int goldAfter;
        bool continued;
    };
    // The price is 400 and may use up all the gold: 399 is refused and left untouched, 400 leaves
    // 0, and 1000 leaves 600.
    for (const Case& c : {Case{399, 399, false}, Case{400, 0, true}, Case{1000, 600, true}}) {
        SCOPED_TRACE(c.gold);
        ResultsBed bed(Short(c.gold, 30));
        RunOut(bed);
        bed.Click("Canvas/TimeOverScreen/ForGold");
        EXPECT_EQ(bed.User().Gold, c.goldAfter);
        // This log line is written only on a refusal, so it must be absent whenever the level goes
        // on.
        EXPECT_EQ(bed.Logged("Нет бабла"), c.continued ? 0 : 1);
        EXPECT_EQ(bed.Shown(TimeOver), !c.continued);
        EXPECT_EQ(bed.Shown(Main), c.continued);
        EXPECT_EQ(bed.User().Stars, 30) << "continuing costs no stars";
    }
}

TEST(FallenLevelViewState, ContinuingAddsTheSecondsAndTheCountdownRunsFromThem) {
    ResultsBed bed(Short(400));
    RunOut(bed);
    bed.Click("Canvas/TimeOverScreen/ForGold");
    bed.Frames(585); // 58.5 s of the 60 added
    EXPECT_TRUE(bed.Shown(Main));
    // Up to 40 more frames bring the total to 62.5 s, enough to pass the 60 s that were added.
    bed.FramesUntil([&] { return bed.Shown(TimeOver); }, 40);
    EXPECT_TRUE(bed.Shown(TimeOver)) << "the countdown ran out again after the added minute";
}

TEST(FallenLevelViewState, GivingUpCostsTheStarsThenALife) {
    ResultsBed bed(Short(0, 10));
    RunOut(bed);
    const std::size_t logged = bed.w.log.size();
    const std::size_t before = bed.Reports().size();
    bed.Click("Canvas/TimeOverScreen/GiveUp");

    // 10 minus 15 is held at 0.
    EXPECT_EQ(bed.User().Stars, 0) << "15 stars, never below 0";
    EXPECT_EQ(bed.User().Health, 4);
    EXPECT_FALSE(bed.Shown(TimeOver));
    EXPECT_TRUE(bed.Shown(Lost));
    EXPECT_EQ(bed.MusicClip(), "sounds/Lose.wav");
    EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"LevelProgress", R"({"Lose":"Level_1"})"}}));
    bed.Frames(2);
    const std::vector<std::string> saves = bed.SavesSince(logged);
    ASSERT_EQ(saves.size(), 2u);
    // Two separate saves in a fixed order: the first already has the stars at 0 but still 5 lives,
    // and the second records the lost life.
    EXPECT_NE(saves[0].find(R"("Stars":0,"IsAdsRemove":false,"Health":5)"), std::string::npos) << saves[0];
    EXPECT_NE(saves[1].find(R"("Health":4)"), std::string::npos) << saves[1];
}

TEST(FallenLevelViewState, TheOverlayHearsTheScreenOpenAndCloseButNotTheLevelLostScreen) {
    ResultsBed bed(Short(400));
    // Subscribed before the level is played, so the exact lists below also show that loading it
    // raises neither event.
    ViewRecorder overlay;
    RunOut(bed);
    EXPECT_EQ(overlay.heard, (std::vector<std::string>{"OnExit"}));
    bed.Click("Canvas/TimeOverScreen/ForGold");
    EXPECT_EQ(overlay.heard, (std::vector<std::string>{"OnExit", "OnEnter"}));
    // 700 frames are 70 s, which covers the minute added by continuing.
    bed.FramesUntil([&] { return bed.Shown(TimeOver); }, 700);
    bed.Click("Canvas/TimeOverScreen/GiveUp");
    // Giving up closes the time-over screen, which raises the last OnEnter. The level-lost screen
    // that opens next adds nothing.
    EXPECT_EQ(overlay.heard, (std::vector<std::string>{"OnExit", "OnEnter", "OnExit", "OnEnter"}));
}

TEST(FallenLevelViewState, ALevelCompletedAfterTheTimeRanOutCountsButCostsTheStars) {
    ResultsBed bed(Short(0, 20));
    RunOut(bed);
    bed.Complete(1);
    EXPECT_TRUE(bed.Shown("Canvas/CompletedScreen"));
    EXPECT_FALSE(bed.Shown(TimeOver));
    // 20 stars, less 15 for the time that ran out, plus 1 for the win.
    EXPECT_EQ(bed.User().Stars, 6);
    EXPECT_EQ(bed.User().OpenedLevels, 2);
}

TEST(FallenLevelViewState, AVideoWatchedToItsEndContinuesAndTheNextTimeOverCostsTheStars) {
    BedOptions o = Short(0, 40);
    ResultsBed bed(o);
    // RunOut is not used here, because the wait for the video has to come between opening the
    // level and the end of the countdown.
    bed.Play(1);
    bed.WaitLoaded(engine::AdType::Rewarded);
    bed.FramesUntil([&] { return bed.Shown(TimeOver); }, 100);
    const std::size_t before = bed.Reports().size();

    bed.Click("Canvas/TimeOverScreen/ForReward");
    EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"Ads", R"({"RewardStart":"TimeIsOver: Level_1"})"}}));
    bed.WaitAdGone();
    EXPECT_TRUE(bed.Shown(Main));
    EXPECT_EQ(bed.User().Stars, 40);
    EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"Ads", R"({"RewardStart":"TimeIsOver: Level_1"})"},
                                                {"Ads", R"({"RewardFinish":"TimeIsOver: Level_1"})"}}));

    bed.FramesUntil([&] { return bed.Shown(TimeOver); }, 700);
    ASSERT_TRUE(bed.Shown(TimeOver));
    bed.Click("Canvas/TimeOverScreen/GiveUp");
    // 40 minus 15. The time-over that was continued by video took nothing, so only the one that
    // ended in giving up is charged.
    EXPECT_EQ(bed.User().Stars, 25);
}

TEST(FallenLevelViewState, AVideoClosedEarlyOrMissingLeavesTheScreenAsItWas) {
    for (bool noFill : {false, true}) {
        SCOPED_TRACE(noFill ? "no video loaded" : "closed early");
        BedOptions o = Short(0, 20);
        o.ads.rewardedOutcome = engine::AdShowOutcome::Skipped;
        o.ads.rewardedNoFill = noFill;
        ResultsBed bed(o);
        bed.Play(1);
        // Waiting makes sense only where a video can load; in the other case the click has to cope
        // with none.
        if (!noFill)
            bed.WaitLoaded(engine::AdType::Rewarded);
        bed.FramesUntil([&] { return bed.Shown(TimeOver); }, 100);
        const std::size_t before = bed.Reports().size();
        bed.Click("Canvas/TimeOverScreen/ForReward");
        bed.WaitAdGone();
        bed.Frames(2);
        EXPECT_TRUE(bed.Shown(TimeOver));
        EXPECT_EQ(bed.User().Stars, 20);
        EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"Ads", R"({"RewardStart":"TimeIsOver: Level_1"})"}}));
    }
}

TEST(FallenRestartLevelView, StartsHiddenAndItsButtonsLeaveTheLevelWithoutAnotherLife) {
    struct Case {
        const char* button;
        const char* scene;
        Report report;
    };
    // Each row gives the button, the scene it must lead to and the one report it must send.
    const Case cases[] = {
        {"Canvas/LevelLostScreen/Restart", "Game", {"LevelProgress", R"({"Restart":"Level_1"})"}},
        {"Canvas/LevelLostScreen/Menu", "MainMenu", {"LevelProgress", R"({"ToMainMenu":"Level_1"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ResultsBed bed(Short());
        bed.Play(1);
        EXPECT_FALSE(bed.Shown(Lost));
        bed.FramesUntil([&] { return bed.Shown(TimeOver); }, 100);
        bed.Click("Canvas/TimeOverScreen/GiveUp");
        ASSERT_TRUE(bed.Shown(Lost));
        // Counted after giving up, so that the "Lose" report stays out of the comparison.
        const std::size_t before = bed.Reports().size();
        bed.Click(c.button);
        bed.Frames(1);
        EXPECT_EQ(bed.SceneName(), c.scene);
        // The default 5 lives less the one taken by giving up; neither button takes another.
        EXPECT_EQ(bed.User().Health, 4);
        EXPECT_EQ(bed.ReportsFrom(before), (Reports{c.report}));
    }
}

} // namespace
