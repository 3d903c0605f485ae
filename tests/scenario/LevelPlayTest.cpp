// Level 1 played through the real game, headless, by input scripts: the box, the items and their
// places, the countdown, the boosters and the pauses, checked by what the player would see and by
// what the game stored and reported.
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

using Line = std::pair<std::string, std::string>;

// Level 1's items, in the order the box releases them.
const std::vector<std::string> LevelOneItems = {"Cup", "Apple", "Teapot", "Bottle", "Clock", "Pan"};

// A player on level 1 who owns every booster (so no freeze offer opens either).
std::string ProfileOwningEveryBooster() {
    return R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[)"
           R"({"Type":0,"Has":true},{"Type":1,"Has":true},{"Type":2,"Has":true},{"Type":3,"Has":true}]})";
}

// A new player owns no freeze, so the level offers one a second in; the script closes the offer.
const char* NewPlayerStart =
    "wait-scene Game 30\n"
    "wait 1.5\n"
    "tap-object Canvas/PurchaseScreen/Panel/Close\n";

const char* OwnerStart = "wait-scene Game 30\nwait 0.5\n";

// Opens the box once, then releases each item and drops it on its own place.
std::string PlaceEveryItem() {
    std::string script = "tap-object Level1/Box\nwait 1\n";
    for (const auto& item : LevelOneItems)
        script += "tap-object Level1/Box\nwait 1\ndrag-object " + item + " Level1/Places/" + item + "\nwait 0.3\n";
    return script;
}

bool Contains(const std::vector<Line>& lines, const Line& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether `wanted` appears in `lines` in this order (other lines may come between).
bool InOrder(const std::vector<Line>& lines, const std::vector<Line>& wanted) {
    auto at = lines.begin();
    for (const auto& w : wanted) {
        at = std::find(at, lines.end(), w);
        if (at == lines.end()) return false;
        ++at;
    }
    return true;
}

nlohmann::json Profile(const GameRun& run) { return nlohmann::json::parse(StoredProfile(run)); }

}  // namespace

TEST(LevelPlay, DraggingEveryItemHomeWinsTheLevelWithOneStarAPlacement) {
    GameRun run;
    const std::string script = std::string(NewPlayerStart) + "expect-text Canvas/MainScreen/Hud/Stars/Count 0\n" +
                               PlaceEveryItem() + "wait 1\n" +
                               "expect-text Canvas/MainScreen/Hud/Stars/Count 6\n"
                               "expect-object Level1/Places/Pan/Pan\n"
                               "expect-interactable Canvas/CompletedScreen/Next\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();

    const auto lines = AnalyticsLines(run);
    std::vector<Line> wanted = {{"GameScene", R"({"Enter":"Level_1"})"}, {"GameLevel_1", R"({"Box":"Animation"})"}};
    for (const auto& item : LevelOneItems) {
        wanted.push_back({"GameLevel_1", R"({"Box":"Tap"})"});
        wanted.push_back({"GameLevel_1", R"({"TakeItem":")" + item + "\"}"});
        if (item == LevelOneItems.back()) wanted.push_back({"LevelProgress", R"({"Completed":"Level_1"})"});
        wanted.push_back({"GameLevel_1", R"({"FindItem":")" + item + "\"}"});
    }
    EXPECT_TRUE(InOrder(lines, wanted));

    const auto profile = Profile(run);
    EXPECT_EQ(profile.at("Stars"), 6);
    EXPECT_EQ(profile.at("OpenedLevels"), 2);
}

