// The main menu played through the real game: the level map, the lives coming back, the settings
// toggles and the panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/StoredProfile.h"

using testing_support::GameRun;
using testing_support::StoredProfile;
using testing_support::StoreProfile;

namespace {

const std::string Map = "Canvas/Home/Map/Grid/";
const std::string Lives = "Canvas/Home/TopBar/Lives/";
const std::string Mixer = "audio/AudioMixer.json";
const char* Now = "2027-01-01T10:00:00.0000000+03:00";

// A returning player owning the freeze (so no freeze offer opens in a level).
std::string Profile(int openedLevels, int health = 5, int gold = 100, int stars = 10) {
    return R"({"Gold":)" + std::to_string(gold) + R"(,"Stars":)" + std::to_string(stars) +
           R"(,"IsAdsRemove":false,"Health":)" + std::to_string(health) + R"(,"OpenedLevels":)" +
           std::to_string(openedLevels) +
           R"(,"Helps":[{"Type":0,"Has":false},{"Type":1,"Has":true},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";
}

void StorePrefs(const GameRun& run, const std::string& recovery) {
    std::ofstream(run.DataDir() / "prefs.json")
        << R"({"TutorialLevel1": 0, "TutorialLevel2": 0, "TutorialLevel3": 0, "HealthRecovery": ")"
        << recovery << "\"}";
}

// Level 4 won: every item of its box dragged onto its place, in release order.
std::string WinLevelFour() {
    std::string script = "tap-object Level4/Box\nwait 1\n";
    for (const char* item : {"Book", "Pencils", "Clock", "Globe", "Frame", "Lamp", "Candle"})
        script += std::string("tap-object Level4/Box\nwait 1\ndrag-object ") + item + " Level4/Places/" +
                  item + "\nwait 0.3\n";
    return script + "wait 1\n";
}

nlohmann::json Stored(const GameRun& run) {
    return nlohmann::json::parse(StoredProfile(run));
}

} // namespace

TEST(MainMenu, AReturningPlayerWinsALevelFromTheMapAndComesBackToOneMoreOpenLevel) {
    GameRun run;
    StoreProfile(run, Profile(4));
    const std::string script = "wait-scene MainMenu 30\nwait 1\n"
                               "expect-text Canvas/Home/TopBar/Gold/Count 100\n"
                               "expect-text Canvas/Home/TopBar/Stars/Count 10\n"
                               "expect-text " +
                               Map +
                               "Level4/Badge/Number 4\n"
                               "expect-inactive " +
                               Map +
                               "Level4/Lock\n"
                               "expect-active " +
                               Map +
                               "Level5/Lock\n"
                               "tap-object " +
                               Map + "Level4\nwait-scene Game 30\nwait 1.5\n" + WinLevelFour() +
                               "tap-object Canvas/CompletedScreen/Next\nwait 2\nexpect-object Level5/Box\n"
                               "tap-object Canvas/MainScreen/Hud/Pause\nwait 0.5\n"
                               "tap-object Canvas/PauseMenu/Panel/Menu\nwait-scene MainMenu 30\nwait 1\n"
                               "expect-text Canvas/Home/TopBar/Gold/Count 150\n"
                               "expect-inactive " +
                               Map +
                               "Level5/Lock\n"
                               "expect-active " +
                               Map +
                               "Level6/Lock\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    EXPECT_EQ(Stored(run).at("OpenedLevels"), 5);
    EXPECT_EQ(Stored(run).at("Gold"), 150);
}

TEST(MainMenu, AClosedLevelButtonDoesNothing) {
    GameRun run;
    StoreProfile(run, Profile(2));
    ASSERT_EQ(run.Run("wait-scene MainMenu 30\nwait 0.5\n"
                      "expect-interactable " +
                      Map + "Level3\ntap-object " + Map +
                      "Level3\nwait 1\n"
                      "expect-scene MainMenu\nquit\n"),
              0)
        << run.Output();
}

