// The tutorials of levels 1 to 3 played through the real game, headless, by a new player who
// follows the finger: what the player sees at each step, what the game reports and what it stores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/ScenarioScript.h"
#include "support/StoredProfile.h"

using testing_support::AnalyticsLines;
using testing_support::Expect;
using testing_support::GameRun;
using testing_support::OpenBox;
using testing_support::PlaceAll;
using testing_support::ReleaseAndPlace;
using testing_support::StoredProfileJson;
using testing_support::Tap;

namespace {

using Lines = std::vector<std::string>;

const std::string Boosters = "Canvas/MainScreen/Boosters/";
const std::string Buy = "tap-object Canvas/PurchaseScreen/Panel/Buy\nwait 0.5\n";
// The freeze offer comes a second into every level while no freeze is owned; the player closes it.
const std::string CloseOffer = "wait 1.5\nexpect-interactable Canvas/PurchaseScreen/Panel/Close\n"
                               "tap-object Canvas/PurchaseScreen/Panel/Close\nwait 0.5\n";

// Level 1: five guided finds, then the magnet bought and used, which carries the sixth item home.
std::string LevelOne() {
    std::string s = "wait-scene Game 30\n" + CloseOffer + Expect("expect-active", "Canvas/Finger") +
                    Expect("expect-inactive", Boosters + "Magnet") +
                    Expect("expect-inactive", "Canvas/MainScreen/Hud/Status") +
                    Expect("expect-inactive", "Canvas/MainScreen/Hud/Pause") +
                    PlaceAll(1, {"Cup", "Apple", "Teapot", "Bottle", "Clock"});
    s += Expect("expect-active", Boosters + "Magnet") + Expect("expect-active", "Canvas/Finger") +
         // The box stays locked until the magnet lesson ends.
         Tap("Level1/Box") + Expect("expect-object", "Level1/Box/Items/Pan");
    s += Tap(Boosters + "Magnet") + Expect("expect-interactable", "Canvas/PurchaseScreen/Panel/Buy") + Buy +
         Tap(Boosters + "Magnet") + "wait 1.5\n" + Expect("expect-object", "Level1/Places/Pan/Pan") +
         Expect("expect-inactive", "Canvas/Finger") +
         Expect("expect-active", "Canvas/MainScreen/Hud/Status") +
         Expect("expect-active", "Canvas/MainScreen/Hud/Pause") +
         Expect("expect-interactable", "Canvas/CompletedScreen/Next");
    return s + "tap-object Canvas/CompletedScreen/Next\nwait 0.5\n";
}

// Level 2: the freeze bought and used, then every item placed.
std::string LevelTwo() {
    std::string s = Expect("expect-object", "Level2/Box") + CloseOffer +
                    Expect("expect-active", "Canvas/Finger") + Expect("expect-active", Boosters + "Freeze") +
                    Expect("expect-inactive", Boosters + "Compass") + Tap("Level2/Box") +
                    Expect("expect-object", "Level2/Box/Items/Towel");
    s += Tap(Boosters + "Freeze") + Buy + Tap(Boosters + "Freeze") +
         Expect("expect-inactive", "Canvas/Finger") + Expect("expect-not-interactable", Boosters + "Freeze") +
         PlaceAll(2, {"Towel", "Duck", "Soap", "Toothbrush", "Mirror", "Plant"});
    return s + "wait 1\n" + Expect("expect-interactable", "Canvas/CompletedScreen/Next") +
           "tap-object Canvas/CompletedScreen/Next\nwait 0.5\n";
}

// Level 3: the compass bought and used; three items out and home; the backlight bought and used.
std::string LevelThree() {
    std::string s = Expect("expect-object", "Level3/Box") + CloseOffer +
                    Expect("expect-active", Boosters + "Compass") +
                    Expect("expect-inactive", Boosters + "Backlight");
    s += Tap(Boosters + "Compass") + Buy + Tap(Boosters + "Compass") +
         Expect("expect-inactive", "Canvas/Finger") + PlaceAll(3, {"Pillow", "Book"}) +
         // The third release locks the box again.
         OpenBox(3) + Tap("Level3/Box") + Expect("expect-object", "Level3/Box/Items/TeddyBear") +
         Expect("expect-inactive", Boosters + "Backlight") +
         "drag-object Lamp Level3/Places/Lamp\nwait 0.5\n" + Expect("expect-active", Boosters + "Backlight") +
         Expect("expect-active", "Canvas/Finger");
    s += Tap(Boosters + "Backlight") + Buy + Tap(Boosters + "Backlight") +
         Expect("expect-no-object", "Canvas/Tutorial/Level3") + Expect("expect-inactive", "Canvas/Finger");
    for (const char* item : {"TeddyBear", "AlarmClock", "Sock"})
        s += ReleaseAndPlace(3, item);
    return s + "wait 1\n" + Expect("expect-interactable", "Canvas/CompletedScreen/Next");
}

std::string Step(int n, const std::string& value) {
    return R"({"Tutorial_)" + std::to_string(n) + R"(":")" + value + R"("})";
}

Lines TutorialLines(const GameRun& run) {
    Lines found;
    for (const auto& [name, params] : AnalyticsLines(run))
        if (name == "Tutorial")
            found.push_back(params);
    return found;
}

} // namespace

