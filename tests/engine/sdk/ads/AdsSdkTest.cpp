/*
 * Drives the simulated ads SDK frame by frame and compares the events it raises with exact lists.
 * Calls such as Init, Cache and Show return at once, and their events arrive later, when the
 * main-thread queue is drained; one drain stands for one frame. A journal subscribed to the SDK
 * turns each event into a line, and Take empties it, so a test reads only what happened since its
 * last Take. Tests script delays, missing fill and outcomes through the simulation settings.
 */
#include "engine/sdk/ads/AdsSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

using engine::AdError;
using engine::AdInfo;
using engine::AdReward;
using engine::AdShowOutcome;
using engine::AdShowStyle;
using engine::AdsInitResult;
using engine::AdsSdk;
using engine::AdsSimulation;
using engine::AdType;
using engine::MainThreadQueue;

namespace {

constexpr const char* AppKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
const std::vector<AdType> AllTypes = {AdType::Interstitial, AdType::Banner, AdType::Rewarded};

// Writes every SDK event as "<format>.<event>" ("banner.Loaded", "rewarded.Finished 1 Reward").
class AdsJournal {
  public:
    // Subscribes to every event set at once, so an event nobody expected also lands in the list
    // and fails the comparison. Finished exists for rewarded ads and carries a reward, so it is
    // attached separately.
    explicit AdsJournal(AdsSdk& sdk) {
        sdk.Initialized += Handler<const AdsInitResult&>([this](const AdsInitResult& r) {
            Add("Initialized" + std::string(r.Succeeded() ? "" : " with errors"));
        });
        Attach(sdk.Banner, "banner");
        Attach(sdk.Interstitial, "interstitial");
        Attach(sdk.Rewarded, "rewarded");
        sdk.Rewarded.Finished += Handler<const AdReward&>([this](const AdReward& r) {
            Add("rewarded.Finished " + std::to_string(r.amount) + " " + r.currency);
        });
    }
    // Returns the lines and leaves the journal empty in one step.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }
    // Looks without removing anything, which lets it serve as a waiting condition before the lines
    // are taken.
    bool Has(const std::string& line) const {
        return std::find(_lines.begin(), _lines.end(), line) != _lines.end();
    }
    // Holds the most recent error of any format. Take does not reset it, so check it right after
    // the failure it belongs to.
    const AdError& LastError() const { return _lastError; }

  private:
    template <class Arg, class F> engine::Delegate<void(Arg)> Handler(F f) {
        return engine::Delegate<void(Arg)>::Of(this, std::move(f));
    }
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    void Info(engine::Event<const AdInfo&>& event, std::string name) {
        event += Handler<const AdInfo&>([this, name](const AdInfo&) { Add(name); });
    }
    void Error(engine::Event<const AdError&>& event, std::string name) {
        event += Handler<const AdError&>([this, name](const AdError& e) {
            _lastError = e;
            Add(name);
        });
    }
    // A template because the event sets of the formats need not share a type.
    template <class Events> void Attach(Events& events, const std::string& format) {
        Info(events.Loaded, format + ".Loaded");
        Error(events.FailedToLoad, format + ".FailedToLoad");
        Info(events.Shown, format + ".Shown");
        Error(events.ShowFailed, format + ".ShowFailed");
        Info(events.Clicked, format + ".Clicked");
        Info(events.Expired, format + ".Expired");
        // Decided at compile time: an event set without a Closed member simply skips this line
        // instead of failing to compile.
        if constexpr (requires { events.Closed; })
            Info(events.Closed, format + ".Closed");
    }

