/*
 * Runs the whole game several times in one process and checks that a finished run leaves no queued
 * work behind for the next one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/IFrontend.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/GameSetup.h"
#include "support/TempDir.h"

namespace {

// Whole headless runs of the game in this process, one after another, as a benchmark or an
// embedding makes them.
int RunGame(const support::TempDir& dir, const std::string& name, const std::string& script,
            const std::string& dataDir) {
    const auto scriptPath = dir.Path() / (name + ".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the Application is created to read it.
    std::ofstream(scriptPath) << script;
    engine::CommandLine options;
    options.headless = true;
    options.dataDir = (dir.Path() / dataDir).string();
    options.script = scriptPath.string();
    engine::Application app(options);
    engine::NullFrontend frontend;
    return app.Run(frontend, game::Setup);
}

class GameStartPointRunTest : public ::testing::Test {
  protected:
    // The log setting is static and outlives the test, so TearDown turns it back on for whatever
    // runs next in this process.
    void SetUp() override { engine::Log::SetStderr(false); }
    void TearDown() override { engine::Log::SetStderr(true); }
    support::TempDir _dir;
};

TEST_F(GameStartPointRunTest, RunsThatQuitDuringStartUpLeaveNothingToResumeInTheNextRun) {
    const char* scripts[] = {"quit\n",          "wait-frames 1\n", "wait-frames 2\nquit\n",
                             "wait-frames 3\n", "wait-frames 5\n", "wait-scene Game 30\nquit\n"};
    int run = 0;
    // Round 0 gives its six runs the folders data0 to data5, and round 1 sends all six to
    // "shared". The run counter goes on from 6 to 11, so script files keep distinct names.
    for (int round = 0; round < 2; ++round) {
        for (const char* script : scripts) {
            SCOPED_TRACE(script);
            // Fresh data dirs and one reused: a new player and a returning one.
            const std::string dataDir = round == 0 ? "data" + std::to_string(run) : "shared";
            EXPECT_EQ(RunGame(_dir, "s" + std::to_string(run), script, dataDir), 0);
            EXPECT_TRUE(engine::MainThreadQueue::Main().Empty()) << "work of a finished run is still queued";
            ++run;
        }
    }
    EXPECT_EQ(RunGame(_dir, "last", "wait-scene Game 30\nquit\n", "shared"), 0)
        << "the last run still starts";
}

} // namespace