TEST(LevelPlay, AnItemDroppedOnAnotherPlaceStaysOutAndCanBeTakenAgain) {
    GameRun run;
    const std::string script = std::string(NewPlayerStart) +
                               "tap-object Level1/Box\nwait 1\ntap-object Level1/Box\nwait 1\n"
                               "drag-object Cup Level1/Places/Apple\nwait 1\n"
                               "expect-object Cup\nexpect-no-object Level1/Places/Apple/Cup\n"
                               "drag-object Cup Level1/Places/Cup\nwait 0.5\n"
                               "expect-object Level1/Places/Cup/Cup\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_TRUE(InOrder(AnalyticsLines(run), {{"GameLevel_1", R"({"TakeItem":"Cup"})"},
                                              {"GameLevel_1", R"({"PutOnItem":"Cup"})"},
                                              {"GameLevel_1", R"({"TakeItem":"Cup"})"},
                                              {"GameLevel_1", R"({"FindItem":"Cup"})"}}));
}

TEST(LevelPlay, TheCountdownRunningOutOpensTheTimeOverScreen) {
    GameRun run;
    // Level 1 gives 150 seconds. The offer held the countdown and the return to play counted a
    // second at once, so 147 are left.
    const std::string script = std::string(NewPlayerStart) +
                               "expect-text Canvas/MainScreen/Hud/Status/Timer/Text 02:27\n"
                               "wait 145\n"
                               "expect-not-interactable Canvas/TimeOverScreen/ForGold\n"
                               "wait 3\n"
                               "expect-interactable Canvas/TimeOverScreen/ForGold\n"
                               "expect-interactable Canvas/TimeOverScreen/GiveUp\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_TRUE(Contains(AnalyticsLines(run), {"LevelProgress", R"({"TimeIsOver":"Level_1"})"}));
}

TEST(LevelPlay, EachBoosterIsSpentAndReportedFromItsButton) {
    struct Case {
        const char* booster;
        int type;
        std::string checks;  // script lines run after the button's click
    };
    const Case cases[] = {
        // The magnet releases the next item and carries it home on its own.
        {"Magnet", 0, "wait 1.5\nexpect-object Level1/Places/Cup/Cup\n"},
        // The freeze holds the countdown and keeps its button off while it runs.
        {"Freeze", 1,
         "wait 0.2\nexpect-not-interactable Canvas/MainScreen/Boosters/Freeze\n"
         "expect-text Canvas/MainScreen/Hud/Status/Timer/Text 02:29\nwait 5\n"
         "expect-text Canvas/MainScreen/Hud/Status/Timer/Text 02:29\n"},
        {"Compass", 2, "wait 1\n"},
        {"Backlight", 3, "wait 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.booster);
        GameRun run;
        StoreProfile(run, ProfileOwningEveryBooster());
        const std::string script = std::string(OwnerStart) + "tap-object Canvas/MainScreen/Boosters/" + c.booster +
                                   "\n" + c.checks + "quit\n";
        ASSERT_EQ(run.Run(script), 0) << run.Output();
        EXPECT_TRUE(Contains(AnalyticsLines(run), {"Help", std::string(R"({"Use":")") + c.booster + "\"}"}));
        const auto helps = Profile(run).at("Helps");
        for (const auto& help : helps) EXPECT_EQ(help.at("Has"), help.at("Type") != c.type) << help.dump();
    }
}

TEST(LevelPlay, TimeScaleZeroHoldsTheCountdownAndThePauseMenuStopsIt) {
    GameRun run;
    StoreProfile(run, ProfileOwningEveryBooster());
    const std::string timer = "Canvas/MainScreen/Hud/Status/Timer/Text ";
    const std::string script = std::string("wait-scene Game 30\nwait 1.5\n") +  // 149 at once, 148 a second later
                               "expect-text " + timer + "02:28\n"
                               "set-time-scale 0\nwait 5\n"
                               "expect-text " + timer + "02:28\n"
                               "set-time-scale 1\nwait 0.75\n"
                               "expect-text " + timer + "02:27\n"
                               // The pause menu stops the countdown; resuming starts it with a second at once.
                               "tap-object Canvas/MainScreen/Hud/Pause\nwait 5\n"
                               "expect-text " + timer + "02:27\n"
                               "expect-interactable Canvas/PauseMenu/Panel/Resume\n"
                               "tap-object Canvas/PauseMenu/Panel/Resume\nwait 0.1\n"
                               "expect-text " + timer + "02:26\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
}
