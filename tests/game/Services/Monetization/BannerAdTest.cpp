/*
 * Checks that the banner component shows its banner at its first frame, logs a successful load,
 * and listens to the SDK's banner events just while it is enabled. A BannerScene bundles the
 * simulated SDK with a loaded scene, and the tests then step frames. What is on screen belongs to
 * the SDK, so it outlives the component.
 */
#include "game/Services/Monetization/BannerAd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"

namespace {

using composition_test::CompositionWorld;
using game::BannerAd;

engine::AdsSimulation Quick(bool noFill) {
    engine::AdsSimulation s;
    s.initDelayFrames = 1;
    s.loadDelayFrames = 2;
    s.bannerNoFill = noFill;
    return s;
}

struct BannerScene {
    explicit BannerScene(bool noFill) : w(Quick(noFill)) {
        // The SDK is initialised and given its one delay frame before the scene is loaded, so the
        // banner meets an SDK that is already running.
        w.ads.Init("key", {engine::AdType::Interstitial, engine::AdType::Banner, engine::AdType::Rewarded});
        w.t.Frames(1);
        w.t.Load("MainMenu", R"({"objects": [{"name": "Banner", "components": [{"type": "BannerAd"}]}]})");
        banner = w.t.world->ActiveScene().Find("Banner")->GetComponent<BannerAd>();
    }
    // Counts log lines that contain the text; the search is case-sensitive.
    long Count(const std::string& text) const {
        return std::count_if(w.log.begin(), w.log.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    CompositionWorld w;
    BannerAd* banner = nullptr;
};

TEST(BannerAd, ShowsTheBottomBannerAtItsFirstFrameAndLogsItsLoad) {
    BannerScene s(false);
    EXPECT_FALSE(s.w.ads.BannerVisible());
    // Four frames cover the banner's first frame and the two-frame load after it.
    s.w.t.Frames(4);
    EXPECT_TRUE(s.w.ads.BannerVisible());
    EXPECT_EQ(s.Count("Banner loaded"), 1);
}

TEST(BannerAd, ListensToTheSixBannerEventsOnlyWhileEnabledAndOnceAfterReEnabling) {
    BannerScene s(false);
    const engine::BannerEvents& events = s.w.ads.Banner;
    // The events are read afresh on each call. A count of 1 means the banner is the sole listener,
    // and 2 after re-enabling would mean it had subscribed twice.
    const auto counts = [&] {
        return std::vector<std::size_t>{events.Loaded.Count(),  events.FailedToLoad.Count(),
                                        events.Shown.Count(),   events.ShowFailed.Count(),
                                        events.Clicked.Count(), events.Expired.Count()};
    };
    EXPECT_EQ(counts(), std::vector<std::size_t>(6, 1));
    s.banner->SetEnabled(false);
    EXPECT_EQ(counts(), std::vector<std::size_t>(6, 0));
    s.banner->SetEnabled(true);
    EXPECT_EQ(counts(), std::vector<std::size_t>(6, 1));
    s.w.t.Load("Game", R"({"objects": []})");
    EXPECT_EQ(counts(), std::vector<std::size_t>(6, 0)) << "the banner's scene is gone";
}

TEST(BannerAd, AShownBannerStaysOnScreenWhenItsSceneIsReplaced) {
    BannerScene s(false);
    s.w.t.Frames(4);
    s.w.t.Load("Game", R"({"objects": []})");
    s.w.t.Frames(2);
    EXPECT_TRUE(s.w.ads.BannerVisible());
}

TEST(BannerAd, ABannerThatFailsToLoadIsNeitherLoggedNorRetried) {
    BannerScene s(true);
    int failures = 0;
    s.w.ads.Banner.FailedToLoad.Subscribe(engine::Delegate<void(const engine::AdError&)>::Of(
        &failures, [&](const engine::AdError&) { ++failures; }));
    // Thirty frames are many times the two-frame load, so a retry would show up as a second
    // failure. The test's own listener proves that the one load did fail.
    s.w.t.Frames(30);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(s.w.ads.BannerVisible());
    EXPECT_EQ(s.Count("Banner") + s.Count("banner"), 0);
    EXPECT_TRUE(s.w.t.errors.empty());
}

} // namespace