TEST(Tutorial, ANewPlayerFollowsTheFingerThroughTheLessonsOfTheFirstThreeLevels) {
    GameRun run;
    ASSERT_EQ(run.Run(LevelOne() + LevelTwo() + LevelThree() + "quit\n"), 0) << run.Output();

    Lines expected{Step(1, "Start")};
    for (const char* item : {"Cup", "Apple", "Teapot", "Bottle", "Clock"})
        for (const char* what : {"OnSpawnItem: ", "OnTakeItem: ", "OnAddItemRoom: "})
            expected.push_back(Step(1, what + std::string(item)));
    for (const char* value : {"OnClickMagneteButton", "OnSpawnItem: Pan", "Comleted"})
        expected.push_back(Step(1, value));
    for (const char* value : {"Start", "OnClickMagneteButton", "Comleted"})
        expected.push_back(Step(2, value));
    for (const char* value :
         {"Start", "OnClickBusterButton: 0", "OnClickBusterButton: 1", "OnClickBusterButton: 2", "Comleted"})
        expected.push_back(Step(3, value));
    EXPECT_EQ(TutorialLines(run), expected);
    EXPECT_NE(run.Log().find("[info] Hide"), std::string::npos);

    // Each lesson topped the gold up to 400 for its purchase; the win gold came on top.
    const auto profile = StoredProfileJson(run);
    EXPECT_EQ(profile.at("OpenedLevels"), 4);
    EXPECT_EQ(profile.at("Gold"), 250);
    for (const auto& help : profile.at("Helps"))
        EXPECT_EQ(help.at("Has"), false) << help.dump();
    // The tutorials store nothing: the keys stay as the new profile wrote them.
    const auto prefs = nlohmann::json::parse(run.ReadFile("prefs.json"));
    for (const char* key : {"TutorialLevel1", "TutorialLevel2", "TutorialLevel3"})
        EXPECT_EQ(prefs.at(key), 0) << key;
}

TEST(Tutorial, RestartingLevelTwoRunsItsLessonAgainTopUpIncluded) {
    GameRun run;
    const std::string script =
        LevelOne() + CloseOffer + Tap(Boosters + "Freeze") + Buy +
        // Gold 200 and a freeze owned (so no offer after the restart); the
        // restart comes before the second click.
        Tap("Canvas/MainScreen/Hud/Pause") + "tap-object Canvas/PauseMenu/Panel/Restart\nwait 2\n" +
        Expect("expect-object", "Level2/Box") + Expect("expect-active", "Canvas/Finger") + Tap("Level2/Box") +
        Expect("expect-object", "Level2/Box/Items/Towel") +
        // The owned freeze is used by the first click, which still tops the gold up.
        Tap(Boosters + "Freeze") + "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    const Lines lines = TutorialLines(run);
    ASSERT_GE(lines.size(), 3u) << run.Log();
    const Lines levelTwo(lines.end() - 3, lines.end());
    EXPECT_EQ(levelTwo,
              (Lines{Step(2, "OnClickMagneteButton"), Step(2, "Start"), Step(2, "OnClickMagneteButton")}));
    const auto profile = StoredProfileJson(run);
    EXPECT_EQ(profile.at("Gold"), 400);
    EXPECT_EQ(profile.at("Helps").at(1).at("Has"), false);
}