    std::vector<std::string> _lines;
    AdError _lastError;
};

using Lines = std::vector<std::string>;

// An SDK on its own queue, with short delays: init 2 frames, loads 3, full-screen ads 5 on screen.
// Waits drain until a condition holds, so the tests do not depend on how the queue counts frames.
class AdsSdkTest : public ::testing::Test {
  protected:
    // Called while the fixture's members are still being built, so it relies on none of them.
    static AdsSimulation Quick() {
        AdsSimulation s;
        s.initDelayFrames = 2;
        s.loadDelayFrames = 3;
        s.onScreenFrames = 5;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            _queue.Drain();
    }
    // Tests the condition before each drain and once more at the end, so one that already holds
    // costs no frames and one met by the last allowed drain still counts. Returns false on running
    // out of frames.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 50) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            _queue.Drain();
        return done();
    }
    // Leaves an interstitial and a rewarded ad loaded and the journal empty; no banner is
    // requested. The Cache calls come before start-up has finished, so the SDK has to hold them
    // until then. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void InitAndLoadAll() {
        _sdk.Init(AppKey, AllTypes);
        _sdk.Cache(AdType::Interstitial);
        _sdk.Cache(AdType::Rewarded);
        ASSERT_TRUE(FramesUntil(
            [&] { return _sdk.IsLoaded(AdType::Interstitial) && _sdk.IsLoaded(AdType::Rewarded); }));
        _journal.Take();
    }

    // The order of these members matters: the SDK takes the queue and the journal takes the SDK,
    // so each is built after what it uses and destroyed before it.
    MainThreadQueue _queue;
    AdsSdk _sdk{_queue, Quick()};
    AdsJournal _journal{_sdk};
};

// Runs with a queue and an SDK of its own for each delay. A probe posted to the same queue with
// the same delay tells in which drain the event is due, so the test need not know how the queue
// counts frames.
TEST_F(AdsSdkTest, InitialisedArrivesAfterTheConfiguredFramesNeverInsideInit) {
    for (int delayFrames : {0, 1, 2, 10}) {
        SCOPED_TRACE(delayFrames);
        MainThreadQueue queue;
        AdsSimulation simulation;
        simulation.initDelayFrames = delayFrames;
        AdsSdk sdk(queue, simulation);
        int drain = 0, raisedAt = 0, raised = 0, probeAt = 0;
        sdk.Initialized +=
            engine::Delegate<void(const AdsInitResult&)>::Of(&raised, [&](const AdsInitResult&) {
                ++raised;
                raisedAt = drain;
                EXPECT_TRUE(sdk.IsInitialized());
            });
        sdk.Init(AppKey, AllTypes);
        queue.PostAfterFrames(delayFrames, [&] { probeAt = drain; });
        // The three types together give 7, so each one occupies its own bit. The value is known
        // straight after Init, before start-up completes.
        EXPECT_EQ(sdk.InitializedAdTypes(), 7);
        EXPECT_EQ(raised, 0);
        EXPECT_FALSE(sdk.IsInitialized());
        // The loop counter is the variable both callbacks read, so raisedAt and probeAt hold the
        // number of the drain that ran them. Thirty drains go well past the longest delay of 10
        // and would expose a second event.
        for (drain = 1; drain <= 30; ++drain)
            queue.Drain();
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(raisedAt, probeAt);
        // A delay of 0 still means the first drain, never the Init call itself.
        EXPECT_GE(raisedAt, std::max(delayFrames, 1));
    }
}

// Errors reported by start-up do not prevent it from completing: IsInitialized turns true and the
// load asked for earlier goes ahead.
TEST_F(AdsSdkTest, ScriptedInitErrorsAreReportedAndAdsStillWork) {
    _sdk.Simulation().initErrors = {"network A timed out"};
    _sdk.Init(AppKey, AllTypes);
    _sdk.Cache(AdType::Rewarded);
    ASSERT_TRUE(FramesUntil([&] { return _sdk.IsInitialized(); }));
    EXPECT_EQ(_journal.Take(), (Lines{"Initialized with errors"}));
    ASSERT_TRUE(FramesUntil([&] { return _sdk.IsLoaded(AdType::Rewarded); }));
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.Loaded"}));
}

// Here the Initialized event does arrive, with errors, but IsInitialized stays false. That is why
// the wait looks at the journal: waiting for IsInitialized would run out of frames.
TEST_F(AdsSdkTest, AnEmptyAppKeyFailsTheStartAndEveryLaterRequest) {
    _sdk.Init("", AllTypes);
    _sdk.Cache(AdType::Interstitial);
    ASSERT_TRUE(FramesUntil([&] { return _journal.Has("Initialized with errors"); }));
    EXPECT_EQ(_journal.Take(), (Lines{"Initialized with errors"}));
    EXPECT_FALSE(_sdk.IsInitialized());
    // The Cache call made before start-up ended is answered one frame after the failed start, not
    // dropped.
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"interstitial.FailedToLoad"}));
    EXPECT_EQ(_journal.LastError().code, AdError::Code::NotInitialised);
    EXPECT_FALSE(_sdk.Show(AdShowStyle::BannerBottom));
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"banner.ShowFailed"}));
}

