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
const char* NewPlayerStart = "wait-scene Game 30\n"
                             "wait 1.5\n"
                             "tap-object Canvas/PurchaseScreen/Panel/Close\n";

const char* OwnerStart = "wait-scene Game 30\nwait 0.5\n";

// Opens the box once, then releases each of the first `count` items and drops it on its own place.
std::string PlaceItems(std::size_t count) {
    std::string script = "tap-object Level1/Box\nwait 1\n";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& item = LevelOneItems[i];
        script +=
            "tap-object Level1/Box\nwait 1\ndrag-object " + item + " Level1/Places/" + item + "\nwait 0.3\n";
    }
    return script;
}

// Level 1's tutorial holds the box after five items until its magnet lesson: the first click on
// the magnet opens the purchase screen (gold topped up to 400), the second uses the magnet bought,
// which carries the last item home.
const char* MagnetLesson = "tap-object Canvas/MainScreen/Boosters/Magnet\nwait 0.5\n"
                           "tap-object Canvas/PurchaseScreen/Panel/Buy\nwait 0.5\n"
                           "tap-object Canvas/MainScreen/Boosters/Magnet\nwait 1.5\n";

// An owner of every booster wins level 1: five items, then the magnet's first click uses it.
std::string OwnerWinsLevelOne() {
    return std::string(OwnerStart) + PlaceItems(5) +
           "tap-object Canvas/MainScreen/Boosters/Magnet\nwait 2\n"
           "tap-object Canvas/CompletedScreen/Next\nwait 1\nexpect-object Level2/Box\n";
}

// An owner on level 2: the freeze lesson's first click uses the freeze, whose button stays off
// for its minute; its end brings the freeze offer (none is owned now), which is closed; the
// second click opens the purchase screen, also closed. Then every item goes home and Next is pressed.
std::string OwnerWinsLevelTwo() {
    std::string script =
        "tap-object Canvas/MainScreen/Boosters/Freeze\nwait 61\n"
        "tap-object Canvas/PurchaseScreen/Panel/Close\nwait 0.5\n"
        "tap-object Canvas/MainScreen/Boosters/Freeze\nwait 0.5\n"
        "tap-object Canvas/PurchaseScreen/Panel/Close\nwait 0.5\ntap-object Level2/Box\nwait 1\n";
    for (const char* item : {"Towel", "Duck", "Soap", "Toothbrush", "Mirror", "Plant"})
        script += std::string("tap-object Level2/Box\nwait 1\ndrag-object ") + item + " Level2/Places/" +
                  item + "\nwait 0.3\n";
    return script + "wait 1\ntap-object Canvas/CompletedScreen/Next\nwait 1\nexpect-object Level3/Box\n";
}

bool Contains(const std::vector<Line>& lines, const Line& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether `wanted` appears in `lines` in this order (other lines may come between).
bool InOrder(const std::vector<Line>& lines, const std::vector<Line>& wanted) {
    auto at = lines.begin();
    for (const auto& w : wanted) {
        at = std::find(at, lines.end(), w);
        if (at == lines.end())
            return false;
        ++at;
    }
    return true;
}

nlohmann::json Profile(const GameRun& run) {
    return nlohmann::json::parse(StoredProfile(run));
}

} // namespace

TEST(LevelPlay, DraggingEveryItemHomeWinsTheLevelWithOneStarAPlacement) {
    GameRun run;
    const std::string script = std::string(NewPlayerStart) +
                               "expect-text Canvas/MainScreen/Hud/Stars/Count 0\n" + PlaceItems(5) +
                               MagnetLesson + "wait 1\n" +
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
    // Level 1 gives 150 seconds. Its tutorial holds the countdown and hides the display from the
    // first frame; the return from the offer runs it again with a second counted at once, so 148
    // are left.
    const std::string script = std::string(NewPlayerStart) +
                               "expect-inactive Canvas/MainScreen/Hud/Status\n"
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
        backlight += std::string("tap-object Level3/Box\nwait 1\ndrag-object ") + item + " Level3/Places/" +
                     item + "\nwait 0.5\n";
    const Case cases[] = {
        // The magnet releases the next item and carries it home on its own.
        {"Magnet",
         std::string(OwnerStart) + PlaceItems(5),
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
        StoreProfile(run, ProfileOwningEveryBooster());
        const std::string script =
            c.reach + "tap-object Canvas/MainScreen/Boosters/" + c.booster + "\n" + c.checks + "quit\n";
        ASSERT_EQ(run.Run(script), 0) << run.Output();
        EXPECT_TRUE(Contains(AnalyticsLines(run), {"Help", std::string(R"({"Use":")") + c.booster + "\"}"}));
        const auto helps = Profile(run).at("Helps");
        for (const auto& help : helps) {
            const bool spent =
                std::find(c.spent.begin(), c.spent.end(), help.at("Type").get<int>()) != c.spent.end();
            EXPECT_EQ(help.at("Has"), !spent) << help.dump();
        }
    }
}

TEST(LevelPlay, TimeScaleZeroHoldsTheCountdownAndThePauseMenuStopsIt) {
    GameRun run;
    StoreProfile(run, ProfileOwningEveryBooster());
    const std::string timer = "Canvas/MainScreen/Hud/Status/Timer/Text ";
    // Level 1's tutorial holds the countdown and hides it, so the countdown is watched on level 2,
    // whose 140 seconds count 139 at once and 138 a second later.
    const std::string script =
        OwnerWinsLevelOne() + "wait 0.5\n" + "expect-text " + timer +
        "02:18\n"
        "set-time-scale 0\nwait 5\n"
        "expect-text " +
        timer +
        "02:18\n"
        "set-time-scale 1\nwait 0.75\n"
        "expect-text " +
        timer +
        "02:17\n"
        // The pause menu stops the countdown; resuming starts it with a second at once.
        "tap-object Canvas/MainScreen/Hud/Pause\nwait 5\n"
        "expect-text " +
        timer +
        "02:17\n"
        "expect-interactable Canvas/PauseMenu/Panel/Resume\n"
        "tap-object Canvas/PauseMenu/Panel/Resume\nwait 0.1\n"
        "expect-text " +
        timer +
        "02:16\n"
        "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
}
