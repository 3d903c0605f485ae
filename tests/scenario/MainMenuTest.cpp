// The main menu played through the real game: the level map, the lives coming back, the settings
// toggles and the panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/ScenarioScript.h"
#include "support/StoredProfile.h"

using testing_support::Expect;
using testing_support::GameRun;
using testing_support::PlaceAll;
using testing_support::ProfileJson;
using testing_support::StoredProfileJson;
using testing_support::StoreProfile;
using testing_support::Tap;

namespace {

// Map and Lives are path prefixes that end in a slash, so a child's name is appended directly, as
// in Map + "Level4/Lock".
const std::string Map = "Canvas/Home/Map/Grid/";
const std::string Lives = "Canvas/Home/TopBar/Lives/";
const std::string Mixer = "audio/AudioMixer.json";
// One stamp serves both as the stored recovery time and as the game's starting clock, so the lives
// countdown begins with almost no time elapsed.
const char* Now = "2027-01-01T10:00:00.0000000+03:00";

// A returning player owning the freeze (so no freeze offer opens in a level).
std::string Profile(int openedLevels, int health = 5) {
    // The second flag of owned is the freeze. Gold and stars are fixed, so the tests can expect
    // exact totals, such as 150 after one win.
    return ProfileJson({.gold = 100,
                        .stars = 10,
                        .health = health,
                        .openedLevels = openedLevels,
                        .owned = {false, true, false, false}});
}

void StorePrefs(const GameRun& run, const std::string& recovery) {
    // The recovery text is pasted between JSON quotes unescaped, so it must hold no quote or
    // backslash. The stream is a temporary: the file is flushed and closed when this statement
    // ends, before the game is run.
    std::ofstream(run.DataDir() / "prefs.json")
        << R"({"TutorialLevel1": 0, "TutorialLevel2": 0, "TutorialLevel3": 0, "HealthRecovery": ")"
        << recovery << "\"}";
}

// Level 4 won: every item of its box dragged onto its place, in release order.
std::string WinLevelFour() {
    // The closing second gives the completed screen time to appear before the caller taps it.
    return PlaceAll(4, {"Book", "Pencils", "Clock", "Globe", "Frame", "Lamp", "Candle"}) + "wait 1\n";
}

} // namespace

// With four levels open, level 4 is playable and level 5 locked. Winning adds 50 gold to the 100
// and unlocks level 5; Next leads into that level, and the pause menu leads back to a map where
// only the lock on level 6 remains of the two checked.
TEST(MainMenu, AReturningPlayerWinsALevelFromTheMapAndComesBackToOneMoreOpenLevel) {
    GameRun run;
    StoreProfile(run, Profile(4));
    const std::string script =
        "wait-scene MainMenu 30\nwait 1\n" + Expect("expect-text", "Canvas/Home/TopBar/Gold/Count 100") +
        Expect("expect-text", "Canvas/Home/TopBar/Stars/Count 10") +
        Expect("expect-text", Map + "Level4/Badge/Number 4") +
        Expect("expect-inactive", Map + "Level4/Lock") + Expect("expect-active", Map + "Level5/Lock") +
        "tap-object " + Map + "Level4\nwait-scene Game 30\nwait 1.5\n" + WinLevelFour() +
        Tap("Canvas/CompletedScreen/Next", "2") + Expect("expect-object", "Level5/Box") +
        Tap("Canvas/MainScreen/Hud/Pause") +
        "tap-object Canvas/PauseMenu/Panel/Menu\nwait-scene MainMenu 30\nwait 1\n" +
        Expect("expect-text", "Canvas/Home/TopBar/Gold/Count 150") +
        Expect("expect-inactive", Map + "Level5/Lock") + Expect("expect-active", Map + "Level6/Lock") +
        "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
    // Entering level 5 without winning it must not open another, so the stored count stops at 5.
    EXPECT_EQ(StoredProfileJson(run).at("OpenedLevels"), 5);
    EXPECT_EQ(StoredProfileJson(run).at("Gold"), 150);
}

// The closed level's button stays interactable, so the test taps it and waits a second for any
// scene change to show before it checks that the menu is still there.
TEST(MainMenu, AClosedLevelButtonDoesNothing) {
    GameRun run;
    StoreProfile(run, Profile(2));
    ASSERT_EQ(run.Run("wait-scene MainMenu 30\nwait 0.5\n" + Expect("expect-interactable", Map + "Level3") +
                      Tap(Map + "Level3", "1") + "expect-scene MainMenu\nquit\n"),
              0)
        << run.Output();
}

