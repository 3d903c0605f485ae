/*
 * Checks the command line parser from both sides: malformed arguments must throw a
 * CommandLineError whose text contains the flag at fault, and well-formed ones must end up in the
 * matching fields. Both tests use a temporary folder, so the paths they pass point at real places.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/CommandLine.h"
#include "support/TempDir.h"

using engine::CommandLine;
using engine::CommandLineError;

namespace {

struct BadFlag {
    std::vector<std::string> args;
    std::string named; // the flag the error must name
};

} // namespace

TEST(CommandLine, RefusesEveryMalformedValueNamingItsFlag) {
    support::TempDir dir;
    const std::string folder = dir.Path().string();
    // The folder "missing" is not created, so no log file can be opened in it.
    const std::string unwritable = (dir.Path() / "missing" / "run.log").string();
    // Beside plain garbage, the values try numbers that are not finite, 1e400, which is above the
    // range of a double, a negative seed, a folder where a file is needed, a flag without its
    // value and an unknown flag.
    const BadFlag cases[] = {
        {{"--fps", "nan"}, "--fps"},
        {{"--fps", "inf"}, "--fps"},
        {{"--fps", "60abc"}, "--fps"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "1e400"}, "--fps"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--seed", ""}, "--seed"},
        {{"--now", "garbage"}, "--now"},
        {{"--size", "0x0"}, "--size"},
        {{"--size", "540"}, "--size"},
        {{"--size", "540x-960"}, "--size"},
        {{"--script", folder}, "--script"},
        {{"--script", folder + "/none.txt"}, "--script"},
        {{"--log", folder}, "--log"},
        {{"--log", unwritable}, "--log"},
        {{"--seed"}, "--seed"},
        {{"--colour"}, "--colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        try {
            CommandLine::Parse(c.args);
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const CommandLineError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, ReadsWellFormedValues) {
    support::TempDir dir;
    const auto script = (dir.Path() / "play.txt").string();
    // The unnamed stream is closed at the end of this statement, so the script is on disk before
    // Parse runs.
    std::ofstream(script) << "quit\n";
    const auto c = CommandLine::Parse({"--headless", "--seed", "42", "--fps", "30.5", "--size", "270x480",
                                       "--now", "2027-01-01T10:00:00.0000000+03:00", "--script", script});
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.seed, 42u);
    EXPECT_DOUBLE_EQ(c.fps, 30.5);
    EXPECT_EQ(c.width, 270);
    EXPECT_EQ(c.height, 480);
    EXPECT_EQ(c.script, script);
}