TEST(MainMenu, APlayerWithoutLivesSeesTheCountdownAndGetsALifeBackWhenTheClockHasMovedOn) {
    GameRun run;
    StoreProfile(run, Profile(4, 0));
    StorePrefs(run, Now);
    // The menu opens a fraction of a second after the stamp: its first step shows 29:58.
    const std::string script =
        "wait-scene MainMenu 30\nwait-frames 2\n"
        "expect-text " +
        Lives +
        "Heart/Count 0\n"
        "expect-text " +
        Lives +
        "Timer 29:58\n"
        "wait 3\nexpect-text " +
        Lives +
        "Timer 29:55\n"
        "advance-clock 31\n"
        "tap-object " +
        Map +
        "Level4\nwait-scene Game 30\nwait 1\n"
        "tap-object Canvas/MainScreen/Hud/Pause\nwait 0.5\n"
        "tap-object Canvas/PauseMenu/Panel/Menu\nwait-scene MainMenu 30\nwait-frames 2\n"
        "expect-text " +
        Lives +
        "Heart/Count 1\n"
        "expect-text " +
        Lives +
        "Timer 29:59\n"
        // The next life after 30 minutes of game time, then a fresh countdown.
        "wait 1797\nexpect-text " +
        Lives +
        "Timer 00:02\n"
        "wait 2\nexpect-text " +
        Lives +
        "Heart/Count 2\n"
        "expect-text " +
        Lives +
        "Timer 29:59\n"
        "quit\n";
    ASSERT_EQ(run.Run(script, {"--now", Now}), 0) << run.Output();
    EXPECT_EQ(Stored(run).at("Health"), 2);
}

TEST(MainMenu, FullLivesReadFullInTheInterfaceLanguage) {
    struct Case {
        const char* region;
        const char* text;
    };
    for (const Case& c : {Case{"GB", "Full"}, Case{"RU", "Полный"}}) {
        SCOPED_TRACE(c.region);
        GameRun run;
        StoreProfile(run, Profile(2));
        ASSERT_EQ(run.Run("wait-scene MainMenu 30\nwait-frames 2\nexpect-text " + Lives +
                              "Heart/Count 5\n"
                              "expect-text " +
                              Lives + "Timer " + c.text + "\nquit\n",
                          {"--region", c.region}),
                  0)
            << run.Output();
    }
}

TEST(MainMenu, TheSettingsTogglesMuteAndRestoreTheirChannelsThroughTheMixer) {
    GameRun run;
    StoreProfile(run, Profile(2));
    const std::string settings = "Canvas/Settings/Panel/";
    const std::string script = "wait-scene MainMenu 30\nwait 0.5\n"
                               "expect-not-interactable " +
                               settings +
                               "Sounds\n"
                               "tap-object Canvas/Home/Settings\nwait 0.2\n"
                               "expect-interactable " +
                               settings +
                               "Sounds\n"
                               "tap-object " +
                               settings +
                               "Sounds\nwait 0.2\n"
                               "expect-volume " +
                               Mixer +
                               " SoundsVolume -80\n"
                               "expect-volume " +
                               Mixer +
                               " EffectsVolume 0\n"
                               "tap-object " +
                               settings +
                               "Effects\nwait 0.2\n"
                               "expect-volume " +
                               Mixer +
                               " EffectsVolume -80\n"
                               "tap-object " +
                               settings +
                               "Sounds\nwait 0.2\n"
                               "expect-volume " +
                               Mixer +
                               " SoundsVolume 0\n"
                               "tap-object " +
                               settings +
                               "Effects\nwait 0.2\n"
                               "expect-volume " +
                               Mixer +
                               " EffectsVolume 0\n"
                               "tap-object " +
                               settings +
                               "Vibration\nwait 0.2\nexpect-log Set Vibration\n"
                               "tap-object " +
                               settings +
                               "Close\nwait 0.2\n"
                               "expect-not-interactable " +
                               settings +
                               "Sounds\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
}

