/*
 * Loads scenes with the Localization package, with the LocalizationInitialize component or with
 * both, and checks the language that is current afterwards. The component takes the country from a
 * faked locale, logs it as a Region line and then sets the language, so a test sets the country
 * before it loads the scene. The current language is static state that outlives a scene and a
 * fixture, which is why it is reset around each test.
 */
#include "game/Localization/LocalizationInitialize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/ITextTarget.h"
#include "engine/localization/LocalizationSettings.h"
#include "game/Sounds/SoundsTestScene.h"

namespace {

using engine::LocalizationSettings;
using sounds_test::SoundsWorld;

const char* Package = R"({"name": "Localization", "components": [{"type": "Localization"}]})";
// Begins with a comma because it is appended to other object texts within one list. Its
// _localization field names the object from Package, so the two belong in the same scene.
const char* Initializer = R"(, {"name": "Init", "components": [{"type": "LocalizationInitialize",
                             "fields": {"_localization": "Localization"}}]})";

// Stands in for the label widget.
struct Label : engine::Component, engine::ITextTarget {
    std::string text;
    void SetText(std::string t) override { text = std::move(t); }
};

class LocalizationInitializeTest : public ::testing::Test {
  protected:
    // Reset on both sides: before, so that a language left by another test cannot satisfy a check,
    // and after, so that none leaks out of this one.
    LocalizationInitializeTest() { LocalizationSettings::Reset(); }
    ~LocalizationInitializeTest() override { LocalizationSettings::Reset(); }

    // Searching backwards from position 0 can only match at the very start, so this keeps the
    // lines that begin with the prefix and drops other log output.
    std::vector<std::string> RegionLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : w.infos)
            if (line.rfind("Region: ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    game::LocalizationInitialize& Init() { return w.Get<game::LocalizationInitialize>("Init"); }

    SoundsWorld w;
};

TEST_F(LocalizationInitializeTest, OnlyTheCountryRUExactlyChoosesRussian) {
    struct Case {
        const char* country;
        const char* language;
    } cases[] = {{"RU", "Russian"}, {"ru", "English"}, {"BY", "English"},
                 {"KZ", "English"}, {"", "English"},   {"US", "English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // The language and the log survive a load. Without clearing them, Russian from the first
        // row and its Region line would still be there in the second.
        LocalizationSettings::Reset();
        w.infos.clear();
        w.locale.SetCountry(c.country);
        w.Load(std::string(Package) + Initializer);
        EXPECT_EQ(LocalizationSettings::CurrentLanguage(), c.language);
        EXPECT_EQ(Init().Region(), c.country);
        EXPECT_EQ(RegionLines(), (std::vector<std::string>{std::string("Region: ") + c.country}));
    }
}

TEST_F(LocalizationInitializeTest, AFailingBridgeLeavesRegionAndLanguageAndLogsNoRegionLine) {
    w.locale.SetCountry("US");
    // The package alone already sets English. The same value after the failing load therefore
    // means that the language was left as it was.
    w.Load(Package);
    ASSERT_EQ(LocalizationSettings::CurrentLanguage(), "English");
    w.locale.FailWith("java.util.Locale is not available");
    w.t.errors.clear();
    w.infos.clear();
    w.Load(std::string(Package) + Initializer);
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "English");
    // The country set above was US, so RU here shows that nothing from the bridge was written to
    // the component.
    EXPECT_EQ(Init().Region(), "RU") << "a fresh component keeps its class default";
    EXPECT_TRUE(RegionLines().empty());
    ASSERT_EQ(w.t.errors.size(), 1u) << "the engine reports the uncaught error of the creation step";
    EXPECT_NE(w.t.errors[0].find("java.util.Locale is not available"), std::string::npos) << w.t.errors[0];
}

TEST_F(LocalizationInitializeTest, TheLanguageIsKeptAcrossLoadsAndChosenAgainWhereTheComponentIs) {
    w.locale.SetCountry("RU");
    w.Load(std::string(Package) + Initializer);
    w.locale.SetCountry("DE");
    w.Load(Package);
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "Russian");
    w.Load(std::string(Package) + Initializer);
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "English");
    // Three scenes were loaded but only two held the component, and each of those two asked for
    // the country once. The load with the package alone kept Russian although the country was DE
    // by then.
    EXPECT_EQ(w.locale.Calls(), 2);
}

TEST_F(LocalizationInitializeTest, WithoutThePackageTheLogLineComesThenAMissingObjectError) {
    // The _localization reference is left unset. The country is still read and logged before the
    // reference is needed, so one Region line and one error appear, and the language stays empty.
    w.Load(R"({"name": "Init", "components": [{"type": "LocalizationInitialize"}]})");
    EXPECT_EQ(RegionLines(), (std::vector<std::string>{"Region: RU"}));
    ASSERT_EQ(w.t.errors.size(), 1u);
    EXPECT_NE(w.t.errors[0].find("MissingObjectError"), std::string::npos) << w.t.errors[0];
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "");
}

TEST_F(LocalizationInitializeTest, ChangeRegionSetsTheLanguageNameAsGivenAndGetPCRegionAsksTheCulture) {
    w.Load(std::string(Package) + Initializer);
    Init().ChangeRegion("English");
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "English");
    // The name is taken without checking it against the languages chosen at start-up.
    Init().ChangeRegion("Turkish");
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "Turkish");
    w.locale.SetCountry("KZ");
    // The country changed after the load, so KZ shows that the locale is asked again at the time
    // of the call.
    EXPECT_EQ(Init().GetPCRegion(), "KZ");
    EXPECT_STREQ(game::LocalizationInitialize::TurkishCode, "Turkish");
}

TEST_F(LocalizationInitializeTest, TheChosenLanguageReachesLocalizedLabelsAtOnce) {
    // The type must be registered and both text files written before the load, because the scene
    // refers to the label by this name and LocalizedText looks up its key in the table.
    engine::ComponentRegistry::Register<Label>("InitTestLabel");
    w.t.files.Write("texts/English.json", R"({"Full": "Full"})");
    w.t.files.Write("texts/Russian.json", R"({"Full": "Полный"})");
    w.locale.SetCountry("US");
    w.Load(std::string(Package) + R"(, {"name": "Timer", "components": [{"type": "InitTestLabel"},
             {"type": "LocalizedText", "fields": {"key": "Full"}}]})" +
           Initializer);
    EXPECT_EQ(w.Get<Label>("Timer").text, "Full");
    // No frame and no load lies between the change and the check, so the label has to be updated
    // within this very call.
    Init().ChangeRegion("Russian");
    EXPECT_EQ(w.Get<Label>("Timer").text, "Полный");
}

} // namespace
