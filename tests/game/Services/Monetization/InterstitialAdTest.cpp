/*
 * Checks the gate that a level passes on leaving: it takes a continuation and either runs it at
 * once or shows an interstitial first and runs it after the close. The outcome depends on the
 * shared InterstitialTimer, on whether an ad is loaded and on whether the show succeeds. The gate
 * holds one pending continuation, which a later call replaces. Tests normally call Open, then Due
 * when the cool-down must have passed, and then read the runs list, whose entries tell the order
 * and whether play was running.
 */
#include "game/Services/Monetization/InterstitialAd.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/Services/InterstitialTimer.h"
#include "game/Services/Monetization/MonetizationBed.h"

namespace {

using game::InterstitialAd;
using game::InterstitialTimer;
using monetization_test::MonetizationBed;
using monetization_test::QuickAds;

constexpr const char* Gate = R"({"name": "Gate", "components": [{"type": "InterstitialAd"}]})";

// A level scene with the gate, the cool-down given, and the interstitial cached.
class InterstitialAdTest : public ::testing::Test {
  protected:
    // The simulation is a parameter so that a derived fixture can start with other ad behaviour;
    // it has to be settled before the bed is built.
    explicit InterstitialAdTest(engine::AdsSimulation ads = QuickAds()) : bed(std::move(ads)) {}

    void Open(float delay) {
        // The timer comes first, from the start-up scene, and persists into the level that holds
        // the gate. The three frames give the gate's ad time to load.
        bed.LoadStartUp(MonetizationBed::Timer(delay));
        bed.LoadLevel(Gate);
        gate = bed.Get<InterstitialAd>("Gate");
        bed.w.t.Frames(3);
    }
    // Waits until the cool-down is due.
    void Due() {
        ASSERT_TRUE(bed.FramesUntil([] { return InterstitialTimer::Instance->CanShow(); }));
    }

    // A continuation that notes each run with the play state it found.
    std::function<void()> Leave(const std::string& name) {
        // The name is captured by value because the gate may run this long after the caller's
        // argument is gone. Play state is read at the run, giving entries such as "next running".
        return [this, name] { runs.push_back(name + (bed.Running() ? " running" : " paused")); };
    }
    bool AdOnScreen() const { return bed.w.ads.AdOnScreen().has_value(); }
    void ExpectFailedShowToLeaveOnce();
    void UntilAdGone() {
        bed.FramesUntil([this] { return !AdOnScreen(); });
        // The extra frames leave room for what follows the close: resuming play and running the
        // continuation.
        bed.w.t.Frames(2);
    }

