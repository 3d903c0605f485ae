/*
 * Follows a scene change from LoadScene to the new scene's first callbacks. LoadScene only records
 * the request; the switch happens at the end of a frame, or in FlushSceneLoad without running one.
 * The old scene is torn down completely before the new one is created, and an argument given to
 * LoadScene goes to a handler component in the new scene. The journal shows the order of these
 * steps, and Refs show which objects are gone.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

// Scene replacement as the game's scenes use it: the level scene opened with its level
// template, reopened for a restart, and objects that outlive it.

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// Makes the live level from the template the scene was opened with, as the level scene's loader does.
class LevelLoader : public Component, public ISceneArgumentHandler<const GameObject*> {
  public:
    // The argument is the template and must not be null, as it is dereferenced here. Instantiate
    // runs the copy's Awake and OnEnable before it returns, so the level exists for components
    // created after this one.
    void OnSceneLoaded(const GameObject* level) override {
        Journal::Main().Add("loader.OnSceneLoaded");
        GetWorld().Instantiate(*level);
    }
};

// Asks for another scene while it is being created.
class Redirect : public Component {
  protected:
    // The scene being created is still completed; the request waits for the end of the next frame.
    void Awake() override { GetWorld().LoadScene("Third"); }
};

const char* OneProbe =
    R"({"objects": [{"name": "P", "components": [{"type": "Probe", "fields": {"label": "p"}}]}]})";

class SceneLoad : public ::testing::Test {
  protected:
    // An order of -50 puts the loader after EarlyProbe and before the plain Probe, the gap the
    // hand-over test relies on.
    SceneLoad() {
        ComponentRegistry::Register<LevelLoader>("LevelLoader", -50);
        ComponentRegistry::Register<Redirect>("Redirect");
    }
    Probe* Find(const char* path) { return t.world->ActiveScene().Find(path)->GetComponent<Probe>(); }

    TestWorld t;
};

} // namespace

// The holder of the scene's container first, then the hand-over that makes the live level
// (created inside it), and only then the components that read the level.
TEST_F(SceneLoad, LevelMadeDuringTheHandOverIsCreatedBeforeTheComponentsThatReadIt) {
    t.files.Write(
        "prefabs/Level.json",
        R"({"root": {"name": "Level", "components": [{"type": "Probe", "fields": {"label": "level"}}]}})");
    // The objects are listed in the reverse of the order they must be created in, so tree order
    // alone could not give the expected journal.
    t.files.Write("scenes/Game.json", R"({"objects": [
      {"name": "Session", "components": [{"type": "Probe", "fields": {"label": "session"}}]},
      {"name": "Loader", "components": [{"type": "LevelLoader"}]},
      {"name": "Holder", "components": [{"type": "EarlyProbe", "fields": {"label": "holder"}}]}
    ]})");
    // Loading the template writes no level lines; these come only from the live copy made in the
    // hand-over.
    const GameObject* level = t.assets.LoadTemplate("prefabs/Level.json");
    t.world->LoadScene("Game", level);
    t.FlushSceneLoad();
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"holder.Awake", "holder.OnEnable", "loader.OnSceneLoaded", "level.Awake",
                     "level.OnEnable", "session.Awake", "session.OnEnable"}));
    t.Frames(1);
    // The level awoke before the session but starts after it: within one class the first frame
    // goes by tree order, and the level was added last.
    EXPECT_EQ(Journal::Main().Take(), (Lines{"holder.Start", "session.Start", "level.Start", "holder.Update",
                                             "session.Update", "level.Update"}));
    EXPECT_NE(t.world->ActiveScene().Find("Level"), nullptr);
}

TEST_F(SceneLoad, ReopeningTheCurrentSceneBuildsFreshInstances) {
    t.Load("Game", OneProbe);
    Ref<Probe> old = Find("P");
    t.Frames(1);
    Journal::Main().Take();
    t.world->LoadScene("Game");
    // The old probe still gets its Update in this frame. Both instances carry the label "p", so
    // the second Awake is the fresh one, whose Start would come a frame later.
    t.Frames(1);
    EXPECT_FALSE(old);
    ASSERT_NE(Find("P"), nullptr);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"p.Update", "p.OnDisable", "p.OnDestroy", "p.Awake", "p.OnEnable"}));
}

TEST_F(SceneLoad, ObjectMadeWhileTheSceneLeavesLeavesWithItBeforeTheNextSceneArrives) {
    t.files.Write(
        "scenes/Next.json",
        R"({"objects": [{"name": "N", "components": [{"type": "Probe", "fields": {"label": "new"}}]}]})");
    t.Load("Main", OneProbe);
    Ref<Probe> spawned;
    Find("P")->onDestroy = [&](Probe&) {
        auto probe = std::make_unique<Probe>();
        probe->label = "spawned";
        // While the old scene is leaving it is still the active one, so the effect is created in
        // it, awakes at once and must be torn down before "new" awakes.
        spawned = static_cast<Probe*>(t.world->CreateObject("Effect")->AddComponent(std::move(probe)));
    };
    Journal::Main().Take();
    t.world->LoadScene("Next");
    t.Frames(1);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(t.world->ActiveScene().Find("Effect"), nullptr);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"p.Start", "p.Update", "p.OnDisable", "p.OnDestroy", "spawned.Awake", "spawned.OnEnable",
                     "spawned.OnDisable", "spawned.OnDestroy", "new.Awake", "new.OnEnable"}));
}

TEST_F(SceneLoad, LoadAskedForWhileASceneIsCreatedHappensAtTheEndOfTheNextFrame) {
    t.files.Write("scenes/Third.json", R"({"objects": []})");
    // R asks for "Third" from its Awake, yet P, which comes after it, is still created and
    // "Second" becomes the active scene.
    t.Load("Second", R"({"objects": [{"name": "R", "components": [{"type": "Redirect"}]},
                                      {"name": "P", "components": [{"type": "Probe", "fields": {"label": "p"}}]}]})");
    EXPECT_EQ(t.world->ActiveScene().Name(), "Second");
    Journal::Main().Take();
    t.Frames(1);
    EXPECT_EQ(t.world->ActiveScene().Name(), "Third");
    EXPECT_EQ(Journal::Main().Take(), (Lines{"p.Start", "p.Update", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneLoad, SurvivingChildLeavesItsParentWhereItStandsAndKeepsRunning) {
    t.files.Write("scenes/Other.json", R"({"objects": []})");
    t.Load("Main", R"({"objects": [{"name": "Box", "transform": {"position": [3, 1, 0], "scale": 2},
      "children": [{"name": "Timer", "transform": {"position": [1, 1, 0]},
                    "components": [{"type": "Probe", "fields": {"label": "timer"}}]}]}]})");
    GameObject* box = t.world->ActiveScene().Find("Box");
    GameObject* timer = t.world->ActiveScene().Find("Box/Timer");
    // Takes the timer out of the box at once, not at the scene switch, because the box leaves with
    // its scene.
    t.world->DontDestroyOnLoad(timer);
    EXPECT_EQ(box->ChildCount(), 0u);
    EXPECT_EQ(timer->Parent(), nullptr);
    // The box's scale of 2 applies to the timer's offset: 3 + 2 * 1 = 5 and 1 + 2 * 1 = 3. The
    // scale itself moves into the timer's local scale.
    EXPECT_EQ(timer->GetTransform().Position(), (Vec3{5, 3, 0}));
    EXPECT_EQ(timer->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
    Journal::Main().Take();
    t.world->LoadScene("Other");
    t.Frames(2);
    // One Start, two Updates and no OnDisable or second Awake: the switch after the first frame
    // did not touch the timer.
    EXPECT_EQ(Journal::Main().Take(), (Lines{"timer.Start", "timer.Update", "timer.Update"}));
    EXPECT_EQ(t.world->PersistentScene().Find("Timer"), timer);
}

TEST_F(SceneLoad, ArgumentNobodyTakesIsLoggedWithItsType) {
    t.files.Write("scenes/Game.json", OneProbe);
    // The scene holds only a Probe, which handles no int, so the argument is reported in the log
    // instead of being thrown to the caller.
    t.world->LoadScene("Game", 5);
    t.FlushSceneLoad();
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("nothing active in scene 'Game' takes its argument, a int"), std::string::npos)
        << t.errors[0];
}
