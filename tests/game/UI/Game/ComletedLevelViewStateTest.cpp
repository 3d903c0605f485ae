/*
 * Plays levels to a win and checks what the completed screen does with it. Winning stores the
 * stars and opens the next level at once, whereas gold is paid only on leaving: 50 through the
 * next button, or a multiple of it after a rewarded video. A test calls Play first, waits for an
 * ad if it needs one, then calls Complete and clicks. The roulette starts only on a first win, so
 * the multiplier helper is of use only after one.
 */
#include "game/UI/Game/ComletedLevelViewState.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Game/Gift.h"
#include "game/UI/Game/ResultScreensBed.h"
#include "game/UI/Game/RouletteView.h"

namespace {

using results_test::BedOptions;
using results_test::Report;
using results_test::ResultsBed;
using Reports = std::vector<Report>;

constexpr const char* Screen = "Canvas/CompletedScreen";
constexpr const char* Roulette = "Canvas/CompletedScreen/Roulette";

// A level is won for the first time when its number equals openedLevels; a lower number makes it a
// replay. With the default levelCount of 3, level 3 is the last one.
BedOptions Opened(int openedLevels, int levelCount = 3) {
    BedOptions o;
    o.profile.OpenedLevels = openedLevels;
    o.levelCount = levelCount;
    return o;
}

game::ComletedLevelViewState& ScreenOf(ResultsBed& bed) {
    return bed.Get<game::ComletedLevelViewState>(Screen);
}

game::RouletteView& RouletteOf(ResultsBed& bed) {
    return bed.Get<game::RouletteView>(Roulette);
}

float Fill(ResultsBed& bed) {
    return bed.Get<engine::Image>("Canvas/CompletedScreen/ProgressBar").FillAmount();
}

std::string TextOf(ResultsBed& bed, const std::string& path) {
    return bed.Get<engine::Text>(path).GetText();
}

// Frames until the arrow stands over a slot worth `multiplier`.
void SpinTo(ResultsBed& bed, int multiplier) {
    // CurrentSlot may be null, so the pointer is tested before its value is read.
    bed.FramesUntil([&] {
        game::RouletteSlot* slot = RouletteOf(bed).CurrentSlot();
        return slot && slot->Value() == multiplier;
    });
    // Checks that the wait ended on the wanted slot and not for some other reason. A failing
    // ASSERT leaves only this helper; the calling test still goes on.
    ASSERT_NE(RouletteOf(bed).CurrentSlot(), nullptr);
    ASSERT_EQ(RouletteOf(bed).CurrentSlot()->Value(), multiplier);
}

TEST(ComletedLevelViewState, StartsHiddenWithTheWinGoldAndTheRouletteOff) {
    ResultsBed bed;
    bed.Play(1);
    EXPECT_FALSE(bed.Shown(Screen));
    // The win gold is written to the label before the level is won, while the screen is still
    // hidden.
    EXPECT_EQ(TextOf(bed, "Canvas/CompletedScreen/OriginGold"), "50");
    EXPECT_FALSE(bed.Find(Roulette)->ActiveSelf());
    EXPECT_TRUE(bed.Shown("Canvas/MainScreen"));
}

TEST(ComletedLevelViewState, FirstWinAddsTheStarsOpensTheNextLevelAndStartsTheRoulette) {
    ResultsBed bed;
    bed.Play(1);
    // Remembers how many reports exist so far, so the comparison below covers only those sent by
    // the win.
    const std::size_t before = bed.Reports().size();
    bed.Complete(3);

    EXPECT_TRUE(bed.Shown(Screen));
    EXPECT_FALSE(bed.Shown("Canvas/MainScreen"));
    EXPECT_EQ(bed.MusicClip(), "sounds/Win.wav");
    EXPECT_EQ(bed.User().Stars, 3);
    EXPECT_EQ(bed.User().OpenedLevels, 2);
    EXPECT_EQ(bed.User().Gold, 0) << "gold is paid only on leaving";
    EXPECT_TRUE(bed.Find(Roulette)->ActiveSelf());
    EXPECT_TRUE(RouletteOf(bed).IsSpining());
    EXPECT_TRUE(bed.Get<engine::UiParticleBurst>("Canvas/CompletedScreen/Confetti").IsPlaying());
    // One level won out of a group of five gives 1/5.
    EXPECT_FLOAT_EQ(Fill(bed), 0.2f);
    EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"LevelProgress", R"({"Completed":"Level_1"})"}}));
    EXPECT_EQ(bed.Logged("GIFT"), 0);
    EXPECT_TRUE(bed.Errors().empty()) << bed.Errors().front();
}