// The second Init names only the banner, so a result still equal to 7 shows that it changed
// nothing. The Show fails because no interstitial was ever cached.
TEST_F(AdsSdkTest, ASecondInitIsIgnoredAndTheAppKeyIsNeverLogged) {
    std::vector<std::string> log;
    const int sink =
        engine::Log::AddSink([&](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    _sdk.Init(AppKey, AllTypes);
    _sdk.Init(AppKey, {AdType::Banner});
    Frames(10);
    _sdk.Show(AdShowStyle::Interstitial);
    Frames(10);
    // The sink writes into a local vector, so it has to be removed before the test returns.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(_sdk.InitializedAdTypes(), 7);
    EXPECT_EQ(_journal.Take(), (Lines{"Initialized", "interstitial.ShowFailed"}));
    // Requires exactly one line, so the search for the key below has something to look through.
    ASSERT_EQ(log.size(), 1u);
    for (const std::string& line : log)
        EXPECT_EQ(line.find(AppKey), std::string::npos) << line;
}

TEST_F(AdsSdkTest, ABannerShownDuringStartUpLoadsAndAppearsAfterIt) {
    _sdk.Init(AppKey, AllTypes);
    // True means the request was accepted, not that a banner is visible: it still has to wait for
    // start-up and then load.
    EXPECT_TRUE(_sdk.Show(AdShowStyle::BannerBottom));
    ASSERT_TRUE(FramesUntil([&] { return _sdk.IsInitialized(); }));
    EXPECT_EQ(_journal.Take(), (Lines{"Initialized"}));
    EXPECT_FALSE(_sdk.BannerVisible());
    ASSERT_TRUE(FramesUntil([&] { return _sdk.BannerVisible(); }));
    EXPECT_EQ(_journal.Take(), (Lines{"banner.Loaded", "banner.Shown"}));
    EXPECT_TRUE(_sdk.BannerVisible());
    // Showing a banner that is already visible succeeds and raises no further event.
    EXPECT_TRUE(_sdk.Show(AdShowStyle::BannerBottom));
    Frames(10);
    EXPECT_EQ(_journal.Take(), Lines{});
}

// Hiding keeps the banner loaded, so showing it again raises only Shown. Destroying gives it up,
// so the next Show has to load first and raises Loaded as well.
TEST_F(AdsSdkTest, BannerHideShowDestroyAndClick) {
    _sdk.Init(AppKey, AllTypes);
    _sdk.Show(AdShowStyle::BannerBottom);
    ASSERT_TRUE(FramesUntil([&] { return _sdk.BannerVisible(); }));
    _journal.Take();

    _sdk.ClickBanner();
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"banner.Clicked"}));

    _sdk.HideBanner();
    EXPECT_FALSE(_sdk.BannerVisible());
    // A click on a hidden banner must leave no trace: the next list holds Shown alone.
    _sdk.ClickBanner();
    _sdk.Show(AdShowStyle::BannerBottom);
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"banner.Shown"}));
    EXPECT_TRUE(_sdk.BannerVisible());

    _sdk.DestroyBanner();
    EXPECT_FALSE(_sdk.BannerVisible());
    EXPECT_FALSE(_sdk.IsLoaded(AdType::Banner));
    _sdk.Show(AdShowStyle::BannerBottom);
    ASSERT_TRUE(FramesUntil([&] { return _sdk.BannerVisible(); }));
    EXPECT_EQ(_journal.Take(), (Lines{"banner.Loaded", "banner.Shown"}));

    _sdk.DestroyBanner();
    _sdk.Show(AdShowStyle::BannerBottom);
    _sdk.DestroyBanner(); // drops the load under way
    Frames(10);
    EXPECT_EQ(_journal.Take(), Lines{});
}

