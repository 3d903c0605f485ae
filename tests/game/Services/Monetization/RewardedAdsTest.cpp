/*
 * Drives the rewarded-video runner through a simulated ads SDK and checks that a completion runs
 * once for a finished video and not at all for one closed early, skipped, failed or missing.
 * ShowAd stores the completion; the SDK's events then pause play, log and run it, and resume play
 * as frames advance. Finished and closed may arrive in either order, so the main cases run both
 * ways. Play state is read from the time scale together with the master volume.
 */
#include "game/Services/Monetization/RewardedAds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "game/Services/Monetization/MonetizationBed.h"

namespace {

using game::RewardedAds;
using monetization_test::MonetizationBed;
using monetization_test::QuickAds;

constexpr const char* Completed = "Velmor Ads Rewarded Ad Completed";

// The first flag picks which event the simulation sends first at the end of a video; the second
// makes rewarded requests come back without an ad.
engine::AdsSimulation Ads(bool finishedBeforeClosed, bool noFill = false) {
    engine::AdsSimulation s = QuickAds();
    s.finishedBeforeClosed = finishedBeforeClosed;
    s.rewardedNoFill = noFill;
    return s;
}

// A level scene with the one runner, its video cached.
struct RewardedScene {
    explicit RewardedScene(engine::AdsSimulation ads = QuickAds()) : bed(std::move(ads)) {
        bed.LoadStartUp();
        bed.LoadLevel(R"({"name": "Rewarded", "components": [{"type": "RewardedAds"}]})");
        runner = bed.Get<RewardedAds>("Rewarded");
        // QuickAds takes two frames to load a video, so after three it is cached and a test can
        // call ShowAd at once.
        bed.w.t.Frames(3);
    }
    // A completion that notes each run with what it found: play state and the log line.
    std::function<void()> Reward(const std::string& name) {
        // "running" here means only that Paused() is false, which needs both a zero time scale and
        // the mixer at -80 dB.
        return [this, name] {
            rewards.push_back(name + (bed.Paused() ? " paused" : " running") +
                              (bed.w.Logged(Completed) ? " logged" : " unlogged"));
        };
    }
    bool OnScreen() const { return bed.w.ads.AdOnScreen() == engine::AdType::Rewarded; }
    // The wait stops at once if no rewarded ad is on screen, and after 60 frames at most. The two
    // extra frames let an event that follows the closing, such as a late finish, arrive before the
    // test looks.
    void UntilGone() {
        bed.FramesUntil([this] { return !OnScreen(); });
        bed.w.t.Frames(2);
    }

