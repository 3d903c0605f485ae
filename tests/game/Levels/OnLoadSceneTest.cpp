/*
 * Opens a small Game scene with a level template as the load argument and checks the live copy
 * that OnLoadScene makes of it. The fixture first registers the component types, writes the scene
 * and template JSON and loads the template. A test then calls Open or loads scene text directly,
 * and looks objects up by path in the active scene. Template and copy are told apart by address,
 * so a test can show that work on the copy leaves the template alone. Failures are read from the
 * error list of the test world.
 */
#include "game/Levels/OnLoadScene.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/GameLevelConteinerDI.h"
#include "game/Core/LevelSceneParts.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/ItemsPlaceConteiner.h"

namespace {

using namespace composition_test;
using game::Level;
using game::OnLoadScene;

class OnLoadSceneTest : public ::testing::Test {
  protected:
    // The types are registered and the files written before LoadTemplate, which needs both. The
    // pointer kept in prefab belongs to the template itself, so comparing it with the live level
    // tells whether a copy was made.
    OnLoadSceneTest() {
        RegisterLevelSceneParts();
        w.t.files.Write("prefabs/levels/Level3.json", LevelTemplate(3));
        w.t.files.Write("scenes/Game.json", LevelScene());
        prefab = w.t.assets.LoadTemplate("prefabs/levels/Level3.json")->GetComponent<Level>();
    }

    engine::GameObject* Find(const char* path) { return w.t.world->ActiveScene().Find(path); }
    // Looked up afresh on each call, so after a second Open it reaches the new scene's component.
    // The active scene must hold an object named Loader, because the result of Find is used
    // unchecked.
    OnLoadScene* Loader() { return Find("Loader")->GetComponent<OnLoadScene>(); }
    // Gives the address of the service held inside the installer, so an equal pointer in a test
    // means that this very instance was injected. After a reload the address must be asked for
    // again.
    SceneService* Service() { return &Find("Installers")->GetComponent<SceneServiceInstaller>()->service; }
    // The level travels as the argument of the load, and the flush completes the load before the
    // caller looks anything up. Null is accepted here, and one test passes it on purpose.
    void Open(Level* level) {
        w.t.world->LoadScene("Game", level);
        w.t.FlushSceneLoad();
    }

    CompositionWorld w;
    Level* prefab = nullptr;
};

TEST_F(OnLoadSceneTest, OpeningTheSceneWithATemplateMakesTheLiveLevelAtTheTemplatesPlacement) {
    Open(prefab);
    Level* live = Loader()->Level();
    ASSERT_NE(live, nullptr);
    EXPECT_NE(live, prefab);
    EXPECT_EQ(Loader()->Prefab(), prefab);
    EXPECT_EQ(live->Owner().GetScene(), &w.t.world->ActiveScene());
    EXPECT_EQ(live->Owner().Parent(), nullptr);
    EXPECT_EQ(live->Owner().Name(), "Level3");
    EXPECT_EQ(live->Number(), 3);
    EXPECT_EQ(live->Name(), "Level 3");
    EXPECT_EQ(live->Time(), 90);
    // The copy has no parent, so its world position and rotation are its own values, with no
    // container shifting them.
    const engine::Transform& placed = live->GetTransform();
    EXPECT_FLOAT_EQ(placed.Position().x, 1);
    EXPECT_FLOAT_EQ(placed.Position().y, 2);
    EXPECT_FLOAT_EQ(placed.RotationZ(), 30);
    EXPECT_FLOAT_EQ(placed.LocalScale().x, 2);
}

TEST_F(OnLoadSceneTest, TheLiveLevelsTreeIsInjectedBeforeTheScenesLaterComponentsAreCreated) {
    Open(prefab);
    const auto* reader = Find("Reader")->GetComponent<LevelReader>();
    // LevelReader stored these two values at its own creation. Finding 3 and true here shows that
    // the level was already live and injected at that moment, which looking at the level now could
    // not prove.
    EXPECT_EQ(reader->numberWhenCreated, 3);
    EXPECT_TRUE(reader->roomInjectedWhenCreated);

    engine::GameObject& live = Loader()->Level()->Owner();
    // A nested object is checked as well, so injection has to go down the whole tree and not stop
    // at the direct children.
    EXPECT_EQ(live.Find("Hidden/Deep")->GetComponent<ServiceUser>()->service, Service());
    w.t.Frames(1);
    EXPECT_EQ(live.Find("Room")->GetComponent<ServiceUser>()->atStart, Service());
    EXPECT_EQ(prefab->Owner().Find("Room")->GetComponent<ServiceUser>()->service, nullptr)
        << "the template itself is never injected";
}

TEST_F(OnLoadSceneTest, ARestartStartsFromAnUntouchedCopyOfTheTemplate) {
    Open(prefab);
    w.t.Frames(1);
    // The lookup that expects null comes after a frame has run. It confirms that the live level
    // now differs from the template, otherwise the restart below would prove nothing.
    w.t.world->Destroy(Loader()->Level()->Owner().Find("Room"));
    w.t.Frames(1);
    ASSERT_EQ(Loader()->Level()->Owner().Find("Room"), nullptr);

    // The argument is read from the old scene's loader before the load begins. It is the template
    // and not the damaged live level, which is why Room is back afterwards.
    Open(Loader()->Prefab());

    Level* live = Loader()->Level();
    ASSERT_NE(live, nullptr);
    ASSERT_NE(live->Owner().Find("Room"), nullptr);
    EXPECT_EQ(live->Owner().Find("Room")->GetComponent<ServiceUser>()->service, Service());
    EXPECT_EQ(Loader()->Prefab(), prefab);
    EXPECT_NE(prefab->Owner().Find("Room"), nullptr);
}

TEST_F(OnLoadSceneTest, WithoutAnArgumentTheHolderGivesWhatTheSceneDataStored) {
    // This load carries no argument, and the stored data names no level either. The reader's -1
    // shows that it found none when it was created.
    w.t.Load("Game", LevelScene());
    EXPECT_EQ(Loader()->Level(), nullptr);
    EXPECT_EQ(Loader()->Prefab(), nullptr);
    EXPECT_EQ(Find("Reader")->GetComponent<LevelReader>()->numberWhenCreated, -1);

    // Here the scene data itself points _currentLevel at the object Placed. The loader hands that
    // level out as it is, and Prefab stays null because no template was given.
    w.t.Load("Game", R"({"objects": [
      {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]},
      {"name": "Placed", "components": [{"type": "Level", "fields": {"_configuration": {"Number": 7}}}]},
      {"name": "Loader", "components": [{"type": "OnLoadScene", "fields": {"_currentLevel": "Placed"}}]}]})");
    EXPECT_EQ(Loader()->Level(), Find("Placed")->GetComponent<Level>());
    EXPECT_EQ(Loader()->Prefab(), nullptr);
}

