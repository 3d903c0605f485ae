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

std::string WinLevelOne() {
    std::string script = "tap-object Level1/Box\nwait 1\n";
    for (const char* item : {"Cup", "Apple", "Teapot", "Bottle", "Clock", "Pan"})
        script += std::string("tap-object Level1/Box\nwait 1\ndrag-object ") + item + " Level1/Places/" + item +
                  "\nwait 0.3\n";
    return script + "wait 1\n";
}

// A player on level 1 with this much gold and no booster.
std::string ProfileWithGold(int gold) {
    return R"({"Gold":)" + std::to_string(gold) +
           R"(,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
           R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";
}

nlohmann::json Profile(const GameRun& run) { return nlohmann::json::parse(StoredProfile(run)); }

bool Contains(const std::vector<std::pair<std::string, std::string>>& lines, const std::string& name,
              const std::string& params) {
    return std::find(lines.begin(), lines.end(), std::make_pair(name, params)) != lines.end();
}

}  // namespace

TEST(LevelOutcome, TheFreezeOfferGrantsTheBoosterForAWatchedVideoOnly) {
    struct Case {
        const char* ending;
        bool granted;
    };
    for (const Case& c : {Case{"ad-finish", true}, Case{"ad-close", false}}) {
        SCOPED_TRACE(c.ending);
        GameRun run;
        const std::string script = std::string(OfferOpen) + "tap-object Canvas/PurchaseScreen/Panel/Watch\nwait 0.5\n" +
                                   c.ending + "\nwait 0.5\nquit\n";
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
    // The roulette's slots hold x2, x3 and x5 of the 50 a win pays.
    EXPECT_TRUE(gold == 100 || gold == 150 || gold == 250) << gold;
}

TEST(LevelOutcome, AVideoClosedEarlyPaysNothingAndNextStillPaysTheWinGold) {
    GameRun run;
    const std::string script = std::string(NewPlayerStart) + WinLevelOne() +
                               "tap-object Canvas/CompletedScreen/Roulette/RewardNext\nwait 0.5\n"
                               "ad-close\nwait 0.5\n"
                               "expect-interactable Canvas/CompletedScreen/Next\n"
                               "tap-object Canvas/CompletedScreen/Next\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Profile(run).at("Gold"), 50);
}

TEST(LevelOutcome, AVideoOnTheTimeOverScreenGivesMoreTimeAndGivingUpCostsALife) {
    GameRun run;
    const std::string timer = "Canvas/MainScreen/Hud/Status/Timer/Text ";
    const std::string script = std::string(NewPlayerStart) + "wait 148\n" +
                               "expect-interactable Canvas/TimeOverScreen/ForReward\n"
                               "tap-object Canvas/TimeOverScreen/ForReward\nwait 0.5\nad-finish\nwait 0.5\n"
                               "expect-interactable Canvas/MainScreen/Boosters/Magnet\n"
                               "expect-text " + timer + "00:59\n"
                               "wait 60\n"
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
        ASSERT_EQ(run.Run(std::string(OfferOpen) + "tap-object Canvas/PurchaseScreen/Panel/Buy\nwait 0.5\nquit\n"), 0)
            << run.Output();
        const auto profile = Profile(run);
        EXPECT_EQ(profile.at("Gold"), c.goldAfter);
        EXPECT_EQ(profile.at("Helps").at(1).at("Has"), c.owned);
    }
}

TEST(LevelOutcome, ContinuingForGoldBuysAMinuteOnceTheCountdownRunsOut) {
    GameRun run;
    StoreProfile(run, ProfileWithGold(450));
    const std::string script = std::string(NewPlayerStart) + "wait 148\n" +
                               "tap-object Canvas/TimeOverScreen/ForGold\nwait 0.5\n"
                               "expect-interactable Canvas/MainScreen/Boosters/Magnet\n"
                               "expect-text Canvas/MainScreen/Hud/Status/Timer/Text 00:59\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Profile(run).at("Gold"), 50);
}

TEST(LevelOutcome, AfterTheCoolDownTheNextLevelWaitsBehindAnInterstitialThePlayerCloses) {
    GameRun run;
    // The pause menu holds the countdown while the interstitial's cool-down runs on real time.
    const std::string script = std::string(NewPlayerStart) +
                               "tap-object Canvas/MainScreen/Hud/Pause\nwait 185\n"
                               "tap-object Canvas/PauseMenu/Panel/Resume\nwait 0.5\n" + WinLevelOne() +
                               "tap-object Canvas/CompletedScreen/Next\nwait 0.5\n"
                               "expect-object Level1/Box\n"
                               "ad-close\nwait 2\nexpect-object Level2/Box\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Profile(run).at("Gold"), 50);
}
