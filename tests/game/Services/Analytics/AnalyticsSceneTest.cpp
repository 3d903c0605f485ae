/*
 * Loads scenes holding the main menu or the level reporter and checks the Enter and Exit events
 * they send. The fixture loads the start-up scene with AnalyticsSystem first, since the later
 * reporters need it alive. Entering is reported when a reporter becomes enabled and leaving when
 * it is disabled or its scene is replaced, so a test usually calls Leave before it reads the list
 * of reports. The order in that list is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/LevelSceneParts.h"
#include "game/Services/Analytics/AnalyticsSceneLevel.h"
#include "game/Services/Analytics/AnalyticsSceneMainMenu.h"

namespace {

using namespace composition_test;
using Reports = std::vector<Report>;

// The reporter is listed ahead of the loader and the installers. A report that names the level
// therefore also shows that the reporter does not depend on standing after them in the scene.
constexpr const char* LevelSceneWithReporter = R"({"objects": [
  {"name": "Reporter", "components": [{"type": "AnalyticsSceneLevel"}]},
  {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
  {"name": "Installers", "components": [{"type": "SceneServiceInstaller"},
                                        {"type": "CurrentLevelInstaller", "fields": {"_onLoadScene": "Loader"}}]},
  {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]}]})";

// Scene reporters with the start-up scene's reporter already alive.
class AnalyticsSceneTest : public ::testing::Test {
  protected:
    // The part types must be known before the first scene is loaded. The files are only written
    // here, and the tests open the level template when they need it.
    AnalyticsSceneTest() {
        RegisterLevelSceneParts();
        w.t.Load("Initialize",
                 R"({"objects": [{"name": "Reporter", "components": [{"type": "AnalyticsSystem"}]}]})");
        w.t.files.Write("prefabs/levels/Level3.json", LevelTemplate(3));
        w.t.files.Write("scenes/Empty.json", R"({"objects": []})");
    }
    // Passes the level as the load argument and completes the load, so that the events of the old
    // and the new scene are in the list on return.
    void Open(const char* scene, game::Level* level) {
        w.t.world->LoadScene(scene, level);
        w.t.FlushSceneLoad();
    }
    // Replaces the active scene with one without objects, which disables the reporter and brings
    // out its last Exit event.
    void Leave() { w.t.Load("Empty", R"({"objects": []})"); }

    CompositionWorld w;
};

TEST_F(AnalyticsSceneTest, TheMainMenuReporterReportsItsSceneNameOnEnableAndDisable) {
    w.t.Load("MainMenu", R"({"objects": [{"name": "Menu", "components": [
      {"type": "AnalyticsSceneMainMenu", "fields": {"_nameScene": "MainMenu"}}]}]})");
    auto* reporter = w.t.world->ActiveScene().Find("Menu")->GetComponent<game::AnalyticsSceneMainMenu>();
    // Four events are expected: Enter from the load, Exit and Enter from this switching off and
    // on, and Exit from Leave.
    reporter->SetEnabled(false);
    reporter->SetEnabled(true);
    Leave();
    EXPECT_EQ(w.Reports(), (Reports{{"GameScene", R"({"Enter":"MainMenu"})"},
                                    {"GameScene", R"({"Exit":"MainMenu"})"},
                                    {"GameScene", R"({"Enter":"MainMenu"})"},
                                    {"GameScene", R"({"Exit":"MainMenu"})"}}));
}

TEST_F(AnalyticsSceneTest, AnUnsetSceneNameReportsAnEmptyValue) {
    w.t.Load("MainMenu",
             R"({"objects": [{"name": "Menu", "components": [{"type": "AnalyticsSceneMainMenu"}]}]})");
    Leave();
    // Without _nameScene the events are still sent, with an empty string as the value.
    EXPECT_EQ(w.Reports(), (Reports{{"GameScene", R"({"Enter":""})"}, {"GameScene", R"({"Exit":""})"}}));
}

TEST_F(AnalyticsSceneTest, TheLevelReporterWithoutALevelServiceReportsLevel) {
    // No installer is in this scene, so there is no level service to ask and the reporter falls
    // back to the plain text Level.
    w.t.Load("Game",
             R"({"objects": [{"name": "Reporter", "components": [{"type": "AnalyticsSceneLevel"}]}]})");
    Leave();
    EXPECT_EQ(w.Reports(),
              (Reports{{"GameScene", R"({"Enter":"Level"})"}, {"GameScene", R"({"Exit":"Level"})"}}));
}

TEST_F(AnalyticsSceneTest, TheLevelReporterNamesTheLiveLevelAndARestartReportsExitThenEnterAlike) {
    w.t.files.Write("scenes/Game.json", LevelSceneWithReporter);
    auto* prefab = w.t.assets.LoadTemplate("prefabs/levels/Level3.json")->GetComponent<game::Level>();
    Open("Game", prefab);
    // Opening the same scene again with the same template is a restart. The Exit of the old scene
    // has to come before the Enter of the new one, and both carry Level_3 because both live levels
    // are copies of one template.
    Open("Game", prefab);
    Leave();
    EXPECT_EQ(w.Reports(), (Reports{{"GameScene", R"({"Enter":"Level_3"})"},
                                    {"GameScene", R"({"Exit":"Level_3"})"},
                                    {"GameScene", R"({"Enter":"Level_3"})"},
                                    {"GameScene", R"({"Exit":"Level_3"})"}}));
}

TEST_F(AnalyticsSceneTest, ALevelServiceWithNoLiveLevelFailsAndReportsNothing) {
    // The installers are present but no level is passed, so the service exists and has nothing to
    // give. Unlike the case with no service, this is an error and not a reason to fall back to
    // Level.
    w.t.Load("Game", LevelSceneWithReporter);
    EXPECT_TRUE(w.Reports().empty());
    ASSERT_FALSE(w.t.errors.empty());
    EXPECT_NE(w.t.errors.back().find("MissingObjectError"), std::string::npos) << w.t.errors.back();
    // The message must also name the reporter, so that the log shows which component failed.
    EXPECT_NE(w.t.errors.back().find("AnalyticsSceneLevel"), std::string::npos) << w.t.errors.back();
}

} // namespace
