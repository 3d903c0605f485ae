/*
 * Checks who gets a touch while an ad is on screen: the game below it, or the ad and its close
 * button. Pointer events on the game and events from the ads SDK go to one journal, so an exact
 * comparison shows both what happened and that nothing else did. The SDK delivers through a
 * MainThreadQueue that moves only when Drain is called. Ads must therefore be initialised, cached
 * and drained before ShowAd.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/graphics/Screen.h"
#include "engine/sdk/ads/AdOverlay.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/ui/events/PointerTestBed.h"

using namespace engine;
using namespace pointer_test;

namespace {

constexpr const char* AppKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
const Vec2 Middle = Screen::Centre();
// Taken from the overlay's own rectangle, so the tests follow the button if its layout changes.
const Vec2 OnClose = AdOverlay::CloseButton().Centre();

// Short delays let a few drains cover initialising and loading, and a countdown of 0 lets an ad be
// closed as soon as it shows.
AdsSimulation Quick() {
    AdsSimulation s;
    s.initDelayFrames = 1;
    s.loadDelayFrames = 1;
    s.closableAfterFrames = 0;
    return s;
}

// The whole screen is one draggable, tappable game object (the close button's corner too),
// under an ads SDK on its own queue. The SDK's events go to the journal as "ad.<Event>".
class AdOverlayInput : public ::testing::Test {
  protected:
    AdOverlayInput() {
        GameObject* game = bed.Make("Game");
        AddProbe<PointerProbe>(game, "game");
        bed.front->Add(game, {0, 0}, Screen::Size());
        // Both ad types write the same line, so the tests expect "ad.Closed" whichever style was
        // shown.
        Note(ads.Interstitial.Closed, "ad.Closed");
        Note(ads.Rewarded.Closed, "ad.Closed");
        ads.Rewarded.Finished += Delegate<void(const AdReward&)>::Of(
            this, [](const AdReward&) { testing_support::Journal::Main().Add("ad.Finished"); });
        ads.Init(AppKey, {AdType::Interstitial, AdType::Rewarded});
        // Initialising takes frames of the queue, so it is drained before anything is cached, and
        // again afterwards to let the ads load.
        Drain(3);
        ads.Cache(AdType::Interstitial);
        ads.Cache(AdType::Rewarded);
        Drain(3);
    }

    void Note(Event<const AdInfo&>& event, std::string line) {
        // The line is captured by value because the delegate outlives this call's parameter.
        event += Delegate<void(const AdInfo&)>::Of(
            this, [line](const AdInfo&) { testing_support::Journal::Main().Add(line); });
    }
    void Drain(int frames) {
        for (int i = 0; i < frames; ++i)
            queue.Drain();
    }
    void ShowAd(AdShowStyle style = AdShowStyle::Interstitial) {
        // A failed ASSERT returns only from this helper; the test that called it goes on.
        ASSERT_TRUE(ads.Show(style));
        ASSERT_TRUE(ads.AdOnScreen());
    }
    // The journal once the SDK's callbacks have gone out.
    Lines Heard() {
        Drain(2);
        return bed.Take();
    }

    PointerBed bed;
    MainThreadQueue queue;
    // Order matters in these members: ads takes the queue, and platform takes pointers to the
    // bed's world and to ads, so it is built last and destroyed first.
    AdsSdk ads{queue, Quick()};
    ScopedPlatform platform{[this] {
        PlatformServices s;
        s.world = &bed.World();
        s.ads = &ads;
        return s;
    }()};
};

TEST_F(AdOverlayInput, WhileAnAdIsUpNoTouchReachesTheGame) {
    ShowAd();
    bed.Tap(Middle);
    bed.Press(Middle);
    bed.MoveTo(Middle + Vec2{100, 100});
    bed.Release(Middle + Vec2{100, 100});
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_TRUE(ads.AdOnScreen());

    ads.CloseAd();
    EXPECT_EQ(Heard(), (Lines{"ad.Closed"}));
    bed.Tap(Middle);
    EXPECT_EQ(bed.Take(), (Lines{"game.Down", "game.Up", "game.Click"}));
}

TEST_F(AdOverlayInput, ATapOnTheCloseButtonClosesTheAdAndNothingElse) {
    struct Case {
        const char* touch;
        Vec2 press;
        Vec2 release;
        bool closes;
    };
    const Case cases[] = {
        {"tap on the button", OnClose, OnClose, true},
        {"pressed on it, released off it", OnClose, Middle, false},
        {"pressed off it, released on it", Middle, OnClose, false},
        {"tap on the card", AdOverlay::Card().Centre(), AdOverlay::Card().Centre(), false},
    };
    // One ad is shown per case. Press and release must both be on the button for it to close.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touch);
        ShowAd();
        bed.Press(c.press);
        bed.MoveTo(c.release);
        bed.Release(c.release);
        EXPECT_EQ(ads.AdOnScreen().has_value(), !c.closes);
        EXPECT_EQ(Heard(), c.closes ? Lines{"ad.Closed"} : Lines{});
        // Puts away the ad in the cases that left it up. Its late callbacks are drained and thrown
        // away, so that they do not show up in the next case's journal.
        ads.CloseAd();
        Drain(5); // the next one loads
        bed.Take();
    }
}

TEST_F(AdOverlayInput, TheCloseButtonAnswersOnlyOnceItsCountdownHasRun) {
    // Set before the ad is shown, in place of the 0 from Quick.
    ads.Simulation().closableAfterFrames = 3;
    ShowAd(AdShowStyle::RewardedVideo);
    EXPECT_EQ(ads.FramesUntilClosable(), 3);
    bed.Tap(OnClose);
    EXPECT_TRUE(ads.AdOnScreen());
    // The countdown is in drained frames, so three drains take it from 3 to 0.
    Drain(3);
    EXPECT_EQ(ads.FramesUntilClosable(), 0);
    bed.Tap(OnClose);
    EXPECT_FALSE(ads.AdOnScreen());
    EXPECT_EQ(Heard(), (Lines{"ad.Closed"}));
}

TEST_F(AdOverlayInput, ARewardedVideoClosedByThePlayerGrantsNothing) {
    ShowAd(AdShowStyle::RewardedVideo);
    bed.Tap(OnClose);
    // A granted reward would have added "ad.Finished" to the journal.
    EXPECT_EQ(Heard(), (Lines{"ad.Closed"}));
}

TEST_F(AdOverlayInput, APressUnderWayWhenAnAdComesUpEndsWithItsUpAndNothingMore) {
    bed.Press(Middle);
    EXPECT_EQ(bed.Take(), (Lines{"game.Down"}));
    ShowAd();
    bed.MoveTo(Middle + Vec2{50, 0});
    // The game gets the Up it is owed for its Down, but no Click and no drag, although the finger
    // is still held.
    EXPECT_EQ(bed.Take(), (Lines{"game.Up"}));
    bed.MoveTo(Middle + Vec2{100, 0});
    bed.Release(Middle);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(AdOverlayInput, ATouchThatBeganOnTheAdStaysWithItAfterTheAdIsGone) {
    ShowAd();
    bed.Press(Middle);
    ads.CloseAd();
    // A move this long would show as a drag if the touch had passed to the game when the ad
    // closed.
    bed.MoveTo(Middle + Vec2{100, 0});
    bed.Release(Middle + Vec2{100, 0});
    EXPECT_EQ(Heard(), (Lines{"ad.Closed"}));
    bed.Tap(Middle);
    EXPECT_EQ(bed.Take(), (Lines{"game.Down", "game.Up", "game.Click"}));
}

} // namespace
