// What follows a level, played through the real game with the simulated ads: the booster offer,
// the completed screen's video reward and the time-over screen's ways on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/StoredProfile.h"

using testing_support::AnalyticsLines;
using testing_support::GameRun;
using testing_support::StoredProfile;
using testing_support::StoreProfile;

namespace {

const char* OfferOpen = "wait-scene Game 30\nwait 1.5\n";
const char* NewPlayerStart = "wait-scene Game 30\nwait 1.5\ntap-object Canvas/PurchaseScreen/Panel/Close\n";

// Five items by hand; then level 1's tutorial holds the box for its magnet lesson: the first click
// opens the purchase screen with the gold topped up to 400, the magnet bought for 300 carries the
// last item home. A new player so leaves level 1 with 100 gold before the win's.
std::string WinLevelOne() {
    std::string script = "tap-object Level1/Box\nwait 1\n";
    for (const char* item : {"Cup", "Apple", "Teapot", "Bottle", "Clock"})
        script += std::string("tap-object Level1/Box\nwait 1\ndrag-object ") + item + " Level1/Places/" +
                  item + "\nwait 0.3\n";
    return script + "tap-object Canvas/MainScreen/Boosters/Magnet\nwait 0.5\n"
                    "tap-object Canvas/PurchaseScreen/Panel/Buy\nwait 0.5\n"
                    "tap-object Canvas/MainScreen/Boosters/Magnet\nwait 2.5\n";
}

// A player on level 1 with this much gold and no booster.
std::string ProfileWithGold(int gold) {
    return R"({"Gold":)" + std::to_string(gold) +
           R"(,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
           R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";
}

nlohmann::json Profile(const GameRun& run) {
    return nlohmann::json::parse(StoredProfile(run));
}

bool Contains(const std::vector<std::pair<std::string, std::string>>& lines, const std::string& name,
              const std::string& params) {
    return std::find(lines.begin(), lines.end(), std::make_pair(name, params)) != lines.end();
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
        const std::string script = std::string(OfferOpen) +
                                   "tap-object Canvas/PurchaseScreen/Panel/Watch\nwait 0.5\n" + c.ending +
                                   "\nwait 0.5\nquit\n";
        ASSERT_EQ(run.Run(script), 0) << run.Output();
        EXPECT_EQ(Profile(run).at("Helps").at(1).at("Has"), c.granted);
        EXPECT_EQ(Contains(AnalyticsLines(run), "Help", R"({"RewardCompleted":"Freeze"})"), c.granted);
    }
}

TEST(LevelOutcome, TheCompletedScreensVideoPaysTheRoulettesMultipleOfTheWinGold) {
    GameRun run;
    const std::string script = std::string(NewPlayerStart) + WinLevelOne() +
                               "tap-object Canvas/CompletedScreen/Roulette/RewardNext\nwait 0.5\n"
                               "ad-finish\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    const int gold = Profile(run).at("Gold");
    // The roulette's slots hold x2, x3 and x5 of the 50 a win pays, on top of the 100 the tutorial left.
    EXPECT_TRUE(gold == 200 || gold == 250 || gold == 350) << gold;
}

TEST(LevelOutcome, AVideoClosedEarlyPaysNothingAndNextStillPaysTheWinGold) {
    GameRun run;
    const std::string script =
        std::string(NewPlayerStart) + WinLevelOne() +
        "tap-object Canvas/CompletedScreen/Roulette/RewardNext\nwait 0.5\n"
        "ad-close\nwait 0.5\n"
        "expect-interactable Canvas/CompletedScreen/Next\n"
        "tap-object Canvas/CompletedScreen/Next\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Profile(run).at("Gold"), 150);
}

TEST(LevelOutcome, AVideoOnTheTimeOverScreenGivesMoreTimeAndGivingUpCostsALife) {
    GameRun run;
    const std::string timer = "Canvas/MainScreen/Hud/Status/Timer/Text ";
    // Level 1's tutorial holds the countdown until the offer closes, 148 seconds before, and hides
    // its display and booster buttons: the return to play shows as the time-over screen's leaving.
    const std::string script = std::string(NewPlayerStart) + "wait 149\n" +
                               "expect-interactable Canvas/TimeOverScreen/ForReward\n"
                               "tap-object Canvas/TimeOverScreen/ForReward\nwait 0.5\nad-finish\nwait 0.5\n"
                               "expect-not-interactable Canvas/TimeOverScreen/ForReward\n"
                               "expect-inactive " +
                               timer +
                               "\n"
                               // The extra minute runs out and the screen is back.
                               "wait 58\nexpect-not-interactable Canvas/TimeOverScreen/GiveUp\n"
                               "wait 3\nexpect-interactable Canvas/TimeOverScreen/GiveUp\n"
                               "tap-object Canvas/TimeOverScreen/GiveUp\nwait 0.5\n"
                               "expect-interactable Canvas/LevelLostScreen/Restart\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Profile(run).at("Health"), 4);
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
        StoreProfile(run, ProfileWithGold(c.gold));
        ASSERT_EQ(
            run.Run(std::string(OfferOpen) + "tap-object Canvas/PurchaseScreen/Panel/Buy\nwait 0.5\nquit\n"),
            0)
            << run.Output();
        const auto profile = Profile(run);
        EXPECT_EQ(profile.at("Gold"), c.goldAfter);
        EXPECT_EQ(profile.at("Helps").at(1).at("Has"), c.owned);
    }
}

TEST(LevelOutcome, ContinuingForGoldBuysAMinuteOnceTheCountdownRunsOut) {
    GameRun run;
    StoreProfile(run, ProfileWithGold(450));
    // Level 1's tutorial holds the countdown until the offer closes, 148 seconds before.
    const std::string script = std::string(NewPlayerStart) + "wait 149\n" +
                               "tap-object Canvas/TimeOverScreen/ForGold\nwait 0.5\n"
                               "expect-not-interactable Canvas/TimeOverScreen/ForGold\n"
                               // A minute bought: the screen is back only when it has run out.
                               "wait 58\nexpect-not-interactable Canvas/TimeOverScreen/ForGold\n"
                               "wait 3\nexpect-interactable Canvas/TimeOverScreen/ForGold\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Profile(run).at("Gold"), 50);
}

TEST(LevelOutcome, AfterTheCoolDownTheNextLevelWaitsBehindAnInterstitialThePlayerCloses) {
    GameRun run;
    // The offer's purchase screen holds the countdown while the interstitial's cool-down runs on
    // real time (level 1's tutorial keeps the pause button away).
    const std::string script = std::string(OfferOpen) +
                               "wait 185\n"
                               "tap-object Canvas/PurchaseScreen/Panel/Close\nwait 0.5\n" +
                               WinLevelOne() +
                               "tap-object Canvas/CompletedScreen/Next\nwait 0.5\n"
                               "expect-object Level1/Box\n"
                               "ad-close\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Profile(run).at("Gold"), 150);
}