TEST(ComletedLevelViewState, GiftRouletteAndBarFollowTheOpenedLevels) {
    struct Case {
        const char* name;
        int level;
        int openedBefore;
        int openedAfter;
        bool gift;
        bool roulette;
        float fill;
    };
    // The bar follows the number of opened levels, not the level just played: opened minus one,
    // counted in groups of five. The replay of level 2 with 7 opened gives 6, one into the second
    // group, so 0.2. With 6 opened the count is 5, a full group, which shows as 1.0 and not as 0.
    // The roulette needs a first win, and the gift needs that win to fill the bar.
    const Case cases[] = {
        {"first win of level 4", 4, 4, 5, false, true, 0.8f},
        {"first win of level 5", 5, 5, 6, true, true, 1.0f},
        {"replay of level 2", 2, 7, 7, false, false, 0.2f},
        {"replay of the highest level's predecessor", 4, 5, 5, false, false, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsBed bed(Opened(c.openedBefore, 7));
        bed.Play(c.level);
        bed.Complete(2);
        EXPECT_EQ(bed.User().OpenedLevels, c.openedAfter);
        EXPECT_EQ(bed.User().Stars, 2) << "stars come on every win";
        EXPECT_EQ(bed.Logged("GIFT"), c.gift ? 1 : 0);
        EXPECT_EQ(bed.Get<game::Gift>("Canvas/CompletedScreen/Gift").IsPending(), c.gift);
        EXPECT_EQ(bed.Find(Roulette)->ActiveSelf(), c.roulette);
        EXPECT_FLOAT_EQ(Fill(bed), c.fill);
    }
}

TEST(ComletedLevelViewState, NextPaysTheWinGoldAndOpensTheNextLevel) {
    ResultsBed bed;
    bed.Play(1);
    bed.Complete();
    bed.Click("Canvas/CompletedScreen/Next");
    // The gold is in the profile as soon as the click returns; the next level needs one more
    // frame.
    EXPECT_EQ(bed.User().Gold, 50);
    bed.Frames(1);
    EXPECT_EQ(bed.SceneName(), "Game");
    EXPECT_EQ(bed.LevelNumber(), 2);
}

TEST(ComletedLevelViewState, NextWaitsForADueInterstitialBeforePaying) {
    BedOptions o;
    // Such a short delay makes the gate due almost at once. The ASSERT on CanShow and the wait for
    // a loaded ad make sure that the click really meets an interstitial.
    o.interstitialDelay = 0.05f;
    ResultsBed bed(o);
    bed.Play(1);
    bed.WaitLoaded(engine::AdType::Interstitial);
    ASSERT_TRUE(game::InterstitialTimer::Instance->CanShow());
    bed.Complete();
    bed.Click("Canvas/CompletedScreen/Next");
    bed.Frames(1);
    ASSERT_TRUE(bed.w.ads.AdOnScreen().has_value());
    // Payment and level change both wait behind the ad, so neither may be visible while it is on
    // screen.
    EXPECT_EQ(bed.User().Gold, 0);
    EXPECT_EQ(bed.LevelNumber(), 1);

    bed.WaitAdGone();
    bed.Frames(1);
    EXPECT_EQ(bed.User().Gold, 50);
    EXPECT_EQ(bed.LevelNumber(), 2);
}

TEST(ComletedLevelViewState, AVideoWatchedToItsEndPaysTheMultipliedGoldInstead) {
    ResultsBed bed;
    bed.Play(1);
    // The video must be loaded before the click, or the reward button would have nothing to show.
    bed.WaitLoaded(engine::AdType::Rewarded);
    bed.Complete();
    SpinTo(bed, 3);
    // The label already shows the product for the slot under the arrow: 3 times 50.
    EXPECT_EQ(TextOf(bed, "Canvas/CompletedScreen/Roulette/RewardGold"), "150");
    const std::size_t before = bed.Reports().size();

    bed.Click("Canvas/CompletedScreen/Roulette/RewardNext");
    // The start is reported by the click itself, the finish only once the video has been watched
    // to its end.
    EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"Ads", R"({"RewardStart":"Completed: Level_1"})"}}));
    bed.WaitAdGone();
    EXPECT_EQ(bed.User().Gold, 150) << "no further 50 on this way out";
    EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"Ads", R"({"RewardStart":"Completed: Level_1"})"},
                                                {"Ads", R"({"RewardFinish":"Completed: Level_1"})"}}));
    bed.Frames(1);
    EXPECT_EQ(bed.LevelNumber(), 2);
}