TEST_F(OnLoadSceneTest, OpeningWithNoTemplateFailsNamingTheArgumentAndMakesNoLevel) {
    // A null level is still passed as an argument, unlike the loads above that pass none. The last
    // error has to mention the argument.
    Open(nullptr);
    EXPECT_EQ(Loader()->Level(), nullptr);
    EXPECT_EQ(Loader()->Prefab(), nullptr);
    ASSERT_FALSE(w.t.errors.empty());
    EXPECT_NE(w.t.errors.back().find("argument"), std::string::npos) << w.t.errors.back();
}

TEST_F(OnLoadSceneTest, ALevelCreatedWithNoHolderFailsAndNothingInItIsInjected) {
    // Replaces the scene written by the fixture with one that has no GameLevelConteinerDI. The
    // file must be replaced before Open reads it.
    w.t.files.Write("scenes/Game.json", R"({"objects": [
      {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
      {"name": "Installers", "components": [{"type": "SceneServiceInstaller"}]}]})");
    Open(prefab);
    ASSERT_NE(Loader()->Level(), nullptr) << "the copy is still made";
    EXPECT_EQ(Loader()->Level()->Owner().Find("Room")->GetComponent<ServiceUser>()->service, nullptr);
    ASSERT_FALSE(w.t.errors.empty());
    EXPECT_NE(w.t.errors.front().find("GameLevelConteinerDI"), std::string::npos) << w.t.errors.front();
}

TEST_F(OnLoadSceneTest, LevelReadsItsRecordAndReferencesFromTheTemplate) {
    w.t.files.Write("sprites/open.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"></svg>)");
    w.t.files.Write("prefabs/levels/Level9.json", R"({"root": {"name": "Level9",
      "components": [{"type": "Level", "fields": {
        "_configuration": {"Number": 9, "Name": "Ninth", "Time": 45, "Open": "sprites/open.svg",
                           "Completed": "sprites/open.svg", "Closed": "sprites/open.svg"},
        "_boxConteiner": "Box", "_itemsPlaceConteiner": "Places"}}],
      "children": [{"name": "Box", "components": [{"type": "BoxConteiner"}]},
                   {"name": "Places", "components": [{"type": "ItemsPlaceConteiner"}]}]}})");
    Open(w.t.assets.LoadTemplate("prefabs/levels/Level9.json")->GetComponent<Level>());
    Level* live = Loader()->Level();
    ASSERT_NE(live, nullptr);
    // The template stores these references by child name. In the copy they have to lead to the
    // copy's own children, not to those of the template.
    EXPECT_EQ(live->BoxConteiner(), live->Owner().Find("Box")->GetComponent<game::BoxConteiner>());
    EXPECT_EQ(live->ItemsPlaceConteiner(),
              live->Owner().Find("Places")->GetComponent<game::ItemsPlaceConteiner>());
    ASSERT_NE(live->OpenIcon(), nullptr);
    EXPECT_EQ(live->OpenIcon()->AssetPath(), "sprites/open.svg");
    // The three icon fields name one path, so the test expects one shared sprite. Loading the file
    // separately for each field would give different addresses.
    EXPECT_EQ(live->CompletedIcon(), live->OpenIcon());
    EXPECT_EQ(live->ClosedIcon(), live->OpenIcon());
    EXPECT_EQ(live->Background(), nullptr) << "no background sprite in the record";
}

} // namespace
