/*
 * Checks which services the project scope offers and that scenes receive them. The fixture writes
 * a level, a catalogue, the tuning data and a project context to the test files, then builds the
 * scope from that context before any scene is loaded. Tests resolve services straight from the
 * project container, or load a scene with a consumer component and compare the pointers injected
 * into it.
 */
#include "game/DI/GlobalDI.h"

#include <gtest/gtest.h>

#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldAccess.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/LevelSceneParts.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Settings/DataSettings.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UserStorage/UserStorage.h"

namespace {

using namespace composition_test;

// The start-up scene's one injected component, as GameStartPoint is, plus a scene service.
class StartUpConsumer : public engine::Component {
  public:
    game::UserStorage* userStorage = nullptr;
    game::LevelsFabric* levelsFabric = nullptr;
    // The project scope doesn't provide this one. It stays null in a scene without an installer,
    // which shows that a missing service leaves the pointer as it was.
    game::StateMashineUI* stateMashineUI = nullptr;
    void Fields(engine::FieldVisitor& v) override {
        engine::Inject(v, "_userStorage", userStorage);
        engine::Inject(v, "_levelsFabric", levelsFabric);
        engine::Inject(v, "_stateMashineUI", stateMashineUI);
    }
};

class GlobalDITest : public ::testing::Test {
  protected:
    // Types and files come first, since building the scope loads the context, which in turn refers
    // to the catalogue and the settings by path.
    GlobalDITest() {
        RegisterLevelSceneParts();
        engine::ComponentRegistry::Register<StartUpConsumer>("GlobalDITest.StartUpConsumer");
        w.t.files.Write("prefabs/levels/Level1.json", LevelTemplate(1));
        w.t.files.Write(
            "data/LevelsStorage.json",
            R"({"type": "LevelsFabric", "fields": {"_levels": [{"asset": "prefabs/levels/Level1.json"}]}})");
        w.t.files.Write("data/DataSettings.json",
                        R"({"type": "DataSettings", "fields": {"_game": {"_goldGift": 5}}})");
        // The "." refers to the object that carries GlobalDI itself, so the DataSettingStorage
        // must sit on that same root.
        w.t.files.Write("prefabs/ProjectContext.json", R"({"root": {"name": "ProjectContext", "components": [
          {"type": "GlobalDI", "fields": {"_levelsFabric": "data/LevelsStorage.json",
                                          "_dataSettings": "data/DataSettings.json", "_dataSettingStorage": "."}},
          {"type": "DataSettingStorage", "fields": {"_dataSettings": "data/DataSettings.json"}}]}})");
        engine::WorldAccess::BuildProjectScope(*w.t.world,
                                               *w.t.assets.LoadTemplate("prefabs/ProjectContext.json"));
    }
    const engine::Container& Project() { return w.t.world->ProjectContainer(); }

    CompositionWorld w;
};

TEST_F(GlobalDITest, TheProjectScopeServesOneProfileServiceTheCatalogueAndTheTuningData) {
    auto* userStorage = Project().Resolve<game::UserStorage>();
    ASSERT_NE(userStorage, nullptr);
    EXPECT_FALSE(userStorage->HasUser()) << "a new service, not loaded yet";
    // Compares addresses, not contents: the container must hand out the very asset that the asset
    // store returns for this path, not a copy.
    EXPECT_EQ(Project().Resolve<game::LevelsFabric>(),
              w.t.assets.Load<game::LevelsFabric>("data/LevelsStorage.json").get());
    EXPECT_EQ(Project().Resolve<game::DataSettings>(),
              w.t.assets.Load<game::DataSettings>("data/DataSettings.json").get())
        << "registered although no class receives it";
    auto* storage = Project().Resolve<game::DataSettingStorage>();
    ASSERT_NE(storage, nullptr);
    // The context's object is the first root of the persistent scene, so the storage outlasts
    // changes of the active scene.
    EXPECT_EQ(&storage->Owner(), w.t.world->PersistentScene().Root(0));
    // The 5 is the _goldGift written in the constructor, so this shows that the storage reads from
    // the settings asset given to it.
    EXPECT_EQ(storage->Game().GoldGift(), 5);
}

TEST_F(GlobalDITest, TheStartUpSceneWithNoInstallerGetsProjectServicesOnly) {
    w.t.Load("Initialize",
             R"({"objects": [{"name": "Start", "components": [{"type": "GlobalDITest.StartUpConsumer"}]}]})");
    const auto* consumer = w.t.world->ActiveScene().Find("Start")->GetComponent<StartUpConsumer>();
    EXPECT_EQ(consumer->userStorage, Project().Resolve<game::UserStorage>());
    EXPECT_EQ(consumer->levelsFabric, Project().Resolve<game::LevelsFabric>());
    EXPECT_EQ(consumer->stateMashineUI, nullptr);
}

TEST_F(GlobalDITest, EveryLaterSceneSeesTheSameProfileService) {
    // Taken before any scene is loaded, so the loop also proves that loading the first scene does
    // not replace the service.
    auto* userStorage = Project().Resolve<game::UserStorage>();
    const char* scene =
        R"({"objects": [{"name": "Start", "components": [{"type": "GlobalDITest.StartUpConsumer"}]}]})";
    for (const char* name : {"Initialize", "MainMenu", "Game"}) {
        SCOPED_TRACE(name);
        // The three loads use the same JSON, but each creates a new consumer, so a match comes
        // from a fresh injection and not from a pointer left over from the scene before.
        w.t.Load(name, scene);
        EXPECT_EQ(w.t.world->ActiveScene().Find("Start")->GetComponent<StartUpConsumer>()->userStorage,
                  userStorage);
    }
}

} // namespace
