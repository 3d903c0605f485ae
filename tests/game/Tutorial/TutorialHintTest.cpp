/*
 * Opens levels 1 to 4 with hints for levels 1 to 3 in the scene and checks that just the hint
 * whose number equals the level is still active.
 */
#include "game/Tutorial/TutorialHint.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Tutorial/TutorialBed.h"

namespace {

using tutorial_test::TutorialBed;

class TutorialHintTest : public TutorialBed {};

std::string Hints() {
    std::string hints;
    for (int level : {1, 2, 3})
        hints += std::string(hints.empty() ? "" : ",") + R"({"name": "Hint)" + std::to_string(level) +
                 R"(", "components": [{"type": "TutorialHint", "fields": {"_levelNumber": )" +
                 std::to_string(level) + "}}]}";
    return R"({"name": "Hints", "children": [)" + hints + "]}";
}

TEST_F(TutorialHintTest, OnlyTheHintOfTheLiveLevelStays) {
    // Level 4 matches no hint, so all three must be hidden there.
    for (int level : {1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        Play(level, Hints());
        for (int hint : {1, 2, 3})
            EXPECT_EQ(Shown("Hints/Hint" + std::to_string(hint)), hint == level) << hint;
    }
}

} // namespace