TEST(ComletedLevelViewState, TheRewardButtonHaltsTheMultiplierEvenWithoutAVideo) {
    BedOptions o;
    o.ads.rewardedNoFill = true;
    ResultsBed bed(o);
    bed.Play(1);
    bed.Complete();
    SpinTo(bed, 5);
    bed.Click("Canvas/CompletedScreen/Roulette/RewardNext");
    // Taken right after the click, so the comparison 20 frames later shows that the arrow stopped
    // there and then, although no video could play. The amount stays at 5 times 50.
    const float x = bed.Get<engine::RectTransform>("Canvas/CompletedScreen/Roulette/Arrow").Position().x;
    bed.Frames(20);
    EXPECT_FLOAT_EQ(bed.Get<engine::RectTransform>("Canvas/CompletedScreen/Roulette/Arrow").Position().x, x);
    EXPECT_EQ(ScreenOf(bed).GoldForReward(), 250);
    EXPECT_EQ(TextOf(bed, "Canvas/CompletedScreen/Roulette/RewardGold"), "250");
}

TEST(ComletedLevelViewState, AVideoClosedEarlyOrMissingPaysNothingAndTheScreenStays) {
    struct Case {
        const char* name;
        bool noFill;
    };
    for (const Case& c : {Case{"closed early", false}, Case{"no video loaded", true}}) {
        SCOPED_TRACE(c.name);
        BedOptions o;
        o.ads.rewardedOutcome = engine::AdShowOutcome::Skipped;
        o.ads.rewardedNoFill = c.noFill;
        ResultsBed bed(o);
        bed.Play(1);
        // With no fill a video would never become ready, so there is nothing to wait for.
        if (!c.noFill)
            bed.WaitLoaded(engine::AdType::Rewarded);
        bed.Complete();
        SpinTo(bed, 3);
        const std::size_t before = bed.Reports().size();
        bed.Click("Canvas/CompletedScreen/Roulette/RewardNext");
        bed.WaitAdGone();
        bed.Frames(2);
        // The start is reported in both cases, even when no video exists. The missing finish
        // report goes with the missing payment.
        EXPECT_EQ(bed.ReportsFrom(before), (Reports{{"Ads", R"({"RewardStart":"Completed: Level_1"})"}}));
        EXPECT_EQ(bed.User().Gold, 0);
        EXPECT_TRUE(bed.Shown(Screen));
        EXPECT_EQ(bed.LevelNumber(), 1);

        bed.Click("Canvas/CompletedScreen/Next");
        EXPECT_EQ(bed.User().Gold, 50) << "the next-level button still works";
    }
}

TEST(ComletedLevelViewState, ARewardWithoutAnyMultiplierPaysThePlainWinGold) {
    ResultsBed bed(Opened(5));
    bed.Play(2);
    bed.Complete();
    ASSERT_FALSE(bed.Find(Roulette)->ActiveSelf()) << "a replay never spins";
    // Called directly because the reward button lies under the roulette, which is switched off on
    // a replay. With no multiplier chosen the payment falls back to the plain 50.
    ScreenOf(bed).ComletedReward();
    EXPECT_EQ(bed.User().Gold, 50);
    EXPECT_EQ(TextOf(bed, "Canvas/CompletedScreen/Roulette/RewardGold"), "0") << "the label keeps its amount";
}

TEST(ComletedLevelViewState, AfterTheLastLevelTheMainMenuOpens) {
    ResultsBed bed(Opened(3));
    bed.Play(3);
    bed.Complete();
    bed.Click("Canvas/CompletedScreen/Next");
    EXPECT_EQ(bed.User().Gold, 50);
    // Level 3 of 3 has no successor, so the log gets this line and the menu opens in place of a
    // next level. The win gold is paid all the same.
    EXPECT_EQ(bed.Logged("Levels is Empty. Game is Over"), 1);
    bed.Frames(1);
    EXPECT_EQ(bed.SceneName(), "MainMenu");
}

TEST(ComletedLevelViewState, ItsButtonsIgnoreTapsWhileTheScreenIsHidden) {
    ResultsBed bed;
    bed.Play(1);
    // The level is still being played, so the button exists but its screen is hidden; the tap must
    // neither pay nor change the level.
    bed.Click("Canvas/CompletedScreen/Next");
    bed.Frames(1);
    EXPECT_EQ(bed.User().Gold, 0);
    EXPECT_EQ(bed.LevelNumber(), 1);
}

} // namespace
