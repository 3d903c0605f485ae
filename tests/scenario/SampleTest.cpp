/*
 * Plays the Sample project through the game binary, one scripted process at a time, and judges it
 * from outside. GameRun turns a script into an exit code, captured output and a log, and the tests
 * compare the "Sample: " log lines with what each drag should cause. The first test also reads a
 * screenshot's header back to confirm the picture's size. Run() must come before any look at the
 * log or the screenshot, since the process writes both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/GameRun.h"

using testing_support::GameRun;

namespace {

const std::vector<std::string> SampleProject{"--project", "samples/Project.json", "--seed", "1"};

struct PngHeader {
    bool signature = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    // Each byte is widened before the shift, because an unsigned char promotes to signed int and a
    // high byte shifted by 24 could reach the sign bit. Bytes 00 00 02 1C give 2 * 256 + 28 = 540.
    // The caller must make sure that at + 3 is inside the vector.
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// The signature and the IHDR chunk, which a PNG must open with.
PngHeader ReadPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    PngHeader header;
    // 24 bytes are 8 of signature, 4 of chunk length, 4 of chunk type and 4 each for width and
    // height. A missing file reads as empty and returns the default header, so signature stays
    // false.
    if (bytes.size() < 24)
        return header;
    static const unsigned char Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    header.signature = std::equal(std::begin(Signature), std::end(Signature), bytes.begin()) &&
                       std::string(bytes.begin() + 12, bytes.begin() + 16) == "IHDR";
    header.width = BigEndian32(bytes, 16);
    header.height = BigEndian32(bytes, 20);
    return header;
}

} // namespace

TEST(Sample, TheButtonSwitchesTheLanguageAndTheDraggedBallEntersTheDropArea) {
    GameRun run;
    const std::string shot = (run.Dir() / "sample.png").string();
    const std::string script = "wait-frames 2\n"
                               "expect-language English\n"
                               "tap-object Canvas/LanguageButton\n"
                               "expect-language Russian\n"
                               "drag-object Ball DropArea\n"
                               "expect-log Sample: entered\n"
                               "screenshot " +
                               shot +
                               "\n"
                               "tap-object Canvas/LanguageButton\n"
                               "expect-language English\n"
                               "quit\n";
    ASSERT_EQ(run.Run(script, SampleProject), 0) << run.Output();

    // The whole list is compared, so a second entry or another log level fails too.
    EXPECT_EQ(run.LogLinesWith("Sample: entered"), std::vector<std::string>{"[info] Sample: entered"})
        << run.Log();
    // The texts of both languages are there and the drop sound plays: nothing is reported wrong.
    EXPECT_TRUE(run.LogLinesWith("[error]").empty()) << run.Log();
    const PngHeader header = ReadPngHeader(shot);
    EXPECT_TRUE(header.signature) << shot;
    EXPECT_EQ(header.width, 540u);
    EXPECT_EQ(header.height, 960u);
}

TEST(Sample, OnlyADropOnTheAreaEntersItAndDraggingOutLeavesIt) {
    struct Case {
        const char* name;
        const char* drags; // script lines
        std::vector<std::string> sampleLines;
    };
    // Quitting unloads the scene, which ends an overlap still going on: one more "left".
    const Case cases[] = {
        {"dropped on the area", "drag-object Ball DropArea\n", {"Sample: entered", "Sample: left"}},
        {"dropped beside the box", "drag-object Ball 80 600\n", {}},
        {"in, then out again",
         "drag-object Ball DropArea\ndrag-object Ball 80 600\nexpect-log Sample: left\n",
         {"Sample: entered", "Sample: left"}},
        {"the box is no handle", "drag-object Box DropArea\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case keeps the lines of earlier cases out of this log.
        GameRun run;
        ASSERT_EQ(run.Run(std::string("wait-frames 2\n") + c.drags + "wait-frames 2\nquit\n", SampleProject),
                  0)
            << run.Output();
        std::vector<std::string> seen;
        // Cuts off the level prefix: "[info] Sample: left" becomes "Sample: left".
        for (const auto& line : run.LogLinesWith("Sample: "))
            seen.push_back(line.substr(line.find("Sample: ")));
        EXPECT_EQ(seen, c.sampleLines) << run.Log();
    }
}