// The clock jumps 31 minutes, past the 30 a life takes, and a trip through level 4 reloads the
// menu. It then shows one life and a fresh 29:59: the spare minute is not taken off the next
// countdown. From 29:59, which is 1799 seconds, waiting 1797 leaves 00:02, and two more seconds
// bring the second life.
TEST(MainMenu, APlayerWithoutLivesSeesTheCountdownAndGetsALifeBackWhenTheClockHasMovedOn) {
    GameRun run;
    StoreProfile(run, Profile(4, 0));
    StorePrefs(run, Now);
    // The menu opens a fraction of a second after the stamp: its first step shows 29:58.
    const std::string script =
        "wait-scene MainMenu 30\nwait-frames 2\n" + Expect("expect-text", Lives + "Heart/Count 0") +
        Expect("expect-text", Lives + "Timer 29:58") + "wait 3\n" +
        Expect("expect-text", Lives + "Timer 29:55") + "advance-clock 31\n" + "tap-object " + Map +
        "Level4\nwait-scene Game 30\nwait 1\n" + Tap("Canvas/MainScreen/Hud/Pause") +
        "tap-object Canvas/PauseMenu/Panel/Menu\nwait-scene MainMenu 30\nwait-frames 2\n" +
        Expect("expect-text", Lives + "Heart/Count 1") + Expect("expect-text", Lives + "Timer 29:59") +
        // The next life after 30 minutes of game time, then a fresh countdown.
        "wait 1797\n" + Expect("expect-text", Lives + "Timer 00:02") + "wait 2\n" +
        Expect("expect-text", Lives + "Heart/Count 2") + Expect("expect-text", Lives + "Timer 29:59") +
        "quit\n";
    // The game's clock has to start at the stamp written to the prefs; with another start time the
    // first reading would not be 29:58.
    ASSERT_EQ(run.Run(script, {"--now", Now}), 0) << run.Output();
    EXPECT_EQ(StoredProfileJson(run).at("Health"), 2);
}

TEST(MainMenu, FullLivesReadFullInTheInterfaceLanguage) {
    struct Case {
        const char* region;
        const char* text;
    };
    // Both cases hold the full five lives, where the timer shows a word in place of a countdown.
    // Each gets its own GameRun, so only the region differs.
    for (const Case& c : {Case{"GB", "Full"}, Case{"RU", "Полный"}}) {
        SCOPED_TRACE(c.region);
        GameRun run;
        StoreProfile(run, Profile(2));
        ASSERT_EQ(run.Run("wait-scene MainMenu 30\nwait-frames 2\n" +
                              Expect("expect-text", Lives + "Heart/Count 5") +
                              Expect("expect-text", Lives + "Timer " + c.text) + "quit\n",
                          {"--region", c.region}),
                  0)
            << run.Output();
    }
}

// Each toggle is checked against the other channel as well: muting the sounds takes SoundsVolume
// to -80 while EffectsVolume stays at 0, and the sounds come back while the effects are still
// muted. Vibration is checked by its log line instead of a volume.
TEST(MainMenu, TheSettingsTogglesMuteAndRestoreTheirChannelsThroughTheMixer) {
    GameRun run;
    StoreProfile(run, Profile(2));
    const std::string settings = "Canvas/Settings/Panel/";
    const std::string script =
        "wait-scene MainMenu 30\nwait 0.5\n" + Expect("expect-not-interactable", settings + "Sounds") +
        Tap("Canvas/Home/Settings", "0.2") + Expect("expect-interactable", settings + "Sounds") +
        Tap(settings + "Sounds", "0.2") + Expect("expect-volume", Mixer + " SoundsVolume -80") +
        Expect("expect-volume", Mixer + " EffectsVolume 0") + Tap(settings + "Effects", "0.2") +
        Expect("expect-volume", Mixer + " EffectsVolume -80") + Tap(settings + "Sounds", "0.2") +
        Expect("expect-volume", Mixer + " SoundsVolume 0") + Tap(settings + "Effects", "0.2") +
        Expect("expect-volume", Mixer + " EffectsVolume 0") + Tap(settings + "Vibration", "0.2") +
        "expect-log Set Vibration\n" + Tap(settings + "Close", "0.2") +
        Expect("expect-not-interactable", settings + "Sounds") + "quit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
}

