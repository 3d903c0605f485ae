// What follows a level, played through the real game with the simulated ads: the booster offer,
// the completed screen's video reward and the time-over screen's ways on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/GameRun.h"
#include "support/ScenarioScript.h"
#include "support/StoredProfile.h"

using testing_support::AnalyticsLines;
using testing_support::Contains;
using testing_support::Expect;
using testing_support::GameRun;
using testing_support::MagnetLesson;
using testing_support::NewPlayerStart;
using testing_support::OfferOpen;
using testing_support::PlaceAll;
using testing_support::ProfileJson;
using testing_support::StoredProfileJson;
using testing_support::StoreProfile;

namespace {

// Five items by hand; then level 1's magnet lesson carries the last item home with the magnet
// bought for 300 out of the 400 the lesson tops up. A new player so leaves level 1 with 100 gold
// before the win's.
std::string WinLevelOne() {
    return PlaceAll(1, {"Cup", "Apple", "Teapot", "Bottle", "Clock"}) + MagnetLesson("2.5");
}

} // namespace

TEST(LevelOutcome, TheFreezeOfferGrantsTheBoosterForAWatchedVideoOnly) {
    struct Case {
        const char* ending;
        bool granted;
    };
    for (const Case& c : {Case{"ad-finish", true}, Case{"ad-close", false}}) {
        SCOPED_TRACE(c.ending);
        GameRun run;
        const std::string script = OfferOpen + "tap-object Canvas/PurchaseScreen/Panel/Watch\nwait 0.5\n" +
                                   c.ending + "\nwait 0.5\nquit\n";
        ASSERT_EQ(run.Run(script), 0) << run.Output();
        EXPECT_EQ(StoredProfileJson(run).at("Helps").at(1).at("Has"), c.granted);
        EXPECT_EQ(Contains(AnalyticsLines(run), {"Help", R"({"RewardCompleted":"Freeze"})"}), c.granted);
    }
}

TEST(LevelOutcome, TheCompletedScreensVideoPaysTheRoulettesMultipleOfTheWinGold) {
    GameRun run;
    const std::string script = NewPlayerStart + WinLevelOne() +
                               "tap-object Canvas/CompletedScreen/Roulette/RewardNext\nwait 0.5\n"
                               "ad-finish\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    const int gold = StoredProfileJson(run).at("Gold");
    // The roulette's slots hold x2, x3 and x5 of the 50 a win pays, on top of the 100 the tutorial left.
    EXPECT_TRUE(gold == 200 || gold == 250 || gold == 350) << gold;
}

TEST(LevelOutcome, AVideoClosedEarlyPaysNothingAndNextStillPaysTheWinGold) {
    GameRun run;
    const std::string script =
        NewPlayerStart + WinLevelOne() +
        "tap-object Canvas/CompletedScreen/Roulette/RewardNext\nwait 0.5\n"
        "ad-close\nwait 0.5\n"
        "expect-interactable Canvas/CompletedScreen/Next\n"
        "tap-object Canvas/CompletedScreen/Next\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(StoredProfileJson(run).at("Gold"), 150);
}

TEST(LevelOutcome, AVideoOnTheTimeOverScreenGivesMoreTimeAndGivingUpCostsALife) {
    GameRun run;
    const std::string timer = "Canvas/MainScreen/Hud/Status/Timer/Text ";
    // Level 1's tutorial holds the countdown until the offer closes, 148 seconds before, and hides
    // its display and booster buttons: the return to play shows as the time-over screen's leaving.
    const std::string script = NewPlayerStart + "wait 149\n" +
                               Expect("expect-interactable", "Canvas/TimeOverScreen/ForReward") +
                               "tap-object Canvas/TimeOverScreen/ForReward\nwait 0.5\nad-finish\nwait 0.5\n" +
                               Expect("expect-not-interactable", "Canvas/TimeOverScreen/ForReward") +
                               Expect("expect-inactive", timer) +
                               // The extra minute runs out and the screen is back.
                               "wait 58\nexpect-not-interactable Canvas/TimeOverScreen/GiveUp\n"
                               "wait 3\nexpect-interactable Canvas/TimeOverScreen/GiveUp\n"
                               "tap-object Canvas/TimeOverScreen/GiveUp\nwait 0.5\n"
                               "expect-interactable Canvas/LevelLostScreen/Restart\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(StoredProfileJson(run).at("Health"), 4);
}

TEST(LevelOutcome, TheOfferSellsTheFreezeForItsPriceAndRefusesWhenGoldIsShort) {
    struct Case {
        int gold;
        int goldAfter;
        bool owned;
    };
    for (const Case& c : {Case{300, 100, true}, Case{200, 0, true}, Case{199, 199, false}}) {
        SCOPED_TRACE(c.gold);
        GameRun run;
        StoreProfile(run, ProfileJson({.gold = c.gold}));
        ASSERT_EQ(run.Run(OfferOpen + "tap-object Canvas/PurchaseScreen/Panel/Buy\nwait 0.5\nquit\n"), 0)
            << run.Output();
        const auto profile = StoredProfileJson(run);
        EXPECT_EQ(profile.at("Gold"), c.goldAfter);
        EXPECT_EQ(profile.at("Helps").at(1).at("Has"), c.owned);
    }
}

TEST(LevelOutcome, ContinuingForGoldBuysAMinuteOnceTheCountdownRunsOut) {
    GameRun run;
    StoreProfile(run, ProfileJson({.gold = 450}));
    // Level 1's tutorial holds the countdown until the offer closes, 148 seconds before.
    const std::string script = NewPlayerStart + "wait 149\n" +
                               "tap-object Canvas/TimeOverScreen/ForGold\nwait 0.5\n"
                               "expect-not-interactable Canvas/TimeOverScreen/ForGold\n"
                               // A minute bought: the screen is back only when it has run out.
                               "wait 58\nexpect-not-interactable Canvas/TimeOverScreen/ForGold\n"
                               "wait 3\nexpect-interactable Canvas/TimeOverScreen/ForGold\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(StoredProfileJson(run).at("Gold"), 50);
}

TEST(LevelOutcome, AfterTheCoolDownTheNextLevelWaitsBehindAnInterstitialThePlayerCloses) {
    GameRun run;
    // The offer's purchase screen holds the countdown while the interstitial's cool-down runs on
    // real time (level 1's tutorial keeps the pause button away).
    const std::string script = OfferOpen +
                               "wait 185\n"
                               "tap-object Canvas/PurchaseScreen/Panel/Close\nwait 0.5\n" +
                               WinLevelOne() +
                               "tap-object Canvas/CompletedScreen/Next\nwait 0.5\n"
                               "expect-object Level1/Box\n"
                               "ad-close\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(StoredProfileJson(run).at("Gold"), 150);
}