    MonetizationBed bed;
    // Not owned: the object belongs to the loaded level.
    InterstitialAd* gate = nullptr;
    std::vector<std::string> runs;
};

TEST_F(InterstitialAdTest, CachesAnInterstitialWhenCreated) {
    Open(180.0f);
    EXPECT_TRUE(bed.w.ads.IsLoaded(engine::AdType::Interstitial));
}

TEST_F(InterstitialAdTest, WithinTheCoolDownTheContinuationRunsAtOnceAndNothingShows) {
    Open(180.0f);
    gate->LoadAd(Leave("restart"));
    EXPECT_EQ(runs, std::vector<std::string>{"restart running"});
    // Nothing may stay pending after an immediate run, or a later close would run the continuation
    // a second time.
    EXPECT_FALSE(gate->HasPendingCallback());
    bed.w.t.Frames(3);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(InterstitialAdTest, ADueLoadedAdPausesPlayAndTheContinuationRunsOnceAfterTheCloseWithPlayResumed) {
    Open(0.1f);
    Due();
    gate->LoadAd(Leave("next"));
    EXPECT_TRUE(runs.empty());
    // The cool-down restarts inside the gate call, before the ad has appeared, and not when the ad
    // closes.
    EXPECT_FALSE(InterstitialTimer::Instance->CanShow());
    EXPECT_EQ(InterstitialTimer::Instance->CurrentTimer(), 0.1f) << "counted from the gate call";

    bed.w.t.Frames(1);
    ASSERT_TRUE(AdOnScreen());
    EXPECT_TRUE(bed.Paused());
    EXPECT_TRUE(runs.empty());

    UntilAdGone();
    EXPECT_EQ(runs, std::vector<std::string>{"next running"});
    EXPECT_TRUE(bed.Running());
    EXPECT_FALSE(gate->HasPendingCallback());
}

TEST_F(InterstitialAdTest, ThePlayerClosingTheAdAlsoRunsTheContinuation) {
    Open(0.1f);
    Due();
    gate->LoadAd(Leave("menu"));
    bed.w.t.Frames(1);
    ASSERT_TRUE(bed.Paused());
    bed.w.ads.CloseAd();
    bed.w.t.Frames(1);
    EXPECT_EQ(runs, std::vector<std::string>{"menu running"});
}

TEST_F(InterstitialAdTest, TimeSpentPausedDuringTheAdCountsTowardTheNextCoolDown) {
    Open(0.5f);
    Due();
    gate->LoadAd(Leave("next"));
    UntilAdGone();
    ASSERT_EQ(runs.size(), 1u);
    const float left = InterstitialTimer::Instance->CurrentTimer();
    // At least five frames of 1/60 second must have come off while play was paused: 0.5 less 0.083
    // is about 0.417, and 0.001 allows for rounding.
    EXPECT_LT(left, 0.5f - 5.0f / 60 + 0.001f) << "the frames with the ad on screen were counted";
}

TEST_F(InterstitialAdTest, ASecondGateCallWhileTheAdIsOpenRunsItsOwnContinuationAtOnceAndTheFirstNever) {
    Open(0.1f);
    Due();
    gate->LoadAd(Leave("first"));
    bed.w.t.Frames(1);
    ASSERT_TRUE(AdOnScreen());
    // The first call restarted the cool-down, so this one is not due and runs at once, while the
    // ad still has play paused. It also takes over the single pending place, so the first
    // continuation is lost.
    gate->LoadAd(Leave("second"));
    EXPECT_EQ(runs, std::vector<std::string>{"second paused"});
    UntilAdGone();
    EXPECT_EQ(runs, std::vector<std::string>{"second paused"}) << "the close finds nothing pending";
    EXPECT_TRUE(bed.Running());
}

// Asks the gate to leave while an ad is due but its show fails, and checks that the
// continuation ran once, play never paused and the cool-down restarted.
void InterstitialAdTest::ExpectFailedShowToLeaveOnce() {
    int failures = 0;
    bed.w.ads.Interstitial.ShowFailed.Subscribe(engine::Delegate<void(const engine::AdError&)>::Of(
        &failures, [&failures](const engine::AdError&) { ++failures; }));
    gate->LoadAd(Leave("restart"));
    bed.w.t.Frames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(runs, std::vector<std::string>{"restart running"});
    EXPECT_FALSE(gate->HasPendingCallback());
    EXPECT_FALSE(InterstitialTimer::Instance->CanShow()) << "the cool-down restarted all the same";
    // Clears whatever ad is on screen, such as the rewarded one in the refused case, and lets
    // frames pass; neither that close nor a late event may run the continuation again.
    bed.w.ads.CloseAd();
    bed.w.t.Frames(8);
    EXPECT_EQ(runs.size(), 1u);
    // The listener refers to a local, so it is removed before returning. The lambda here is a
    // different one, which leaves &failures as what ties the two delegates together.
    bed.w.ads.Interstitial.ShowFailed.Unsubscribe(
        engine::Delegate<void(const engine::AdError&)>::Of(&failures, [](const engine::AdError&) {}));
}

TEST_F(InterstitialAdTest, AShowFailedEventRunsTheContinuationOnceWithPlayRunning) {
    Open(0.1f);
    Due();
    // The outcome is set after the wait and right before the gate call, so it applies to the show
    // under test.
    bed.w.ads.SetNextInterstitialOutcome(engine::AdShowOutcome::Failed);
    ExpectFailedShowToLeaveOnce();
}

TEST_F(InterstitialAdTest, AShowTheSdkRefusesRunsTheContinuationOnceWithPlayRunning) {
    Open(0.1f);
    bed.w.ads.Cache(engine::AdType::Rewarded);
    Due();
    ASSERT_TRUE(bed.FramesUntil([this] { return bed.w.ads.IsLoaded(engine::AdType::Rewarded); }));
    // Another full-screen ad on screen makes the interstitial's show answer false.
    ASSERT_TRUE(bed.w.ads.Show(engine::AdShowStyle::RewardedVideo));
    bed.w.t.Frames(1);
    // The interstitial has to be loaded still, otherwise the gate would take its no-ad path and
    // the refused show would go untested.
    ASSERT_TRUE(bed.w.ads.IsLoaded(engine::AdType::Interstitial));
    ExpectFailedShowToLeaveOnce();
}

class InterstitialAdNoFillTest : public InterstitialAdTest {
  protected:
    // Static because it supplies the argument for the base constructor, before any part of this
    // object exists.
    static engine::AdsSimulation NoFill() {
        engine::AdsSimulation s = QuickAds();
        s.interstitialNoFill = true;
        return s;
    }
    InterstitialAdNoFillTest() : InterstitialAdTest(NoFill()) {}
};

TEST_F(InterstitialAdNoFillTest, ADueAdWithNoneLoadedRunsAtOnceAndRestartsTheCoolDown) {
    Open(0.1f);
    Due();
    gate->LoadAd(Leave("first"));
    EXPECT_EQ(runs, std::vector<std::string>{"first running"});
    EXPECT_FALSE(InterstitialTimer::Instance->CanShow());
    EXPECT_EQ(InterstitialTimer::Instance->CurrentTimer(), 0.1f);
    // The two calls run at once for different reasons: the first was due but found no ad, and the
    // second falls within the cool-down that the first one restarted.
    gate->LoadAd(Leave("second"));
    EXPECT_EQ(runs, (std::vector<std::string>{"first running", "second running"}));
    bed.w.t.Frames(2);
    EXPECT_FALSE(AdOnScreen());
}

TEST_F(InterstitialAdTest, AContinuationThatThrowsAfterTheCloseLeavesPlayResumedAndNothingPending) {
    Open(0.1f);
    Due();
    // For the checks below to hold, the gate must resume play and clear its pending place before
    // it calls the continuation; a throw would otherwise leave the game paused.
    gate->LoadAd([] { throw std::runtime_error("scene missing"); });
    UntilAdGone();
    EXPECT_TRUE(bed.Running());
    EXPECT_FALSE(gate->HasPendingCallback());
    ASSERT_FALSE(bed.w.t.errors.empty());
    EXPECT_NE(bed.w.t.errors.back().find("scene missing"), std::string::npos) << bed.w.t.errors.back();
}

TEST_F(InterstitialAdTest, WithoutACoolDownTheGateFailsAndTheContinuationStaysPendingUnrun) {
    bed.LoadStartUp("");
    bed.LoadLevel(Gate);
    gate = bed.Get<InterstitialAd>("Gate");
    ASSERT_FALSE(InterstitialTimer::Instance);
    // The gate stores the continuation before it looks for the timer, so the exception leaves it
    // pending and not run.
    EXPECT_THROW(gate->LoadAd(Leave("menu")), engine::MissingObjectError);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(gate->HasPendingCallback());
}

TEST_F(InterstitialAdTest, ListensToTheSevenInterstitialEventsOnlyWhileEnabled) {
    Open(180.0f);
    const engine::FullScreenAdEvents& events = bed.w.ads.Interstitial;
    // A count of 1 for each event means that the gate is its sole listener, and that enabling it
    // again does not subscribe twice.
    const auto counts = [&] {
        return std::vector<std::size_t>{events.Loaded.Count(), events.FailedToLoad.Count(),
                                        events.Shown.Count(),  events.ShowFailed.Count(),
                                        events.Closed.Count(), events.Clicked.Count(),
                                        events.Expired.Count()};
    };
    EXPECT_EQ(counts(), std::vector<std::size_t>(7, 1));
    gate->SetEnabled(false);
    EXPECT_EQ(counts(), std::vector<std::size_t>(7, 0));
    gate->SetEnabled(true);
    EXPECT_EQ(counts(), std::vector<std::size_t>(7, 1));
}

TEST_F(InterstitialAdTest, TheDeveloperShowPausesPlayButLeavesTheCoolDownAndRunsNoContinuation) {
    Open(0.1f);
    Due();
    // ShowAd goes straight to the SDK without asking the cool-down or resetting it, so the timer
    // is still due afterwards.
    gate->ShowAd();
    bed.w.t.Frames(1);
    EXPECT_TRUE(AdOnScreen());
    EXPECT_TRUE(bed.Paused());
    UntilAdGone();
    EXPECT_TRUE(bed.Running());
    EXPECT_TRUE(InterstitialTimer::Instance->CanShow());
    EXPECT_TRUE(runs.empty());
}

} // namespace
