/*
 * Launches the game binary against different stored states and options, and checks where start-up
 * leads: a level, the main menu, or an early stop with its own exit code. A test that needs a
 * special state prepares it first, by storing a profile, planting a file or altering copied
 * assets, then calls Run(), and then reads the output, log, analytics or stored profile. The
 * preparation must come before Run(), because the process reads those files itself. Launches of
 * the same GameRun share its data folder and log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/GameRun.h"
#include "support/StoredProfile.h"

using testing_support::AnalyticsLines;
using testing_support::GameRun;
using testing_support::ProfileJson;
using testing_support::StoredProfile;
using testing_support::StoreProfile;

namespace {

const std::string DefaultProfile = ProfileJson();

} // namespace

TEST(StartUp, NewPlayerLandsInTheFirstLevelWithTheDefaultProfileStored) {
    GameRun run;
    const int code = run.Run("wait-scene Game 30\nexpect-object Level1/Box\nexpect-language Russian\nquit\n",
                             {"--region", "RU", "--seed", "1"});
    ASSERT_EQ(code, 0) << run.Output();
    EXPECT_EQ(StoredProfile(run), DefaultProfile);
    using Line = std::pair<std::string, std::string>;
    // The exact list also fixes the order: the exit of Initialize comes before the level's enter,
    // and quitting inside the level still reports its exit.
    EXPECT_EQ(AnalyticsLines(run), (std::vector<Line>{{"GameScene", R"({"Enter":"Initialize"})"},
                                                      {"GameScene", R"({"Exit":"Initialize"})"},
                                                      {"GameScene", R"({"Enter":"Level_1"})"},
                                                      {"GameScene", R"({"Exit":"Level_1"})"}}));
    EXPECT_TRUE(run.HasLogLine(std::string("Saved data [user, ") + DefaultProfile + "]")) << run.Log();
    for (const char* text : {"QuillonActivator is Activate", "Default", "Player data loaded from JSON",
                             "Region: RU", "LoadFirstScene"})
        EXPECT_TRUE(run.HasLogLine(text)) << text << "\n" << run.Log();
}

TEST(StartUp, ThePlayersLanguageFollowsTheRegion) {
    struct Case {
        const char* region;
        const char* language;
    };
    for (const Case& c : {Case{"RU", "Russian"}, Case{"US", "English"}, Case{"BY", "English"}}) {
        SCOPED_TRACE(c.region);
        GameRun run;
        const std::string script = std::string("wait-scene Game 30\nexpect-language ") + c.language + "\n";
        EXPECT_EQ(run.Run(script, {"--region", c.region}), 0) << run.Output();
    }
}

TEST(StartUp, PlayerWithTwoOpenedLevelsLandsInTheMainMenuAndReportsOnlyTheEntry) {
    GameRun run;
    StoreProfile(run, R"({"Gold":120,"Stars":7,"IsAdsRemove":false,"Health":5,"OpenedLevels":2,"Helps":[]})");
    ASSERT_EQ(run.Run("wait-scene MainMenu 30\nquit\n"), 0) << run.Output();
    const auto lines = AnalyticsLines(run);
    // Fatal on failure, because the index reads below need both lines to exist.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, R"({"Enter":"Initialize"})");
    // The menu's enter follows directly, with no exit of Initialize before it, unlike in the new
    // player's run.
    EXPECT_EQ(lines[1].second, R"({"Enter":"MainMenu"})");
    EXPECT_TRUE(run.HasLogLine("Player data loaded from JSON"));
    EXPECT_FALSE(run.HasLogLine("Saved data")) << "an existing profile is not written at start-up";
}

TEST(StartUp, UnreadableStoredProfileIsSetAsideAndThePlayerStartsAfresh) {
    GameRun run;
    StoreProfile(run, "not a profile");
    ASSERT_EQ(run.Run("wait-scene Game 30\nquit\n"), 0) << run.Output();
    EXPECT_EQ(StoredProfile(run), DefaultProfile);
    EXPECT_TRUE(run.HasLogLine("unreadable")) << run.Log();
}

TEST(StartUp, ABrokenDataFileStopsTheGameWithAMessageNamingIt) {
    GameRun run;
    const int code = run.Run("quit\n", {"--project", "no-such-project.json"});
    EXPECT_EQ(code, 3);
    EXPECT_NE(run.Output().find("no-such-project.json"), std::string::npos) << run.Output();
}

TEST(StartUp, ABrokenLevelTemplateStillStopsTheGameAsBadDataBeforeAnyLevelIsPlayed) {
    GameRun run;
    // The shipped assets with the fifth level's first item made of a part nobody knows.
    const std::filesystem::path assets = run.CopyAssets();
    const std::filesystem::path level = assets / "prefabs/levels/Level5.json";
    std::string text;
    {
        // The block closes the reader before the same file is opened for writing.
        std::ifstream in(level);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t item = text.find(R"("type": "Item")");
    ASSERT_NE(item, std::string::npos);
    // 14 is the length of the searched text, quotes and space included. find() gave the first
    // match, so just one item changes.
    text.replace(item, 14, R"("type": "NoSuchPart")");
    // The temporary stream is destroyed at the end of this statement, which flushes the file
    // before the game starts.
    std::ofstream(level) << text;

    // Run() already passes a default --assets, and this one follows it on the command line.
    const int code = run.Run("wait-scene Game 30\nquit\n", {"--assets", assets.string()});
    EXPECT_EQ(code, 3) << run.Output();
    // The fifth level has the zero-based index 4 in the expected message.
    for (const char* named : {"prefabs/levels/Level5.json", "_levels[4]", "NoSuchPart"})
        EXPECT_NE(run.Output().find(named), std::string::npos) << named << "\n" << run.Output();
    EXPECT_FALSE(run.HasLogLine("Scene loaded: Game")) << run.Log();
}

TEST(StartUp, AStoredProfileWithConvertibleValuesIsReadNotThrownAway) {
    GameRun run;
    // Numbers written as strings, a whole number written as 7.0, and help types given by name or
    // by number must all load.
    const std::string stored =
        R"({"Gold":"120","Stars":7.0,"IsAdsRemove":false,"Health":"5","OpenedLevels":2,)"
        R"("Helps":[{"Type":"Magnet","Has":false},{"Type":"Freeze","Has":true},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";
    StoreProfile(run, stored);
    ASSERT_EQ(run.Run("wait-scene MainMenu 30\nquit\n"), 0) << run.Output();
    EXPECT_FALSE(run.HasLogLine("unreadable")) << run.Log();
    EXPECT_FALSE(run.HasLogLine("Default")) << run.Log();
    // Compared with the exact input text, so even a rewrite in a tidier form, such as 120 without
    // its quotes, would fail here.
    EXPECT_EQ(StoredProfile(run), stored) << "nothing is written at start-up";
}

TEST(StartUp, AProfileThatStillCannotBeReadIsSetAsideOnceAndNeverBlocksStartUp) {
    // Three ways to fail: a number beyond the range of a double, text that holds no number, and a
    // help type the game must not accept.
    for (const char* text : {R"({"Gold":1e400})", R"({"Gold":"lots"})", R"({"Helps":[{"Type":"Hammer"}]})"}) {
        SCOPED_TRACE(text);
        GameRun run;
        StoreProfile(run, text);
        // Both launches use one run, so the second finds what the first left in the data folder,
        // and the count must still be 1.
        for (int launch = 0; launch < 2; ++launch) {
            ASSERT_EQ(run.Run("wait-scene Game 30\nquit\n"), 0) << run.Output();
            // Set aside at the first launch only (the log runs on across launches).
            EXPECT_EQ(run.LogLinesWith("is unreadable and is set aside").size(), 1u) << launch << "\n"
                                                                                     << run.Log();
        }
        EXPECT_EQ(StoredProfile(run), DefaultProfile);
    }
}

TEST(StartUp, ADamagedCloudFileIsKeptAsideAndThePlayerStartsAfresh) {
    GameRun run;
    // A run of '#' cannot pass for a SQLite database, which begins with a fixed header text.
    std::ofstream(run.DataDir() / "cloud.sqlite") << std::string(3000, '#');
    ASSERT_EQ(run.Run("wait-scene Game 30\nquit\n"), 0) << run.Output();
    EXPECT_EQ(StoredProfile(run), DefaultProfile);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(run.DataDir()))
        kept += entry.path().filename().string().starts_with("cloud.sqlite.damaged-") ? 1 : 0;
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(run.HasLogLine("is damaged")) << run.Log();
}

TEST(StartUp, ACloudStoreThatCannotBeOpenedEndsTheRunWithAMessage) {
    GameRun run;
    // A folder standing where the database file belongs makes opening it fail.
    std::filesystem::create_directories(run.DataDir() / "cloud.sqlite");
    const int code = run.Run("wait-scene Game 300\nquit\n");
    // A store that cannot be opened has its own exit code, 4, while the bad data files above give
    // 3.
    EXPECT_EQ(code, 4) << run.Output();
    EXPECT_NE(run.Output().find("start-up failed"), std::string::npos) << run.Output();
    EXPECT_TRUE(run.HasLogLine("GameStartPoint: start-up failed: ")) << run.Log();
    EXPECT_NE(run.Output().find("cannot open the cloud database"), std::string::npos) << run.Output();
    EXPECT_FALSE(run.HasLogLine("LoadFirstScene"));
}

TEST(StartUp, QuittingDuringStartUpEndsCleanly) {
    // Quits after no, one, two and four waited frames, to interrupt start-up at different points.
    for (const char* script :
         {"quit\n", "wait-frames 1\nquit\n", "wait-frames 2\nquit\n", "wait-frames 4\nquit\n"}) {
        SCOPED_TRACE(script);
        GameRun run;
        EXPECT_EQ(run.Run(script), 0) << run.Output();
        EXPECT_EQ(run.Output().find("error"), std::string::npos) << run.Output();
    }
}