    MonetizationBed bed;
    RewardedAds* runner = nullptr;
    std::vector<std::string> rewards;
};

TEST(RewardedAds, CachesARewardedVideoWhenCreated) {
    RewardedScene s;
    EXPECT_TRUE(s.bed.w.ads.IsLoaded(engine::AdType::Rewarded));
}

TEST(RewardedAds, AVideoWatchedToItsEndLogsThenRewardsOnceWhilePausedThenResumesInEitherEventOrder) {
    for (bool finishedFirst : {true, false}) {
        SCOPED_TRACE(finishedFirst ? "finished, then closed" : "closed, then finished");
        // With finished first, the reward runs before the close resumes play, giving "gold paused
        // logged". With closed first, play is already running when the reward comes, giving "gold
        // running logged".
        RewardedScene s(Ads(finishedFirst));
        s.runner->ShowAd(s.Reward("gold"));
        s.bed.w.t.Frames(1);
        ASSERT_TRUE(s.OnScreen());
        EXPECT_TRUE(s.bed.Paused());
        EXPECT_TRUE(s.rewards.empty());
        s.UntilGone();
        // Closed before finished resumes play first; the reward still comes exactly once.
        EXPECT_EQ(s.rewards,
                  std::vector<std::string>{finishedFirst ? "gold paused logged" : "gold running logged"});
        EXPECT_TRUE(s.bed.Running());
        EXPECT_FALSE(s.runner->HasPendingCompletion());
    }
}

TEST(RewardedAds, AVideoClosedEarlyResumesPlayAndGrantsNothing) {
    struct Case {
        const char* name;
        // Both ways end without a finished event, so the stored completion has nothing to trigger
        // it.
        bool playerCloses; // else the SDK's skipped outcome
    };
    for (const Case c : {Case{"closed by the player", true}, Case{"skipped", false}}) {
        SCOPED_TRACE(c.name);
        RewardedScene s;
        // The outcome applies to the next show, so it is set before ShowAd.
        if (!c.playerCloses)
            s.bed.w.ads.SetNextRewardedOutcome(engine::AdShowOutcome::Skipped);
        s.runner->ShowAd(s.Reward("gold"));
        s.bed.w.t.Frames(1);
        ASSERT_TRUE(s.bed.Paused());
        if (c.playerCloses)
            s.bed.w.ads.CloseAd();
        s.UntilGone();
        EXPECT_TRUE(s.bed.Running());
        EXPECT_TRUE(s.rewards.empty());
        EXPECT_FALSE(s.bed.w.Logged(Completed));
    }
}

TEST(RewardedAds, AFailedShowNeitherPausesNorRewards) {
    RewardedScene s;
    s.bed.w.ads.SetNextRewardedOutcome(engine::AdShowOutcome::Failed);
    s.runner->ShowAd(s.Reward("gold"));
    // Eight frames outlast the five an ad stays on screen, and checking after each one would catch
    // even a brief pause.
    for (int i = 0; i < 8; ++i) {
        s.bed.w.t.Frames(1);
        EXPECT_TRUE(s.bed.Running());
    }
    EXPECT_TRUE(s.rewards.empty());
}

TEST(RewardedAds, ARequestWithNoVideoLoadedDoesNothingAndALaterVideoRewardsOnlyTheLaterRequest) {
    // Built without RewardedScene, whose constructor waits until the video is cached; this test
    // needs the moment before that.
    MonetizationBed bed;
    bed.LoadStartUp();
    bed.LoadLevel(R"({"name": "Rewarded", "components": [{"type": "RewardedAds"}]})");
    RewardedAds* runner = bed.Get<RewardedAds>("Rewarded");
    std::vector<std::string> rewards;
    ASSERT_FALSE(bed.w.ads.IsLoaded(engine::AdType::Rewarded)) << "still loading";
    // The request is dropped, not queued: three frames later the video is loaded, yet nothing is
    // on screen and "early" has not run.
    runner->ShowAd([&] { rewards.push_back("early"); });
    bed.w.t.Frames(3);
    EXPECT_EQ(bed.w.ads.AdOnScreen(), std::nullopt);
    EXPECT_TRUE(bed.Running());
    ASSERT_TRUE(bed.w.ads.IsLoaded(engine::AdType::Rewarded));
    runner->ShowAd([&] { rewards.push_back("late"); });
    bed.FramesUntil([&] { return !rewards.empty(); });
    bed.w.t.Frames(2);
    EXPECT_EQ(rewards, std::vector<std::string>{"late"});
}

TEST(RewardedAds, WithNoFillNothingEverShowsOrRewards) {
    RewardedScene s(Ads(true, true));
    s.runner->ShowAd(s.Reward("gold"));
    s.bed.w.t.Frames(10);
    EXPECT_FALSE(s.OnScreen());
    EXPECT_TRUE(s.rewards.empty());
    EXPECT_TRUE(s.bed.Running());
}

// The runner holds one completion at a time, so the second request replaces the first instead of
// adding to it.
TEST(RewardedAds, OfTwoRequestsInARowOnlyTheSecondCanComplete) {
    RewardedScene s;
    s.runner->ShowAd(s.Reward("first"));
    s.runner->ShowAd(s.Reward("second"));
    s.UntilGone();
    EXPECT_EQ(s.rewards, std::vector<std::string>{"second paused logged"});
}

TEST(RewardedAds, ARewardThatThrowsIsLoggedPlayResumesAndItNeverRunsAgain) {
    for (bool finishedFirst : {true, false}) {
        SCOPED_TRACE(finishedFirst ? "finished, then closed" : "closed, then finished");
        RewardedScene s(Ads(finishedFirst));
        int calls = 0;
        s.runner->ShowAd([&calls] {
            ++calls;
            throw std::runtime_error("next level is missing");
        });
        // The exception does not escape the frame loop; it ends up in the world's error list, and
        // the close still brings play back in both orders.
        s.UntilGone();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(s.bed.Running());
        EXPECT_FALSE(s.runner->HasPendingCompletion());
        ASSERT_FALSE(s.bed.w.t.errors.empty());
        EXPECT_NE(s.bed.w.t.errors.back().find("next level is missing"), std::string::npos);

        // Another video that finishes finds nothing to run.
        s.bed.FramesUntil([&s] { return s.bed.w.ads.IsLoaded(engine::AdType::Rewarded); });
        // Shown straight through the SDK and not through ShowAd, so no new completion is stored.
        // If the throwing one had been kept, this video's finish would raise calls to 2.
        ASSERT_TRUE(s.bed.w.ads.Show(engine::AdShowStyle::RewardedVideo));
        s.UntilGone();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(s.bed.Running());
    }
}

TEST(RewardedAds, ListensToTheEightRewardedEventsOnlyWhileEnabled) {
    RewardedScene s;
    const engine::RewardedEvents& e = s.bed.w.ads.Rewarded;
    // Subscriber counts of the eight events, read afresh at each call.
    const auto counts = [&] {
        return std::vector<std::size_t>{e.Loaded.Count(),     e.FailedToLoad.Count(), e.Shown.Count(),
                                        e.ShowFailed.Count(), e.Closed.Count(),       e.Finished.Count(),
                                        e.Clicked.Count(),    e.Expired.Count()};
    };
    // Parentheses make eight elements of value 1; braces would make the two elements 8 and 1.
    // Getting ones again after re-enabling shows that no handler was subscribed twice.
    EXPECT_EQ(counts(), std::vector<std::size_t>(8, 1));
    s.runner->SetEnabled(false);
    EXPECT_EQ(counts(), std::vector<std::size_t>(8, 0));
    s.runner->SetEnabled(true);
    EXPECT_EQ(counts(), std::vector<std::size_t>(8, 1));
}

TEST(RewardedAds, WithoutThePlayPauseServiceTheShownHandlerFailsWithAMissingObjectError) {
    MonetizationBed bed;
    bed.LoadStartUp();
    // This scene has no installer and no play pause object, so the runner has nothing to pause
    // with. The handlers are called directly to let the exception reach the test.
    bed.w.t.Load("Game", R"({"objects": [{"name": "Rewarded", "components": [{"type": "RewardedAds"}]}]})");
    RewardedAds* runner = bed.w.t.world->ActiveScene().Find("Rewarded")->GetComponent<RewardedAds>();
    EXPECT_THROW(runner->OnRewardedVideoShown(engine::AdInfo{engine::AdType::Rewarded}),
                 engine::MissingObjectError);
    EXPECT_THROW(runner->OnRewardedVideoClosed(engine::AdInfo{engine::AdType::Rewarded}),
                 engine::MissingObjectError);
}

} // namespace
