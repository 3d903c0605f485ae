/*
 * Runs scenes with LocalizedText components through a TestWorld and checks which texts reach their
 * labels as the language changes. JSON tables go into the world's file store, a scene is loaded
 * whose Localization component names a default language, and later switches go through that
 * component or straight through LocalizationSettings. The chosen language is static state that
 * outlives a scene load, so the fixture resets it around each test. FakeLabel records the writes,
 * and the world collects the logged errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/localization/ITextTarget.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing_support::TestWorld;

// Stands in for the label widget: remembers every text written to it.
class FakeLabel : public Component, public ITextTarget {
  public:
    std::vector<std::string> writes;
    void SetText(std::string text) override { writes.push_back(std::move(text)); }
    std::string Shown() const { return writes.empty() ? "" : writes.back(); }
};

class LocalizationTest : public ::testing::Test {
  protected:
    // FakeLabel has to be registered before any scene is loaded, because the scene data creates it
    // by its type name. The tables are in place before the first language is chosen.
    LocalizationTest() {
        RegisterEngineComponents();
        ComponentRegistry::Register<FakeLabel>("FakeLabel");
        LocalizationSettings::Reset();
        t.files.Write("texts/English.json", R"({"Play": "Play", "Full": "Full"})");
        t.files.Write("texts/Russian.json", R"({"Play": "Играть", "Full": "Полный"})");
    }
    // Static settings would otherwise carry the last language into the next test, where a scene's
    // default would then be ignored.
    ~LocalizationTest() override { LocalizationSettings::Reset(); }

    // The labels text is pasted straight after the Localization object, so it must be empty or
    // start with a comma to keep the objects array valid JSON.
    static std::string Scene(const std::string& defaultLanguage, const std::string& labels) {
        return R"({"objects": [{"name": "Localization", "components": [{"type": "Localization",
                   "fields": {"defaultLanguage": ")" +
               defaultLanguage + R"("}}]})" + labels + "]}";
    }
    // The leading comma lets several results be joined with + and handed to Scene. Name and key go
    // in unescaped, so neither may contain a quote.
    static std::string Label(const std::string& name, const std::string& key, bool active = true) {
        return R"(, {"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "FakeLabel"},
                   {"type": "LocalizedText", "fields": {"key": ")" +
               key + R"("}}]})";
    }
    // Dereferences the result of Find and GetComponent unchecked, so the name must belong to a
    // loaded object that has a FakeLabel.
    FakeLabel& LabelOf(const std::string& name) {
        return *t.world->ActiveScene().Find(name)->GetComponent<FakeLabel>();
    }
    Localization& Handle() {
        return *t.world->ActiveScene().Find("Localization")->GetComponent<Localization>();
    }

    TestWorld t;
    // Declared after t because it is built from t's services; members are destroyed in reverse
    // order, so it also goes first.
    ScopedPlatform platform{t.Services()};
};

TEST_F(LocalizationTest, TheDefaultLanguageIsChosenOnlyWhenNoneWasChosenBefore) {
    t.Load("Menu", Scene("English", ""));
    EXPECT_EQ(Handle().CurrentLanguage(), "English");
    Handle().SetCurrentLanguage("Russian");
    // The second scene asks for English again, but Russian is already chosen and must win over the
    // default.
    t.Load("Game", Scene("English", ""));
    EXPECT_EQ(Handle().CurrentLanguage(), "Russian");
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "Russian");
}

TEST_F(LocalizationTest, ALabelShowsItsKeysTextWhenEnabledAndFollowsAChangeAtOnce) {
    t.Load("Menu", Scene("English", Label("Play", "Play") + Label("Full", "Full")));
    EXPECT_EQ(LabelOf("Play").Shown(), "Play");
    Handle().SetCurrentLanguage("Russian");
    EXPECT_EQ(LabelOf("Play").Shown(), "Играть");
    EXPECT_EQ(LabelOf("Full").Shown(), "Полный");
    EXPECT_TRUE(t.errors.empty());
}

TEST_F(LocalizationTest, ADisabledLabelCatchesUpWhenEnabledAgain) {
    t.Load("Menu", Scene("English", Label("Play", "Play")));
    GameObject* play = t.world->ActiveScene().Find("Play");
    // While inactive, the label misses the language change and keeps its old text; activating it
    // again makes it fetch the text for the current language.
    play->SetActive(false);
    Handle().SetCurrentLanguage("Russian");
    EXPECT_EQ(LabelOf("Play").Shown(), "Play");
    play->SetActive(true);
    EXPECT_EQ(LabelOf("Play").Shown(), "Играть");
}

TEST_F(LocalizationTest, SettingTheSameLanguageAgainRaisesNothing) {
    t.Load("Menu", Scene("English", Label("Play", "Play")));
    const std::size_t writes = LabelOf("Play").writes.size();
    int raised = 0;
    const auto counter = Delegate<void(const std::string&)>::Of(this, [&](const std::string&) { ++raised; });
    LocalizationSettings::LanguageChanged.Subscribe(counter);
    // English is already current, so this must neither notify nor write. Only the switch to
    // Russian counts: one notification and one extra write to the label.
    Handle().SetCurrentLanguage("English");
    Handle().SetCurrentLanguage("Russian");
    LocalizationSettings::LanguageChanged.Unsubscribe(counter);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LabelOf("Play").writes.size(), writes + 1);
}

TEST_F(LocalizationTest, AMissingKeyShowsTheKeyAndLogsOnce) {
    // Neither table has the key Quit. Two labels ask for it, yet the English table reports it a
    // single time.
    t.Load("Menu", Scene("English", Label("A", "Quit") + Label("B", "Quit")));
    EXPECT_EQ(LabelOf("A").Shown(), "Quit");
    EXPECT_EQ(LabelOf("B").Shown(), "Quit");
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_EQ(t.errors[0], "Localization: no text for key 'Quit' in texts/English.json");
    Handle().SetCurrentLanguage("Russian");
    Handle().SetCurrentLanguage("English");
    EXPECT_EQ(t.errors.size(), 2u) << "once more for the Russian table, never again for English";
}

TEST_F(LocalizationTest, AMissingOrBadTableLogsOnceNamingTheFileAndShowsKeys) {
    // The number under Play is left out of the table, but the valid entry Full beside it must
    // still load.
    t.files.Write("texts/Turkish.json", R"({"Play": 5, "Full": "Dolu"})");
    // No German table was written, so the load reports a missing file and the label falls back to
    // its key.
    t.Load("Menu", Scene("German", Label("Play", "Play")));
    EXPECT_EQ(LabelOf("Play").Shown(), "Play");
    ASSERT_GE(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("texts/German.json: file not found"), std::string::npos) << t.errors[0];
    // Emptied so that the first entry below comes from the Turkish table and not from the German
    // one.
    t.errors.clear();
    Handle().SetCurrentLanguage("Turkish");
    EXPECT_EQ(LabelOf("Play").Shown(), "Play");
    ASSERT_GE(t.errors.size(), 1u);
    EXPECT_EQ(t.errors[0], "Localization: texts/Turkish.json, field 'Play': expected a text, got 5");
    EXPECT_EQ(LocalizationSettings::GetText("Full"), "Dolu");
}

TEST_F(LocalizationTest, ATextWithoutALabelLogsOneErrorAndALabelBeforeAnyLanguageKeepsItsText) {
    // This scene has no Localization object, so no language is set on load: Early gets no write
    // and Bare has nothing to complain about yet.
    t.Load("Menu", R"({"objects": [{"name": "Bare", "components": [{"type": "LocalizedText",
                       "fields": {"key": "Play"}}]}, {"name": "Early", "components": [{"type": "FakeLabel"},
                       {"type": "LocalizedText", "fields": {"key": "Play"}}]}]})");
    EXPECT_TRUE(LabelOf("Early").writes.empty());
    EXPECT_TRUE(t.errors.empty());
    LocalizationSettings::SetCurrentLanguage("English");
    // The second change shows that Bare's missing label is reported once and not again for each
    // language.
    LocalizationSettings::SetCurrentLanguage("Russian");
    EXPECT_EQ(LabelOf("Early").Shown(), "Играть");
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_EQ(t.errors[0], "LocalizedText on 'Bare': no text label on its object");
}

TEST_F(LocalizationTest, SetKeyShowsTheNewKeysTextAtOnce) {
    t.Load("Menu", Scene("Russian", Label("Play", "Play")));
    t.world->ActiveScene().Find("Play")->GetComponent<LocalizedText>()->SetKey("Full");
    EXPECT_EQ(LabelOf("Play").Shown(), "Полный");
}

} // namespace
} // namespace engine
