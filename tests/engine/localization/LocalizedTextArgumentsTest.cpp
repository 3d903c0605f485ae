/*
 * Checks how LocalizedText fills numbered placeholders, first through the static Format function
 * alone and then through a real Text component in a loaded scene. In the scene, the pattern comes
 * from the current language's table and the arguments from scene data or SetArguments. A change of
 * key, arguments or language must show in the Text at once, and arguments stay in place when the
 * language or the key changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing_support::TestWorld;
using Args = std::vector<std::string>;

// Only digits between braces, with an index inside the argument list, are replaced: {01} reads as
// 1 and gives B, while {0 } and {-1} stay as written. An index too large for an integer type must
// also be left alone. Inserted text is not scanned again, so an argument of {1} appears literally
// instead of turning into B.
TEST(LocalizedTextFormat, PlaceholdersTakeTheirArgumentsAndTheRestIsShownAsItIs) {
    struct Case {
        const char* pattern;
        Args arguments;
        const char* shown;
    };
    const Case cases[] = {
        {"Level {0}", {"4"}, "Level 4"},
        {"{1} of {0}, {1}!", {"12", "3"}, "3 of 12, 3!"},
        {"Уровень {0}", {"7"}, "Уровень 7"},
        {"Buy for {0} gold {1}", {"50"}, "Buy for 50 gold {1}"},
        {"No placeholder", {"x"}, "No placeholder"},
        {"{0}{0}", {"ab"}, "abab"},
        {"{ {} {x} {-1} {0 } {01}", {"A", "B"}, "{ {} {x} {-1} {0 } B"},
        {"unclosed {0", {"A"}, "unclosed {0"},
        {"{99999999999999999999}", {"A"}, "{99999999999999999999}"},
        {"{0}", {"{1}", "B"}, "{1}"},
        {"", {"A"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(LocalizedText::Format(c.pattern, c.arguments), c.shown);
    }
}

class LocalizedTextArguments : public ::testing::Test {
  protected:
    LocalizedTextArguments() {
        RegisterEngineComponents();
        LocalizationSettings::Reset();
        t.files.Write("texts/English.json", R"({"Level": "Level {0}", "Play": "Play"})");
        t.files.Write("texts/Russian.json", R"({"Level": "Уровень {0}", "Play": "Играть"})");
        // Chosen before the scene loads, so the label can show its text as soon as it is enabled.
        LocalizationSettings::SetCurrentLanguage("English");
        t.Load("Labels", R"({"objects": [{"name": "Label", "components": [{"type": "Text"},
            {"type": "LocalizedText", "fields": {"key": "Level", "arguments": ["3"]}}]}]})");
    }
    ~LocalizedTextArguments() override { LocalizationSettings::Reset(); }

    GameObject& Label() { return *t.world->ActiveScene().Find("Label"); }
    const std::string& Shown() { return Label().GetComponent<Text>()->GetText(); }

    TestWorld t;
    ScopedPlatform platform{t.Services()};
};

TEST_F(LocalizedTextArguments, ArgumentsFromDataAndCodeFillTheTextAndFollowTheLanguage) {
    EXPECT_EQ(Shown(), "Level 3");
    auto* localized = Label().GetComponent<LocalizedText>();
    localized->SetArguments({"12"});
    EXPECT_EQ(Shown(), "Level 12");
    LocalizationSettings::SetCurrentLanguage("Russian");
    EXPECT_EQ(Shown(), "Уровень 12");
    localized->SetKey("Play");
    EXPECT_EQ(Shown(), "Играть") << "a text without placeholders is shown unchanged";
    localized->SetKey("Level");
    // With no arguments left, index 0 is out of range and the placeholder itself is shown.
    localized->SetArguments({});
    EXPECT_EQ(Shown(), "Уровень {0}");
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
}

} // namespace
} // namespace engine
