#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/runner/ScriptRunner.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(Script, ParsesCommandsSkippingCommentsAndBlankLines) {
    const Script s = Script::Parse("# start\n\nwait 1.5\ntap 10 20  # a tap\nwait-scene Game 5\nquit\n", "s.txt");
    ASSERT_EQ(s.Commands().size(), 4u);
    EXPECT_EQ(s.Commands()[1].verb, "tap");
    EXPECT_EQ(s.Commands()[1].line, 4);
    EXPECT_EQ(s.Commands()[1].args, (std::vector<std::string>{"10", "20"}));
}

TEST(Script, BadLinesAreRejectedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait\n", "s.txt:1: 'wait' takes 1 argument(s), got 0"},
        {"\n\njump 1\n", "s.txt:3: unknown command 'jump'"},
        {"tap ten 20\n", "s.txt:1: 'tap' expects a number, got 'ten'"},
        {"wait-scene Game soon\n", "s.txt:1: 'wait-scene' expects a number, got 'soon'"},
        {"quit now\n", "s.txt:1: 'quit' takes 0 argument(s), got 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Script::Parse(c.text, "s.txt");
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ScriptRunner, TapPressesForOneFrameAndReleasesTheNext) {
    testing_support::TestWorld t;
    InputState input;
    ScriptRunner runner(Script::Parse("tap 100 200\n", "s"), *t.world, input, 1.0f / 60, {});
    ASSERT_EQ(runner.BeforeFrame(), ScriptRunner::State::Running);
    EXPECT_TRUE(input.PrimaryTouchPressed());
    EXPECT_TRUE(input.PrimaryTouchPressedThisFrame());
    EXPECT_EQ(input.PrimaryTouchPosition(), (Vec2{100, 200}));
    ASSERT_EQ(runner.BeforeFrame(), ScriptRunner::State::Running);
    EXPECT_FALSE(input.PrimaryTouchPressed());
    EXPECT_TRUE(input.PrimaryTouchReleasedThisFrame());
    EXPECT_EQ(runner.BeforeFrame(), ScriptRunner::State::Finished);
}

TEST(ScriptRunner, WaitSceneTimesOutNamingTheLine) {
    testing_support::TestWorld t;
    InputState input;
    ScriptRunner runner(Script::Parse("wait 0.1\nwait-scene Game 0.5\n", "s"), *t.world, input, 0.1f, {});
    try {
        for (int i = 0; i < 100; ++i) {
            if (runner.BeforeFrame() != ScriptRunner::State::Running) break;
            t.world->Step(0.1f);
        }
        ADD_FAILURE() << "no time-out";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("s:2: wait-scene: timed out"), std::string::npos) << e.what();
    }
}

TEST(ScriptRunner, MissingObjectFailsTheRun) {
    testing_support::TestWorld t;
    InputState input;
    ScriptRunner runner(Script::Parse("expect-object Level/Box\n", "s"), *t.world, input, 0.1f, {});
    EXPECT_THROW(runner.BeforeFrame(), ScriptError);
}
