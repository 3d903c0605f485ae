/*
 * Drives a reporter component loaded from scene JSON and checks what it hands to the analytics SDK
 * and how its single instance lives. The tests load a scene into a CompositionWorld, send events
 * through AnalyticsSystem::Instance() and compare the name and JSON pairs in w.Reports(), in
 * sending order. The instance is shared static state: the first live reporter holds it, keeps it
 * across scene loads from the persistent scene, and gives it up when destroyed. Instance() throws
 * while no reporter is alive, so a scene with one has to be loaded first.
 */
#include "game/Services/Analytics/AnalyticsSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"
#include "game/Services/Analytics/AnalyticsEvent.h"
#include "game/Services/Analytics/Types/AEGameLevel.h"
#include "game/Services/Analytics/Types/AEGameScene.h"

namespace {

using composition_test::CompositionWorld;
using composition_test::Report;
using game::AnalyticsSystem;
using Reports = std::vector<Report>;

// The reporter is a child here, so a null parent after loading shows that it detached itself.
constexpr const char* StartUpScene = R"({"objects": [
  {"name": "Services", "children": [{"name": "Reporter", "components": [{"type": "AnalyticsSystem"}]}]}]})";

class AnalyticsSystemTest : public ::testing::Test {
  protected:
    CompositionWorld w;
};

TEST_F(AnalyticsSystemTest, AReportHandsTheEventNameAndItsTextToTheSdkInOrder) {
    w.t.Load("Initialize", StartUpScene);
    AnalyticsSystem::Instance().SendEvent(game::AEGameScene(game::ParamGameScene::Enter, "Initialize"));
    AnalyticsSystem::Instance().SendEvent(
        game::AEGameLevel(game::ParamGameLevel::TakeItem, "Apple \"red\"", 4));
    // The level event joins its number to the name, so level 4 gives GameLevel_4, and the quotes
    // in the item text arrive escaped, which keeps the JSON valid.
    EXPECT_EQ(w.Reports(), (Reports{{"GameScene", R"({"Enter":"Initialize"})"},
                                    {"GameLevel_4", R"({"TakeItem":"Apple \"red\""})"}}));
}

TEST_F(AnalyticsSystemTest, TheSpareOverloadsNameTheEventByItsType) {
    w.t.Load("Initialize", StartUpScene);
    AnalyticsSystem& reporter = AnalyticsSystem::Instance();
    reporter.SendEvent(game::AnalyticEventType::Level, R"({"Any":"text"})");
    reporter.SendEvent(game::AnalyticEventType::Game_Test, "Step", "Say \"hi\"");
    EXPECT_EQ(w.Reports(),
              (Reports{{"Level", R"({"Any":"text"})"}, {"Game_Test", R"({"Step":"Say \"hi\""})"}}));
    EXPECT_EQ(AnalyticsSystem::ConvertToJson("Key", "Ключ\\"),
              game::AnalyticsEvent::ConvertToJson("Key", "Ключ\\"));
}

TEST_F(AnalyticsSystemTest, TheReporterDetachesAndSurvivesSceneLoads) {
    w.t.Load("Initialize", StartUpScene);
    engine::Ref<AnalyticsSystem> first = &AnalyticsSystem::Instance();
    EXPECT_EQ(first->Owner().Parent(), nullptr);
    w.t.Load("MainMenu", R"({"objects": []})");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().GetScene(), &w.t.world->PersistentScene());
    EXPECT_EQ(&AnalyticsSystem::Instance(), first.Get());
}

TEST_F(AnalyticsSystemTest, ALaterReporterLeavesInstanceAloneAndIsKeptAcrossLoadsToo) {
    w.t.Load("Initialize", StartUpScene);
    engine::Ref<AnalyticsSystem> first = &AnalyticsSystem::Instance();
    w.t.Load("MainMenu", StartUpScene);
    // The first reporter still occupies root 0 of the persistent scene, so the one from the second
    // load is found at root 1.
    engine::Ref<AnalyticsSystem> second =
        w.t.world->PersistentScene().Root(1)->GetComponent<AnalyticsSystem>();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(&AnalyticsSystem::Instance(), first.Get());
    w.t.Load("Game", R"({"objects": []})");
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

TEST_F(AnalyticsSystemTest, WhenTheInstanceIsDestroyedTheNextReporterCreatedTakesItsPlace) {
    w.t.Load("Initialize", StartUpScene);
    // Destroying the owner clears the instance without a frame having to run; the next load then
    // puts its reporter at root 0, since the old root is gone.
    w.t.world->Destroy(&AnalyticsSystem::Instance().Owner());
    EXPECT_FALSE(AnalyticsSystem::HasInstance());
    EXPECT_THROW(AnalyticsSystem::Instance(), engine::MissingObjectError);
    w.t.Load("MainMenu", StartUpScene);
    ASSERT_TRUE(AnalyticsSystem::HasInstance());
    EXPECT_EQ(&AnalyticsSystem::Instance(),
              w.t.world->PersistentScene().Root(0)->GetComponent<AnalyticsSystem>());
}

TEST_F(AnalyticsSystemTest, WithNoReporterASenderFailsWithAMissingObjectErrorAndNothingIsReported) {
    w.t.Load("MainMenu", R"({"objects": [{"name": "Menu", "components": [
      {"type": "AnalyticsSceneMainMenu", "fields": {"_nameScene": "MainMenu"}}]}]})");
    EXPECT_TRUE(w.Reports().empty());
    // The sender's failure is collected in w.t.errors instead of escaping from Load, so the test
    // searches the text for the error's type name.
    ASSERT_FALSE(w.t.errors.empty());
    EXPECT_NE(w.t.errors.front().find("MissingObjectError"), std::string::npos) << w.t.errors.front();
}

} // namespace