TEST_F(AdsSdkTest, ABannerWithNoFillFailsOnceAndIsNotRetried) {
    _sdk.Simulation().bannerNoFill = true;
    _sdk.Init(AppKey, AllTypes);
    _sdk.Show(AdShowStyle::BannerBottom);
    // With loads of 3 frames, 100 frames would leave room for many retries.
    Frames(100);
    EXPECT_EQ(_journal.Take(), (Lines{"Initialized", "banner.FailedToLoad"}));
    EXPECT_EQ(_journal.LastError().code, AdError::Code::NoFill);
    EXPECT_FALSE(_sdk.BannerVisible());
}

// A type missing from the Init list gets an error code of its own, distinct from the one for an
// SDK that has not started.
TEST_F(AdsSdkTest, ATypeLeftOutOfInitIsRefused) {
    _sdk.Init(AppKey, {AdType::Interstitial, AdType::Rewarded});
    ASSERT_TRUE(FramesUntil([&] { return _sdk.IsInitialized(); }));
    _journal.Take();
    EXPECT_FALSE(_sdk.Show(AdShowStyle::BannerBottom));
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"banner.ShowFailed"}));
    EXPECT_EQ(_journal.LastError().code, AdError::Code::TypeNotInitialised);
}

TEST_F(AdsSdkTest, ShowBeforeInitFailsThroughTheQueue) {
    EXPECT_FALSE(_sdk.Show(AdShowStyle::RewardedVideo));
    // The refusal is known at once from the return value, but its event must wait for the next
    // drain.
    EXPECT_EQ(_journal.Take(), Lines{});
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.ShowFailed"}));
    EXPECT_EQ(_journal.LastError().code, AdError::Code::NotInitialised);
}

TEST_F(AdsSdkTest, RewardedVideoWatchedToItsEndFinishesThenClosesThenReloads) {
    InitAndLoadAll();
    EXPECT_TRUE(_sdk.Show(AdShowStyle::RewardedVideo));
    // Showing uses up the loaded ad immediately, before its Shown event has been delivered.
    EXPECT_FALSE(_sdk.IsLoaded(AdType::Rewarded));
    EXPECT_EQ(_sdk.AdOnScreen(), AdType::Rewarded);
    EXPECT_EQ(_journal.Take(), Lines{});
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.Shown"}));
    // Four drains have now passed since Show, one short of the 5 frames, so the ad must still be
    // up. The wait below then allows up to 4 more.
    Frames(3); // on screen for its 5 frames at least
    EXPECT_EQ(_sdk.AdOnScreen(), AdType::Rewarded);
    EXPECT_EQ(_journal.Take(), Lines{});
    ASSERT_TRUE(FramesUntil([&] { return _journal.Has("rewarded.Closed"); }, 4));
    EXPECT_EQ(_sdk.AdOnScreen(), std::nullopt);
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.Finished 1 Reward", "rewarded.Closed"}));
    // Nobody called Cache again: the SDK loads the next ad by itself after one has closed.
    ASSERT_TRUE(FramesUntil([&] { return _sdk.IsLoaded(AdType::Rewarded); }));
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.Loaded"}));
}

TEST_F(AdsSdkTest, RewardedVideoCanCloseBeforeItFinishes) {
    InitAndLoadAll();
    _sdk.Simulation().finishedBeforeClosed = false;
    _sdk.Simulation().reward = AdReward{5, "gold"};
    _sdk.Show(AdShowStyle::RewardedVideo);
    // Waits for Finished rather than Closed, because in this order Finished is the last event of
    // the show.
    ASSERT_TRUE(FramesUntil([&] { return _journal.Has("rewarded.Finished 5 gold"); }));
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.Shown", "rewarded.Closed", "rewarded.Finished 5 gold"}));
}

