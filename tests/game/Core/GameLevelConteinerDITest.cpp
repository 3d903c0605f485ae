/*
 * Checks how the component that holds a scene's container injects objects made at run time, and
 * which holder Instance() gives. A test loads a scene from JSON or a level template into the world
 * of the shared fixture, then compares the service pointer of a ServiceUser with the service owned
 * by the scene's installer. Component types must be registered by name before a scene that
 * mentions them is loaded, which the fixture's constructor does. Reloading or replacing the scene
 * shows that the holder in force goes with its scene.
 */
#include "game/Core/GameLevelConteinerDI.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/LevelSceneParts.h"
#include "game/Levels/OnLoadScene.h"

namespace {

using namespace composition_test;
using game::GameLevelConteinerDI;

class GameLevelConteinerDITest : public ::testing::Test {
  protected:
    GameLevelConteinerDITest() { RegisterLevelSceneParts(); }

    engine::GameObject* Find(const char* path) { return w.t.world->ActiveScene().Find(path); }
    // SceneService carries no data, so the address of the installer's member is its identity and
    // tests compare pointers. The scene must have an Installers object, as the result of Find is
    // used unchecked.
    SceneService* Service() { return &Find("Installers")->GetComponent<SceneServiceInstaller>()->service; }
    game::Level* LiveLevel() { return Find("Loader")->GetComponent<game::OnLoadScene>()->Level(); }

    // The flush finishes the scene change, so callers can look into the new scene as soon as this
    // returns.
    void OpenLevel(game::Level* level) {
        w.t.world->LoadScene("Game", level);
        w.t.FlushSceneLoad();
    }

    CompositionWorld w;
};

TEST_F(GameLevelConteinerDITest, InjectsATreeWithItsScenesContainerInactiveObjectsIncluded) {
    w.t.Load("Game", R"({"objects": [
      {"name": "Installers", "components": [{"type": "SceneServiceInstaller"}]},
      {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]}]})");
    engine::GameObject* root = w.t.world->CreateObject("Made");
    engine::GameObject* hidden = w.t.world->CreateObject("Hidden", root);
    // Switched off before injection, so the last check proves that the walk goes into inactive
    // children too.
    hidden->SetActive(false);
    auto* onRoot = root->AddComponent<ServiceUser>();
    auto* onHidden = hidden->AddComponent<ServiceUser>();
    ASSERT_EQ(onRoot->service, nullptr) << "run-time objects get no injection of their own";

    GameLevelConteinerDI* holder = GameLevelConteinerDI::Instance();
    ASSERT_EQ(holder, Find("Holder")->GetComponent<GameLevelConteinerDI>());
    holder->InjectRecursive(*root);

    EXPECT_EQ(onRoot->service, Service());
    EXPECT_EQ(onHidden->service, Service());
}

TEST_F(GameLevelConteinerDITest, ASecondHolderInTheSceneLeavesInstanceAndItsContainerAlone) {
    w.t.Load("Game", R"({"objects": [
      {"name": "Installers", "components": [{"type": "SceneServiceInstaller"}]},
      {"name": "First", "components": [{"type": "GameLevelConteinerDI"}]},
      {"name": "Second", "components": [{"type": "GameLevelConteinerDI"}]}]})");
    auto* first = Find("First")->GetComponent<GameLevelConteinerDI>();
    auto* second = Find("Second")->GetComponent<GameLevelConteinerDI>();
    EXPECT_EQ(GameLevelConteinerDI::Instance(), first);

    engine::GameObject* root = w.t.world->CreateObject("Made");
    auto* user = root->AddComponent<ServiceUser>();
    // The refusal leaves the tree as it was: the service is still null, and the first holder can
    // then inject the same objects.
    EXPECT_THROW(second->InjectRecursive(*root), engine::MissingObjectError);
    EXPECT_EQ(user->service, nullptr);
    first->InjectRecursive(*root);
    EXPECT_EQ(user->service, Service());
}

TEST_F(GameLevelConteinerDITest, AReloadedLevelSceneHandsItsNewHolderToTheNewLevel) {
    w.t.files.Write("prefabs/levels/Level1.json", LevelTemplate(1));
    w.t.files.Write("scenes/Game.json", LevelScene());
    auto* prefab = w.t.assets.LoadTemplate("prefabs/levels/Level1.json")->GetComponent<game::Level>();
    OpenLevel(prefab);
    // Held as a Ref because the holder dies with its scene in the second load; the Ref then tests
    // false, where a raw pointer would dangle.
    engine::Ref<GameLevelConteinerDI> oldHolder = GameLevelConteinerDI::Instance();
    ASSERT_TRUE(oldHolder);
    w.t.Frames(1);

    OpenLevel(prefab); // the restart button's road

    EXPECT_FALSE(oldHolder);
    EXPECT_EQ(GameLevelConteinerDI::Instance(), Find("Holder")->GetComponent<GameLevelConteinerDI>());
    auto* user = LiveLevel()->Owner().Find("Room")->GetComponent<ServiceUser>();
    EXPECT_EQ(user->service, Service()) << "the new level takes the new scene's services";
}

TEST_F(GameLevelConteinerDITest, NoHolderIsInForceOnceItsSceneIsReplaced) {
    w.t.Load("Game",
             R"({"objects": [{"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]}]})");
    ASSERT_NE(GameLevelConteinerDI::Instance(), nullptr);
    w.t.Load("MainMenu", R"({"objects": []})");
    EXPECT_EQ(GameLevelConteinerDI::Instance(), nullptr);
}

} // namespace
