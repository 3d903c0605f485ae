/*
 * Starts each of the three level tutorials with the finger field left out and checks the failure
 * they share: the error names the concrete class, the setup done before it stands, and no start is
 * reported.
 */
#include "game/Tutorial/TutorialLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Tutorial/TutorialBed.h"

namespace {

using tutorial_test::TutorialBed;

class TutorialLevelTest : public TutorialBed {
  protected:
    // Matches part of a message; the class name in the text tells the three rounds' errors apart.
    bool LoggedError(const std::string& text) const {
        return std::any_of(w.t.errors.begin(), w.t.errors.end(),
                           [&text](const std::string& e) { return e.find(text) != std::string::npos; });
    }
};

// The failures the three share name the tutorial that met them.
TEST_F(TutorialLevelTest, WithoutAFingerEachTutorialsStartFailsNamingItsOwnClass) {
    for (int number : {1, 2, 3}) {
        const std::string type = "TutorialLevel" + std::to_string(number);
        SCOPED_TRACE(type);
        // Written out by hand because TutorialObject always fills in _fingerIcon.
        Play(number,
             R"({"name": "Tutorial", "components": [{"type": ")" + type +
                 R"(", "fields": {"_levelNumber": )" + std::to_string(number) +
                 R"(, "_helpButtonsConteiner": "Canvas/Boosters", "_deactivesObjects": ["Offers"]}}]})");
        EXPECT_TRUE(LoggedError(type + " on 'Tutorial': _fingerIcon is not set"));
        EXPECT_FALSE(Shown("Offers")) << "what comes before the finger is done";
        EXPECT_EQ(TutorialReports(), tutorial_test::Lines{}) << "no start reported";
        EXPECT_NE(TutorialOf<game::TutorialLevel>(), nullptr);
    }
}

} // namespace
