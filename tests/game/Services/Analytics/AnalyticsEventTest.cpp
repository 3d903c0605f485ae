/*
 * Builds analytics events of the six kinds and compares their names and their one-pair JSON text
 * with literal expectations. The parameter becomes the key and the value becomes the string beside
 * it, while the event name is kept apart from that text. The later tests pin down what the table
 * relies on: the declared keys, the numbers of the enumerators, the empty string for a missing
 * value, and the escaping done by ConvertToJson. Reports are compared as exact text, so even a
 * change of spacing fails.
 */
#include "game/Services/Analytics/AnalyticsEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Services/Analytics/Types/AEAds.h"
#include "game/Services/Analytics/Types/AEGameLevel.h"
#include "game/Services/Analytics/Types/AEGameScene.h"
#include "game/Services/Analytics/Types/AEHelp.h"
#include "game/Services/Analytics/Types/AELevelProgress.h"
#include "game/Services/Analytics/Types/AETutorial.h"
#include "game/UserStorage/HelpType.h"

namespace {

using namespace game;

TEST(AnalyticsEvent, EveryKindCarriesItsNameAndOnePairText) {
    struct Case {
        // Returns the base type, so events of different classes fit into one table and are read
        // through the same interface. The event is made only when its row is run.
        std::function<std::unique_ptr<AnalyticsEvent>()> make;
        std::string name;
        std::string text;
    };
    const auto scene = [](ParamGameScene p, std::string v) { return std::make_unique<AEGameScene>(p, v); };
    // The only kind that takes a number, which goes into the event name and not into the JSON:
    // level 4 gives GameLevel_4.
    const auto level = [](ParamGameLevel p, std::string v, int n) {
        return std::make_unique<AEGameLevel>(p, v, n);
    };
    const auto help = [](ParamAEHelp p, std::string v) { return std::make_unique<AEHelp>(p, v); };
    const auto ads = [](ParamAEAds p, std::string v) { return std::make_unique<AEAds>(p, v); };
    const auto progress = [](ParamLevelProgress p, std::string v) {
        return std::make_unique<AELevelProgress>(p, v);
    };
    const auto tutorial = [](ParamAETutorial p, std::string v) { return std::make_unique<AETutorial>(p, v); };
    using S = ParamGameScene;
    using L = ParamGameLevel;
    using H = ParamAEHelp;
    using A = ParamAEAds;
    using P = ParamLevelProgress;
    using T = ParamAETutorial;
    // The keys follow the spelling of the enumerators, and the values are passed through as given.
    // Respelling a reported text makes it a different event parameter for whoever reads the
    // reports, so it has to fail a row here.
    const Case cases[] = {
        {[&] { return scene(S::Enter, "Initialize"); }, "GameScene", R"({"Enter":"Initialize"})"},
        {[&] { return scene(S::Exit, "Level_3"); }, "GameScene", R"({"Exit":"Level_3"})"},
        {[&] { return level(L::Box, "Animation", 4); }, "GameLevel_4", R"({"Box":"Animation"})"},
        {[&] { return level(L::TakeItem, "Apple", 12); }, "GameLevel_12", R"({"TakeItem":"Apple"})"},
        {[&] { return level(L::PutOnItem, "Apple", 1); }, "GameLevel_1", R"({"PutOnItem":"Apple"})"},
        {[&] { return level(L::FindItem, "Pear", 100); }, "GameLevel_100", R"({"FindItem":"Pear"})"},
        {[&] { return help(H::BueForGold, "Magnet"); }, "Help", R"({"BueForGold":"Magnet"})"},
        {[&] { return help(H::BueForReward, "Freeze"); }, "Help", R"({"BueForReward":"Freeze"})"},
        {[&] { return help(H::Use, ToString(HelpType::Backlight)); }, "Help", R"({"Use":"Backlight"})"},
        {[&] { return help(H::RewardCompleted, "Compass"); }, "Help", R"({"RewardCompleted":"Compass"})"},
        {[&] { return ads(A::Interstitial, ""); }, "Ads", R"({"Interstitial":""})"},
        {[&] { return ads(A::RewardStart, "Help: Level 3"); }, "Ads", R"({"RewardStart":"Help: Level 3"})"},
        {[&] { return ads(A::RewardFinish, "TimeIsOver: Уровень 2"); }, "Ads",
         R"({"RewardFinish":"TimeIsOver: Уровень 2"})"},
        {[&] { return progress(P::Completed, "Level 1"); }, "LevelProgress", R"({"Completed":"Level 1"})"},
        {[&] { return progress(P::Lose, "Level 1"); }, "LevelProgress", R"({"Lose":"Level 1"})"},
        {[&] { return progress(P::TimeIsOver, "Level 1"); }, "LevelProgress", R"({"TimeIsOver":"Level 1"})"},
        {[&] { return progress(P::Restart, "Level 1"); }, "LevelProgress", R"({"Restart":"Level 1"})"},
        {[&] { return progress(P::ToMainMenu, "Level 1"); }, "LevelProgress", R"({"ToMainMenu":"Level 1"})"},
        {[&] { return tutorial(T::Tutorial_1, "Comleted"); }, "Tutorial", R"({"Tutorial_1":"Comleted"})"},
        {[&] { return tutorial(T::Tutorial_2, "OnClickMagneteButton"); }, "Tutorial",
         R"({"Tutorial_2":"OnClickMagneteButton"})"},
        {[&] { return tutorial(T::Tutorial_3, "OnClickBusterButton: 0"); }, "Tutorial",
         R"({"Tutorial_3":"OnClickBusterButton: 0"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto event = c.make();
        EXPECT_EQ(event->EventName(), c.name);
        // Both accessors have to agree, whichever one a caller uses.
        EXPECT_EQ(event->GetEventName(), c.name);
        EXPECT_EQ(event->ToString(), c.text);
    }
}

TEST(AnalyticsEvent, EventKeysAreTheDeclaredTexts) {
    EXPECT_EQ(AEGameScene::EventKey, "GameScene");
    // The bare key without a level number; the table above expects it with an underscore and the
    // number added.
    EXPECT_EQ(AEGameLevel::EventKey, "GameLevel");
    EXPECT_EQ(AEHelp::EventKey, "Help");
    EXPECT_EQ(AEAds::EventKey, "Ads");
    EXPECT_EQ(AELevelProgress::EventKey, "LevelProgress");
    EXPECT_EQ(AETutorial::EventKey, "Tutorial");
}

TEST(AnalyticsEvent, ParameterEnumerationsKeepTheirNumbers) {
    // Checked while compiling, so a shifted value stops the build. Putting a new enumerator ahead
    // of one of these, without explicit values, would move it, for example FindItem from 3 to 4.
    static_assert(static_cast<int>(ParamGameScene::Exit) == 1);
    static_assert(static_cast<int>(ParamGameLevel::FindItem) == 3);
    static_assert(static_cast<int>(ParamAEHelp::RewardCompleted) == 3);
    static_assert(static_cast<int>(ParamAEAds::RewardFinish) == 2);
    static_assert(static_cast<int>(ParamLevelProgress::ToMainMenu) == 4);
    static_assert(static_cast<int>(ParamAETutorial::Tutorial_3) == 2);
    // The cast makes a value outside the declared ones. It must still produce a text, and 9 comes
    // out as the string 9.
    EXPECT_EQ(ToString(static_cast<ParamAEAds>(9)), "9") << "an undeclared value shows its number";
}

TEST(AnalyticsEvent, MissingValueIsTheEmptyJsonString) {
    // A missing value gives the same text as an empty one, as in the Interstitial row above, so
    // the two cannot be told apart in a report.
    EXPECT_EQ(AEGameScene(ParamGameScene::Enter, std::nullopt).ToString(), R"({"Enter":""})");
    EXPECT_EQ(AnalyticsEvent::ConvertToJson("Lose", std::nullopt), R"({"Lose":""})");
}

TEST(AnalyticsEvent, BaseConstructorsSetTheNameOnlyWhenGiven) {
    const AnalyticsEvent unnamed("Enter", "x");
    const AnalyticsEvent named("Enter", "x", "Custom");
    // Without a third argument the name stays empty and is not derived from the parameter. A given
    // name does not show up in the JSON text either.
    EXPECT_EQ(unnamed.EventName(), "");
    EXPECT_EQ(named.GetEventName(), "Custom");
    EXPECT_EQ(named.ToString(), R"({"Enter":"x"})");
}

TEST(AnalyticsEvent, TextEscapesWhatJsonRequiresAndKeepsEveryOtherCharacter) {
    struct Case {
        const char* name;
        std::string value;
        // The text expected between the quotation marks. The rows mostly use raw literals, where a
        // backslash followed by n is two characters, while the value beside it holds the real line
        // break.
        std::string expectedValueText;
    };
    const Case cases[] = {
        {"quotation mark", R"(say "hi")", R"(say \"hi\")"},
        {"reverse solidus", R"(C:\items)", R"(C:\\items)"},
        {"short control escapes", "a\nb\tc\rd\be\ff", R"(a\nb\tc\rd\be\ff)"},
        {"other control characters", std::string("\x01\x1f", 2) + std::string(1, '\0'),
         R"(\u0001\u001f\u0000)"},
        {"cyrillic", "Время вышло!", "Время вышло!"},
        {"emoji and CJK", "⭐ 星", "⭐ 星"},
        {"solidus and DEL pass", "a/b\x7f", "a/b\x7f"},
        {"braces and colon", "{x:1}", "{x:1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = AnalyticsEvent::ConvertToJson("TakeItem", c.value);
        EXPECT_EQ(text, "{\"TakeItem\":\"" + c.expectedValueText + "\"}");
        const auto parsed = nlohmann::json::parse(text);
        // Exactly one member must come back, so no character of the value may end the string early
        // and start another pair.
        ASSERT_EQ(parsed.size(), 1u);
        EXPECT_EQ(parsed.at("TakeItem").get<std::string>(), c.value) << "a valid one-member object";
    }
    EXPECT_EQ(AnalyticsEvent::ConvertToJson("k\"ey", "v"), R"({"k\"ey":"v"})") << "the key is escaped too";
}

} // namespace