TEST(MainMenu, EachPanelOpensOverTheHomeScreenAndClosesBackToIt) {
    GameRun run;
    StoreProfile(run, Profile(2));
    std::string script = "wait-scene MainMenu 30\nwait 0.5\n";
    for (const char* panel : {"DailyRewards", "Shop", "RemoveAds", "Settings"})
        script += std::string("tap-object Canvas/Home/") + panel + "\nwait 0.2\n" +
                  "expect-interactable Canvas/" + panel + "/Panel/Close\n" + "tap-object Canvas/" + panel +
                  "/Panel/Close\nwait 0.2\n" + "expect-not-interactable Canvas/" + panel + "/Panel/Close\n";
    // The level map under a closed panel takes taps again.
    script += "tap-object " + Map + "Level2\nwait-scene Game 30\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
}

TEST(MainMenu, TheUnderDevelopmentSignShowsOnceTheLastLevelIsWon) {
    GameRun run;
    StoreProfile(run, Profile(13));
    ASSERT_EQ(
        run.Run("wait-scene MainMenu 30\nwait 0.5\nexpect-log Open: 13\n"
                "expect-active Canvas/Home/Map/UnderDev/Dev\nexpect-inactive Canvas/Home/Map/UnderDev/Lock\n"
                "expect-inactive " +
                Map + "Level12/Lock\nquit\n"),
        0)
        << run.Output();
}

TEST(ProfileTestScene, FillsTheLivesAndItsButtonsTakeAddAndResetThroughTheProfile) {
    GameRun run;
    StoreProfile(run, Profile(3, 2));
    const std::string timer = "Canvas/Card/Timer/";
    const std::string script = "wait 1\nexpect-text " + timer + "Lives 5\nexpect-text " + timer +
                               "Time\n"
                               "tap-object Canvas/RemoveLife\nwait-frames 1\n"
                               "expect-text " +
                               timer + "Lives 4\nexpect-text " + timer +
                               "Time 29:59\n"
                               "wait 2\nexpect-text " +
                               timer +
                               "Time 29:57\n"
                               "tap-object Canvas/AddLife\nwait-frames 1\n"
                               "expect-text " +
                               timer + "Lives 5\nexpect-text " + timer +
                               "Time\n"
                               "tap-object Canvas/ResetCloud\nwait 0.5\nexpect-log Default\nquit\n";
    ASSERT_EQ(run.Run(script, {"--project", "dev/Project.json"}), 0) << run.Output();
    // The reset wrote the default profile; the scene never held the test profile.
    EXPECT_EQ(Stored(run).at("OpenedLevels"), 1);
    EXPECT_EQ(Stored(run).at("Health"), 5);
}

TEST(MainMenu, TheMenuAndEachPanelDrawInBothLanguages) {
    for (const char* region : {"GB", "RU"}) {
        SCOPED_TRACE(region);
        GameRun run;
        StoreProfile(run, Profile(5, 3));
        const std::string shot = (run.Dir() / "menu").string();
        std::string script = "wait-scene MainMenu 30\nwait 1\nscreenshot " + shot + "-Home.png\n";
        for (const char* panel : {"DailyRewards", "Shop", "RemoveAds", "Settings"})
            script += std::string("tap-object Canvas/Home/") + panel + "\nwait 0.3\nscreenshot " + shot +
                      "-" + panel + ".png\ntap-object Canvas/" + panel + "/Panel/Close\nwait 0.2\n";
        ASSERT_EQ(run.Run(script + "quit\n", {"--region", region}), 0) << run.Output();
        for (const char* name : {"Home", "DailyRewards", "Shop", "RemoveAds", "Settings"}) {
            const std::filesystem::path png = shot + "-" + name + ".png";
            ASSERT_TRUE(std::filesystem::exists(png)) << png;
            EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
        }
    }
}