TEST(MainMenu, EachPanelOpensOverTheHomeScreenAndClosesBackToIt) {
    GameRun run;
    StoreProfile(run, Profile(2));
    std::string script = "wait-scene MainMenu 30\nwait 0.5\n";
    // Each name is used twice, for the button on the home screen and for the panel it opens, so an
    // entry must match both objects.
    for (const char* panel : {"DailyRewards", "Shop", "RemoveAds", "Settings"}) {
        const std::string close = std::string("Canvas/") + panel + "/Panel/Close";
        // Close stands for the whole panel: it is interactable while the panel is open and not
        // once it has shut. The next round's tap on the home screen relies on the panel being
        // gone.
        script += Tap(std::string("Canvas/Home/") + panel, "0.2") + Expect("expect-interactable", close) +
                  Tap(close, "0.2") + Expect("expect-not-interactable", close);
    }
    // The level map under a closed panel takes taps again.
    script += "tap-object " + Map + "Level2\nwait-scene Game 30\nquit\n";
    ASSERT_EQ(run.Run(script), 0) << run.Output();
}

TEST(MainMenu, TheUnderDevelopmentSignShowsOnceTheLastLevelIsWon) {
    GameRun run;
    // Winning level n leaves n + 1 levels open, so 13 stands for a player who has won level 12.
    StoreProfile(run, Profile(13));
    ASSERT_EQ(
        run.Run(
            "wait-scene MainMenu 30\nwait 0.5\nexpect-log Open: 13\n"
            "expect-active Canvas/Home/Map/UnderDev/Dev\nexpect-inactive Canvas/Home/Map/UnderDev/Lock\n" +
            Expect("expect-inactive", Map + "Level12/Lock") + "quit\n"),
        0)
        << run.Output();
}

// The stored profile has two lives, yet the scene starts with five, so it does not play from that
// profile. Removing a life starts the countdown at 29:59, and two seconds later it reads 29:57;
// adding the life back makes five again.
TEST(ProfileTestScene, FillsTheLivesAndItsButtonsTakeAddAndResetThroughTheProfile) {
    GameRun run;
    StoreProfile(run, Profile(3, 2));
    const std::string timer = "Canvas/Card/Timer/";
    const std::string script =
        "wait 1\n" + Expect("expect-text", timer + "Lives 5") + Expect("expect-text", timer + "Time") +
        "tap-object Canvas/RemoveLife\nwait-frames 1\n" + Expect("expect-text", timer + "Lives 4") +
        Expect("expect-text", timer + "Time 29:59") + "wait 2\n" +
        Expect("expect-text", timer + "Time 29:57") + "tap-object Canvas/AddLife\nwait-frames 1\n" +
        Expect("expect-text", timer + "Lives 5") + Expect("expect-text", timer + "Time") +
        "tap-object Canvas/ResetCloud\nwait 0.5\nexpect-log Default\nquit\n";
    // The scene is reached through its own project file, which is why the script waits for no menu
    // first.
    ASSERT_EQ(run.Run(script, {"--project", "dev/Project.json"}), 0) << run.Output();
    // The reset wrote the default profile; the scene never held the test profile.
    EXPECT_EQ(StoredProfileJson(run).at("OpenedLevels"), 1);
    // Five lives and one open level both differ from the stored two and three, so these values can
    // only come from the reset's write.
    EXPECT_EQ(StoredProfileJson(run).at("Health"), 5);
}

TEST(MainMenu, TheMenuAndEachPanelDrawInBothLanguages) {
    for (const char* region : {"GB", "RU"}) {
        SCOPED_TRACE(region);
        GameRun run;
        StoreProfile(run, Profile(5, 3));
        // A common path prefix for the script and the checks below: the shop's picture, for
        // example, becomes menu-Shop.png in the run's own directory.
        const std::string shot = (run.Dir() / "menu").string();
        std::string script = "wait-scene MainMenu 30\nwait 1\nscreenshot " + shot + "-Home.png\n";
        for (const char* panel : {"DailyRewards", "Shop", "RemoveAds", "Settings"})
            script += std::string("tap-object Canvas/Home/") + panel + "\nwait 0.3\nscreenshot " + shot +
                      "-" + panel + ".png\ntap-object Canvas/" + panel + "/Panel/Close\nwait 0.2\n";
        ASSERT_EQ(run.Run(script + "quit\n", {"--region", region}), 0) << run.Output();
        for (const char* name : {"Home", "DailyRewards", "Shop", "RemoveAds", "Settings"}) {
            const std::filesystem::path png = shot + "-" + name + ".png";
            // Stops here on a missing picture, since file_size throws for a file that does not
            // exist.
            ASSERT_TRUE(std::filesystem::exists(png)) << png;
            // Only a floor on the file size: it catches a picture with next to nothing in it, but
            // does not compare what is drawn.
            EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
        }
    }
}
