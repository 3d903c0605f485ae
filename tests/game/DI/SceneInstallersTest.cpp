/*
 * Loads small JSON scenes through a test world and checks which services the scene's container
 * hands to injected components, once for a scene set up by GameDI and once for one set up by
 * MainMenuDI. The fixture constructor registers the component types and writes the game scene and
 * level files, then each test loads a scene and compares the pointers a consumer received with the
 * components found by object path. The same consumer type also sits inside the level prefab, so
 * injection into the scene and into the level is held to the same checks.
 */
#include <gtest/gtest.h>

#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/LevelSceneParts.h"
#include "game/DI/GameDI.h"
#include "game/DI/MainMenuDI.h"
#include "game/Game/GameProcessSettings.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace {

using namespace composition_test;

// Asks for every scene service, and for the level holder by its own class.
class SceneConsumer : public engine::Component {
  public:
    // Null until injected, like the pointers below, so a service that the scope does not bind
    // still reads as null in the tests.
    game::ICurrentLevel* currentLevel = nullptr;
    game::OnLoadScene* onLoadScene = nullptr;
    game::StateMashineUI* stateMashineUI = nullptr;
    game::SoundsStorage* soundsStorage = nullptr;
    game::GameProcessSettings* gameProcess = nullptr;
    // Stays -1 when Awake finds no holder or no level, so a real number shows that both were ready
    // by then.
    int levelNumberWhenCreated = -1;
    void Fields(engine::FieldVisitor& v) override {
        engine::Inject(v, "_currentLevel", currentLevel);
        engine::Inject(v, "_onLoadScene", onLoadScene);
        engine::Inject(v, "_stateMashineUI", stateMashineUI);
        engine::Inject(v, "_soundsStorage", soundsStorage);
        engine::Inject(v, "_gameProcess", gameProcess);
    }

  protected:
    void Awake() override {
        if (currentLevel && currentLevel->Level())
            levelNumberWhenCreated = currentLevel->Level()->Number();
    }
};

// Ends in a comma, so another object has to follow it in the list. The object names are the ones
// ExpectSceneServices looks up.
constexpr const char* Services = R"(
  {"name": "Machine", "components": [{"type": "StateMashineUI"}]},
  {"name": "Sounds", "components": [{"type": "SoundsStorage"}]},
  {"name": "Process", "components": [{"type": "GameProcessSettings"}]},)";

class SceneInstallersTest : public ::testing::Test {
  protected:
    SceneInstallersTest() {
        RegisterLevelSceneParts();
        engine::ComponentRegistry::Register<game::SoundsStorage>("SoundsStorage");
        engine::ComponentRegistry::Register<game::GameProcessSettings>("GameProcessSettings");
        engine::ComponentRegistry::Register<SceneConsumer>("SceneInstallersTest.SceneConsumer");
        // The live level carries a consumer too, injected through its root.
        w.t.files.Write("prefabs/levels/Level2.json", R"({"root": {"name": "Level2",
          "components": [{"type": "Level", "fields": {"_configuration": {"Number": 2}}}],
          "children": [{"name": "Box", "active": false,
                        "components": [{"type": "SceneInstallersTest.SceneConsumer"}]}]}})");
        // The installer's fields refer to other objects of this list by name. The consumer stands
        // first and the installer near the end, so a filled consumer also shows that injection
        // does not follow the list order.
        w.t.files.Write("scenes/Game.json", std::string(R"({"objects": [
          {"name": "Consumer", "components": [{"type": "SceneInstallersTest.SceneConsumer"}]},
          {"name": "Report", "components": [{"type": "AnalyticsSceneLevel"}]},)") +
                                                Services + R"(
          {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
          {"name": "Installer", "components": [{"type": "GameDI", "fields": {
             "_onLoadScene": "Loader", "_stateMashineUI": "Machine", "_soundsStorage": "Sounds", "_gameProcess": "Process"}}]},
          {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]}]})");
        w.t.Load("Initialize",
                 R"({"objects": [{"name": "Reporter", "components": [{"type": "AnalyticsSystem"}]}]})");
    }
    template <class T> T* Get(const char* path) {
        // The path must name an object of the active scene, because the result of Find is
        // dereferenced at once.
        return w.t.world->ActiveScene().Find(path)->GetComponent<T>();
    }
    // Compares addresses, so the consumer must hold the very component of the scene and not just
    // another one of the same type.
    void ExpectSceneServices(const SceneConsumer& c) {
        EXPECT_EQ(c.stateMashineUI, Get<game::StateMashineUI>("Machine"));
        EXPECT_EQ(c.soundsStorage, Get<game::SoundsStorage>("Sounds"));
        EXPECT_EQ(c.gameProcess, Get<game::GameProcessSettings>("Process"));
    }

    CompositionWorld w;
};

TEST_F(SceneInstallersTest, TheLevelScopeServesTheHolderAsICurrentLevelOnlyAndTheSceneServices) {
    auto* prefab = w.t.assets.LoadTemplate("prefabs/levels/Level2.json")->GetComponent<game::Level>();
    w.t.world->LoadScene("Game", prefab);
    // The lookups below read the active scene, so the requested load has to be carried out first.
    w.t.FlushSceneLoad();

    const auto* consumer = Get<SceneConsumer>("Consumer");
    auto* loader = Get<game::OnLoadScene>("Loader");
    // The cast gives the interface part of the loader, which can lie at another address than the
    // object itself when a class has several bases.
    EXPECT_EQ(consumer->currentLevel, static_cast<game::ICurrentLevel*>(loader));
    EXPECT_EQ(consumer->onLoadScene, nullptr) << "nothing receives an OnLoadScene";
    // Asks the container directly as well, which shows that the null field above comes from a
    // missing binding under the concrete class.
    EXPECT_EQ(w.t.world->ActiveScene().GetContainer().Resolve<game::OnLoadScene>(), nullptr);
    ExpectSceneServices(*consumer);
    // The 2 is the Number in Level2.json, read during Awake, so the level was already in place
    // when the consumer woke.
    EXPECT_EQ(consumer->levelNumberWhenCreated, 2);

    // Box is inactive in the prefab, so this also proves that injection reaches inactive children
    // of the level.
    const auto* inLevel = loader->Level()->Owner().Find("Box")->GetComponent<SceneConsumer>();
    EXPECT_EQ(inLevel->currentLevel, static_cast<game::ICurrentLevel*>(loader));
    ExpectSceneServices(*inLevel);
    EXPECT_EQ(w.Reports(), (std::vector<Report>{{"GameScene", R"({"Enter":"Level_2"})"}}));
}

TEST_F(SceneInstallersTest, TheMainMenuScopeServesItsThreeSceneServicesAndNoLevel) {
    // The shared services come first here because of their trailing comma. This installer names
    // its state machine field differently from the one in the game scene.
    w.t.Load("MainMenu", std::string(R"({"objects": [)") + Services + R"(
      {"name": "Consumer", "components": [{"type": "SceneInstallersTest.SceneConsumer"}]},
      {"name": "Installer", "components": [{"type": "MainMenuDI", "fields": {
         "_mashineUI": "Machine", "_soundsStorage": "Sounds", "_gameProcess": "Process"}}]}]})");
    const auto* consumer = Get<SceneConsumer>("Consumer");
    ExpectSceneServices(*consumer);
    EXPECT_EQ(consumer->currentLevel, nullptr);
    // An unbound interface resolves to null instead of raising an error, which is what lets one
    // consumer class serve both scenes.
    EXPECT_EQ(w.t.world->ActiveScene().GetContainer().Resolve<game::ICurrentLevel>(), nullptr);
}

} // namespace