// Each scripted show is followed by an unscripted one, which must fall back to the usual outcome.
// Show returns true even when Failed is scripted, so a true result does not promise that the ad
// appears.
TEST_F(AdsSdkTest, ScriptedOutcomesApplyToTheNextShowOnly) {
    InitAndLoadAll();
    struct Case {
        AdShowOutcome outcome;
        Lines events;
    } cases[] = {
        {AdShowOutcome::Skipped, {"rewarded.Shown", "rewarded.Closed", "rewarded.Loaded"}},
        {AdShowOutcome::Failed, {"rewarded.ShowFailed", "rewarded.Loaded"}},
        {AdShowOutcome::Completed,
         {"rewarded.Shown", "rewarded.Finished 1 Reward", "rewarded.Closed", "rewarded.Loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        _sdk.SetNextRewardedOutcome(c.outcome);
        EXPECT_TRUE(_sdk.Show(AdShowStyle::RewardedVideo));
        // Covers the 5 frames on screen and the 3 of the reload that follows, so each round starts
        // with an ad ready and ends with a Loaded line.
        Frames(20);
        EXPECT_EQ(_journal.Take(), c.events);
        _sdk.Show(AdShowStyle::RewardedVideo); // no script: the simulation's outcome, Completed
        Frames(20);
        EXPECT_EQ(_journal.Take(), (Lines{"rewarded.Shown", "rewarded.Finished 1 Reward", "rewarded.Closed",
                                          "rewarded.Loaded"}));
    }
}

// Two of the 5 frames have run when the ad is closed. It leaves the screen inside CloseAd, while
// the Clicked and Closed events come with later frames.
TEST_F(AdsSdkTest, ClosingARewardedVideoEarlyGrantsNothing) {
    InitAndLoadAll();
    _sdk.Show(AdShowStyle::RewardedVideo);
    Frames(2);
    _sdk.ClickAd();
    _sdk.CloseAd();
    EXPECT_EQ(_sdk.AdOnScreen(), std::nullopt);
    Frames(20);
    EXPECT_EQ(_journal.Take(),
              (Lines{"rewarded.Shown", "rewarded.Clicked", "rewarded.Closed", "rewarded.Loaded"}));
}

TEST_F(AdsSdkTest, InterstitialShowsAndClosesWithoutFinished) {
    InitAndLoadAll();
    EXPECT_TRUE(_sdk.Show(AdShowStyle::Interstitial));
    EXPECT_EQ(_sdk.AdOnScreen(), AdType::Interstitial);
    Frames(20);
    EXPECT_EQ(_journal.Take(), (Lines{"interstitial.Shown", "interstitial.Closed", "interstitial.Loaded"}));

    // An ad that fails to show is used up as well, so a reload follows just as after a normal
    // close.
    _sdk.SetNextInterstitialOutcome(AdShowOutcome::Failed);
    EXPECT_TRUE(_sdk.Show(AdShowStyle::Interstitial));
    Frames(20);
    EXPECT_EQ(_journal.Take(), (Lines{"interstitial.ShowFailed", "interstitial.Loaded"}));
}

TEST_F(AdsSdkTest, ShowIsRefusedWhenNotLoadedOrAnotherAdIsOnScreen) {
    InitAndLoadAll();
    _sdk.Show(AdShowStyle::Interstitial);
    EXPECT_FALSE(_sdk.Show(AdShowStyle::RewardedVideo));
    EXPECT_FALSE(_sdk.Show(AdShowStyle::Interstitial));
    Frames(1);
    EXPECT_EQ(_journal.Take(),
              (Lines{"interstitial.Shown", "rewarded.ShowFailed", "interstitial.ShowFailed"}));
    // The last refusal was for the interstitial, whose own loaded ad had just been used, and still
    // the reason given is the ad on screen rather than a missing load.
    EXPECT_EQ(_journal.LastError().code, AdError::Code::AdOnScreen);
    _sdk.CloseAd();
    Frames(1);
    _journal.Take();
    EXPECT_FALSE(_sdk.Show(AdShowStyle::Interstitial)); // the next one is still loading
    Frames(1);
    EXPECT_EQ(_journal.Take(), (Lines{"interstitial.ShowFailed"}));
    EXPECT_EQ(_journal.LastError().code, AdError::Code::NotLoaded);
}

// Unlike an ad that has been shown, a load that failed is not started again by itself; it takes
// another Cache call.
TEST_F(AdsSdkTest, NoFillFailsTheLoadUntilCachedAgain) {
    _sdk.Simulation().interstitialNoFill = true;
    _sdk.Init(AppKey, AllTypes);
    _sdk.Cache(AdType::Interstitial);
    Frames(20);
    EXPECT_EQ(_journal.Take(), (Lines{"Initialized", "interstitial.FailedToLoad"}));
    EXPECT_FALSE(_sdk.IsLoaded(AdType::Interstitial));
    _sdk.Simulation().interstitialNoFill = false;
    _sdk.Cache(AdType::Interstitial);
    _sdk.Cache(AdType::Interstitial); // one load at a time
    Frames(20);
    EXPECT_EQ(_journal.Take(), (Lines{"interstitial.Loaded"}));
}

TEST_F(AdsSdkTest, FinishAdEndsTheAdOnScreenAsIfWatchedToItsEnd) {
    InitAndLoadAll();
    _sdk.FinishAd(); // nothing on screen: nothing happens
    Frames(1);
    EXPECT_EQ(_journal.Take(), Lines{});
    struct Case {
        AdShowStyle style;
        Lines events;
    } cases[] = {
        {AdShowStyle::RewardedVideo,
         {"rewarded.Shown", "rewarded.Finished 1 Reward", "rewarded.Closed", "rewarded.Loaded"}},
        {AdShowStyle::Interstitial, {"interstitial.Shown", "interstitial.Closed", "interstitial.Loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // Far longer than the frames run here, so the ad cannot end by itself and the closing
        // events must come from FinishAd.
        _sdk.Simulation().onScreenFrames = 1000;
        ASSERT_TRUE(_sdk.Show(c.style));
        Frames(1);
        _sdk.FinishAd();
        EXPECT_EQ(_sdk.AdOnScreen(), std::nullopt);
        Frames(20);
        EXPECT_EQ(_journal.Take(), c.events);
    }
}

// Progress is frames played divided by the configured 5. It reads 0 both before the first frame
// and once no ad is on screen, so 0 alone does not tell the two apart.
TEST_F(AdsSdkTest, ProgressTellsHowMuchOfTheAdOnScreenHasPlayed) {
    InitAndLoadAll();
    EXPECT_EQ(_sdk.AdProgress(), 0);
    _sdk.Show(AdShowStyle::RewardedVideo);
    EXPECT_EQ(_sdk.AdProgress(), 0);
    Frames(2);
    EXPECT_FLOAT_EQ(_sdk.AdProgress(), 0.4f); // 2 of its 5 frames
    Frames(2);
    EXPECT_FLOAT_EQ(_sdk.AdProgress(), 0.8f);
    Frames(3);
    EXPECT_EQ(_sdk.AdOnScreen(), std::nullopt);
    EXPECT_EQ(_sdk.AdProgress(), 0);
}

// The setting is changed after Cache has been called and still decides the result, so it is read
// when the load ends, not when it begins.
TEST_F(AdsSdkTest, WhetherALoadFillsIsDecidedWhenItCompletes) {
    _sdk.Init(AppKey, AllTypes);
    ASSERT_TRUE(FramesUntil([&] { return _sdk.IsInitialized(); }));
    _journal.Take();
    _sdk.Cache(AdType::Rewarded);
    _sdk.Simulation().SetNoFill(AdType::Rewarded, true); // while the load is under way
    Frames(10);
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.FailedToLoad"}));
    _sdk.Simulation().SetNoFill(AdType::Rewarded, false);
    _sdk.Cache(AdType::Rewarded);
    Frames(10);
    EXPECT_EQ(_journal.Take(), (Lines{"rewarded.Loaded"}));
}

// The queue outlives the SDK here, and work posted by Init and Show is still waiting in it when
// the SDK goes. Draining it must neither raise events nor touch the destroyed object.
TEST(AdsSdk, CallbacksQueuedForADestroyedSdkAreDropped) {
    MainThreadQueue queue;
    int events = 0;
    auto sdk = std::make_unique<AdsSdk>(queue);
    sdk->Initialized +=
        engine::Delegate<void(const AdsInitResult&)>::Of(&events, [&](const AdsInitResult&) { ++events; });
    sdk->Init(AppKey, AllTypes);
    sdk->Show(AdShowStyle::Interstitial);
    sdk.reset();
    for (int i = 0; i < 100; ++i)
        queue.Drain();
    EXPECT_EQ(events, 0);
}

} // namespace
