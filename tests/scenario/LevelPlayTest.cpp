// Level 1 played through the real game, headless, by input scripts: the box, the items and their
// places, the countdown, the boosters and the pauses, checked by what the player would see and by
// what the game stored and reported.
#include <gtest/gtest.h>

#include <algorithm>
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
using testing_support::InOrder;
using testing_support::MagnetLesson;
using testing_support::NewPlayerStart;
using testing_support::PlaceAll;
using testing_support::ProfileJson;
using testing_support::ReleaseAndPlace;
using testing_support::StoredProfileJson;
using testing_support::StoreProfile;
using testing_support::Tap;

namespace {

using Line = std::pair<std::string, std::string>;

// Level 1's items, in the order the box releases them.
const std::vector<std::string> LevelOneItems = {"Cup", "Apple", "Teapot", "Bottle", "Clock", "Pan"};
const std::vector<std::string> FirstFive(LevelOneItems.begin(), LevelOneItems.begin() + 5);

// A player on level 1 who owns every booster (so no freeze offer opens either).
const std::string ProfileOwningEveryBooster = ProfileJson({.owned = {true, true, true, true}});

const std::string Boosters = "Canvas/MainScreen/Boosters/";
const std::string CloseButton = "Canvas/PurchaseScreen/Panel/Close";
const std::string OwnerStart = "wait-scene Game 30\nwait 0.5\n";

// An owner of every booster wins level 1: five items, then the magnet's first click uses it.
std::string OwnerWinsLevelOne() {
    return OwnerStart + PlaceAll(1, FirstFive) + "tap-object " + Boosters +
           "Magnet\nwait 2\ntap-object Canvas/CompletedScreen/Next\nwait 1\nexpect-object Level2/Box\n";
}

// An owner on level 2: the freeze lesson's first click uses the freeze, whose button stays off
// for its minute; its end brings the freeze offer (none is owned now), which is closed; the
// second click opens the purchase screen, also closed. Then every item goes home and Next is pressed.
std::string OwnerWinsLevelTwo() {
    return "tap-object " + Boosters + "Freeze\nwait 61\n" + Tap(CloseButton) + Tap(Boosters + "Freeze") +
           Tap(CloseButton) + PlaceAll(2, {"Towel", "Duck", "Soap", "Toothbrush", "Mirror", "Plant"}) +
           "wait 1\ntap-object Canvas/CompletedScreen/Next\nwait 1\nexpect-object Level3/Box\n";
}

} // namespace

TEST(LevelPlay, DraggingEveryItemHomeWinsTheLevelWithOneStarAPlacement) {
    GameRun run;
    const std::string script = NewPlayerStart + "expect-text Canvas/MainScreen/Hud/Stars/Count 0\n" +
                               PlaceAll(1, FirstFive) + MagnetLesson("1.5") + "wait 1\n" +
                               "expect-text Canvas/MainScreen/Hud/Stars/Count 6\n"
                               "expect-object Level1/Places/Pan/Pan\n"
                               "expect-interactable Canvas/CompletedScreen/Next\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();

    const auto lines = AnalyticsLines(run);
    std::vector<Line> wanted = {{"GameScene", R"({"Enter":"Level_1"})"},
                                {"GameLevel_1", R"({"Box":"Animation"})"}};
    for (const auto& item : LevelOneItems) {
        // The last item is the magnet's, carried home without a tap or a touch.
        if (item == LevelOneItems.back()) {
            wanted.push_back({"Help", R"({"Use":"Magnet"})"});
            wanted.push_back({"LevelProgress", R"({"Completed":"Level_1"})"});
        } else {
            wanted.push_back({"GameLevel_1", R"({"Box":"Tap"})"});
            wanted.push_back({"GameLevel_1", R"({"TakeItem":")" + item + "\"}"});
        }
        wanted.push_back({"GameLevel_1", R"({"FindItem":")" + item + "\"}"});
    }
    EXPECT_TRUE(InOrder(lines, wanted));

    const auto profile = StoredProfileJson(run);
    EXPECT_EQ(profile.at("Stars"), 6);
    EXPECT_EQ(profile.at("OpenedLevels"), 2);
}

