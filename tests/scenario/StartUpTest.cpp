#include <gtest/gtest.h>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/sdk/cloud/SqliteCloudBackend.h"
#include "support/GameRun.h"
#include "support/PumpMainThread.h"

using testing_support::GameRun;

namespace {

const char* DefaultProfile =
    R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
    R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";

// Runs the back end's calls to completion on this thread.
template <class T>
T Await(engine::Task<T> task) {
    support::PumpMainThreadUntil([&] { return task.IsCompleted(); });
    return task.Result();
}

std::string StoredProfile(const GameRun& run) {
    engine::SqliteCloudBackend cloud(run.DataDir(), {0, false});
    Await(cloud.InitializeServices());
    Await(cloud.SignInAnonymously());
    const auto values = Await(cloud.Load({"user"}));
    auto it = values.find("user");
    return it == values.end() ? "" : it->second;
}

void StoreProfile(const GameRun& run, const std::string& text) {
    engine::SqliteCloudBackend cloud(run.DataDir(), {0, false});
    Await(cloud.InitializeServices());
    Await(cloud.SignInAnonymously());
    Await(cloud.Save({{"user", text}}));
}

std::vector<std::pair<std::string, std::string>> AnalyticsLines(const GameRun& run) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(run.ReadFile("analytics.jsonl"));
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        lines.emplace_back(j.at("name").get<std::string>(), j.at("params").get<std::string>());
    }
    return lines;
}

bool HasLine(const GameRun& run, const std::string& text) {
    for (const auto& line : run.LogLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(StartUp, NewPlayerLandsInTheFirstLevelWithTheDefaultProfileStored) {
    GameRun run;
    const int code = run.Run("wait-scene Game 30\nexpect-object Level1/Box\nexpect-language Russian\nquit\n",
                             {"--region", "RU", "--seed", "1"});
    ASSERT_EQ(code, 0) << run.Output();
    EXPECT_EQ(StoredProfile(run), DefaultProfile);
    using Line = std::pair<std::string, std::string>;
    EXPECT_EQ(AnalyticsLines(run), (std::vector<Line>{{"GameScene", R"({"Enter":"Initialize"})"},
                                                      {"GameScene", R"({"Exit":"Initialize"})"},
                                                      {"GameScene", R"({"Enter":"Level_1"})"},
                                                      {"GameScene", R"({"Exit":"Level_1"})"}}));
    EXPECT_TRUE(HasLine(run, std::string("Saved data [user, ") + DefaultProfile + "]")) << run.Log();
    for (const char* text : {"QuillonActivator is Activate", "Default", "Player data loaded from JSON", "Region: RU",
                             "LoadFirstScene"})
        EXPECT_TRUE(HasLine(run, text)) << text << "\n" << run.Log();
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
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, R"({"Enter":"Initialize"})");
    EXPECT_EQ(lines[1].second, R"({"Enter":"MainMenu"})");
    EXPECT_TRUE(HasLine(run, "Player data loaded from JSON"));
    EXPECT_FALSE(HasLine(run, "Saved data")) << "an existing profile is not written at start-up";
}

TEST(StartUp, UnreadableStoredProfileIsSetAsideAndThePlayerStartsAfresh) {
    GameRun run;
    StoreProfile(run, "not a profile");
    ASSERT_EQ(run.Run("wait-scene Game 30\nquit\n"), 0) << run.Output();
    EXPECT_EQ(StoredProfile(run), DefaultProfile);
    EXPECT_TRUE(HasLine(run, "unreadable")) << run.Log();
}

TEST(StartUp, ABrokenDataFileStopsTheGameWithAMessageNamingIt) {
    GameRun run;
    const int code = run.Run("quit\n", {"--project", "no-such-project.json"});
    EXPECT_EQ(code, 3);
    EXPECT_NE(run.Output().find("no-such-project.json"), std::string::npos) << run.Output();
}