TEST(LevelPlay, AnItemDroppedOnAnotherPlaceStaysOutAndCanBeTakenAgain) {
    GameRun run;
    const std::string script = NewPlayerStart +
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
    // Level 1 gives 150 seconds. Its tutorial holds the countdown and hides the display from the
    // first frame; the return from the offer runs it again with a second counted at once, so 148
    // are left.
    const std::string script = NewPlayerStart + "expect-inactive Canvas/MainScreen/Hud/Status\n"
                                                "wait 146\n"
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
        std::string reach;      // script lines that bring the button on screen
        std::string checks;     // script lines run after the button's click
        std::vector<int> spent; // the boosters used by the end, the lessons' included
    };
    // The tutorials show the buttons lesson by lesson: the magnet after level 1's fifth item, the
    // freeze on level 2, the compass and then the backlight on level 3.
    // Level 3 opens with the freeze offer (the level-2 lesson used the freeze), which is closed.
    const std::string levelThree = OwnerWinsLevelOne() + OwnerWinsLevelTwo() +
                                   "wait 1\ntap-object Canvas/PurchaseScreen/Panel/Close\nwait 0.5\n";
    std::string backlight =
        levelThree +
        // The compass points out its places for a few seconds, then the
        // second click (none owned now) opens the purchase screen.
        "tap-object Canvas/MainScreen/Boosters/Compass\nwait 5\n"
        "tap-object Canvas/MainScreen/Boosters/Compass\nwait 0.5\n"
        "tap-object Canvas/PurchaseScreen/Panel/Close\nwait 0.5\ntap-object Level3/Box\nwait 1\n";
    for (const char* item : {"Pillow", "Book", "Lamp"})
        backlight += ReleaseAndPlace(3, item, "0.5");
    const Case cases[] = {
        // The magnet releases the next item and carries it home on its own.
        {"Magnet",
         OwnerStart + PlaceAll(1, FirstFive),
         "wait 1.5\nexpect-object Level1/Places/Pan/Pan\n",
         {0}},
        // The freeze holds the countdown and keeps its button off while it runs.
        {"Freeze",
         OwnerWinsLevelOne(),
         "wait 0.2\nexpect-not-interactable Canvas/MainScreen/Boosters/Freeze\n"
         "expect-text Canvas/MainScreen/Hud/Status/Timer/Text 02:18\nwait 5\n"
         "expect-text Canvas/MainScreen/Hud/Status/Timer/Text 02:18\n",
         {0, 1}},
        {"Compass", levelThree, "wait 1\n", {0, 1, 2}},
        {"Backlight", backlight, "wait 1\n", {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.booster);
        GameRun run;
        StoreProfile(run, ProfileOwningEveryBooster);
        const std::string script =
            c.reach + "tap-object Canvas/MainScreen/Boosters/" + c.booster + "\n" + c.checks + "quit\n";
        ASSERT_EQ(run.Run(script), 0) << run.Output();
        EXPECT_TRUE(Contains(AnalyticsLines(run), {"Help", std::string(R"({"Use":")") + c.booster + "\"}"}));
        const auto helps = StoredProfileJson(run).at("Helps");
        for (const auto& help : helps) {
            const bool spent =
                std::find(c.spent.begin(), c.spent.end(), help.at("Type").get<int>()) != c.spent.end();
            EXPECT_EQ(help.at("Has"), !spent) << help.dump();
        }
    }
}

TEST(LevelPlay, TimeScaleZeroHoldsTheCountdownAndThePauseMenuStopsIt) {
    GameRun run;
    StoreProfile(run, ProfileOwningEveryBooster);
    const std::string timer = "Canvas/MainScreen/Hud/Status/Timer/Text ";
    // Level 1's tutorial holds the countdown and hides it, so the countdown is watched on level 2,
    // whose 140 seconds count 139 at once and 138 a second later.
    const std::string script =
        OwnerWinsLevelOne() + "wait 0.5\n" + Expect("expect-text", timer + "02:18") +
        "set-time-scale 0\nwait 5\n" + Expect("expect-text", timer + "02:18") +
        "set-time-scale 1\nwait 0.75\n" + Expect("expect-text", timer + "02:17") +
        // The pause menu stops the countdown; resuming starts it with a second at once.
        "tap-object Canvas/MainScreen/Hud/Pause\nwait 5\n" + Expect("expect-text", timer + "02:17") +
        Expect("expect-interactable", "Canvas/PauseMenu/Panel/Resume") +
        Tap("Canvas/PauseMenu/Panel/Resume", "0.1") + Expect("expect-text", timer + "02:16") + "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
}
