/*
 * Runs small JSON scenes and prefabs in a test world and checks the order of lifecycle calls, the
 * scene in force and where references point. Probes write lines such as "old.Update" into one
 * shared journal, and a test takes those lines after each step, so lines left untaken would turn
 * up in its next comparison. Scene requests take effect when frames are run or the load is
 * flushed, while Instantiate finishes its work inside the call. The fixture registers the
 * component types declared here, because the JSON names them by string.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// Handles an int scene argument on top of the probe's usual journal lines, so the place of
// "taker.Arg=7" among them shows when the argument was handed over.
class ArgTaker : public Probe, public ISceneArgumentHandler<int> {
  public:
    void OnSceneLoaded(int argument) override {
        Journal::Main().Add(label + ".Arg=" + std::to_string(argument));
    }
};

// Holds references of every kind, to see where copies point.
class Linker : public Component {
  public:
    Ref<GameObject> target;
    Ref<Probe> probe;
    std::vector<Ref<GameObject>> list;
    int count = 0;
    // The names are the keys used in the JSON "fields" blocks. A reference is written there as a
    // path: "Box" names a child and "." the object that carries the component.
    void Fields(FieldVisitor& v) override {
        Field(v, "target", target);
        Field(v, "probe", probe);
        Field(v, "list", list);
        Field(v, "count", count);
    }
};

// Does its work in the constructor, so holding one as a member is enough. Each test builds a new
// fixture, so the same names are registered again every time.
struct Register {
    Register() {
        ComponentRegistry::Register<ArgTaker>("ArgTaker");
        ComponentRegistry::Register<Linker>("Linker");
    }
};

// Builds a scene with one object "P" that carries a labelled Probe. The text sits in a single
// static string, so the returned pointer holds only until the next call: use each result before
// asking for another.
const char* OneProbe(const char* label) {
    static std::string s;
    s = std::string(R"({"objects": [{"name": "P", "components": [{"type": "Probe", "fields": {"label": ")") +
        label + R"("}}]}]})";
    return s.c_str();
}

} // namespace

class SceneTest : public ::testing::Test {
  protected:
    // Declared before the world, so the types are registered by the time the world is constructed.
    Register registered;
    TestWorld t;
};

TEST_F(SceneTest, LoadRequestWaitsForTheEndOfTheFrameAndTearsDownTheOldSceneFirst) {
    t.files.Write("scenes/Next.json", OneProbe("new"));
    t.Load("First", OneProbe("old"));
    t.Frames(1);
    // Drops the lines of the old scene's start, so that the next comparison covers just the frame
    // that makes the request.
    Journal::Main().Take();
    t.world->ActiveScene().Find("P")->GetComponent<Probe>()->onUpdate = [&](Probe&) {
        t.world->LoadScene("Next");
        // Written after LoadScene returns. Its place before "old.OnDisable" proves that the
        // request did not tear the scene down inside the call.
        Journal::Main().Add("old.after-request");
    };
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"old.Update", "old.after-request", "old.OnDisable",
                                             "old.OnDestroy", "new.Awake", "new.OnEnable"}));
    EXPECT_EQ(t.world->ActiveScene().Name(), "Next");
    // The new scene woke at the end of the previous frame, so its Start and first Update belong to
    // this one.
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"new.Start", "new.Update"}));
}

// "Early" stands last in the file yet wakes first, while the other objects keep file order. "Off"
// is inactive, so it gets neither Awake nor the argument.
TEST_F(SceneTest, ArgumentIsHandedRightAfterTheHandlerIsCreatedAndOnlyOnActiveObjects) {
    t.files.Write("scenes/Level.json", R"({"objects": [
      {"name": "Late", "components": [{"type": "Probe", "fields": {"label": "late"}}]},
      {"name": "Off", "active": false, "components": [{"type": "ArgTaker", "fields": {"label": "off"}}]},
      {"name": "Taker", "components": [{"type": "ArgTaker", "fields": {"label": "taker"}}]},
      {"name": "Early", "components": [{"type": "EarlyProbe", "fields": {"label": "early"}}]}
    ]})");
    t.world->LoadScene("Level", 7);
    t.FlushSceneLoad();
    EXPECT_EQ(Journal::Main().Take(), (Lines{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable",
                                             "taker.Awake", "taker.OnEnable", "taker.Arg=7"}));
    // Opened again without an argument: nobody is handed anything.
    t.world->LoadScene("Level");
    t.FlushSceneLoad();
    for (const auto& line : Journal::Main().Take())
        EXPECT_EQ(line.find("Arg="), std::string::npos) << line;
}

TEST_F(SceneTest, LastLoadRequestOfAFrameWins) {
    t.files.Write("scenes/A.json", OneProbe("a"));
    t.files.Write("scenes/B.json", OneProbe("b"));
    t.world->LoadScene("A");
    t.world->LoadScene("B");
    t.Frames(1);
    EXPECT_EQ(t.world->ActiveScene().Name(), "B");
}

TEST_F(SceneTest, TemplateCopyPointsInsideItselfAndIsCreatedInsideTheCall) {
    t.files.Write("prefabs/Room.json", R"({"root": {"name": "Room",
      "components": [{"type": "Probe", "fields": {"label": "room"}},
                     {"type": "Linker", "fields": {"target": "Box", "probe": ".", "list": ["Box", "."], "count": 3}}],
      "children": [{"name": "Box"}]}})");
    // "room" has a Probe that would write Awake and OnEnable if the template were brought to life.
    GameObject* tmpl = t.assets.LoadTemplate("prefabs/Room.json");
    EXPECT_TRUE(Journal::Main().Take().empty()) << "templates never come to life";

    GameObject* copy = t.world->Instantiate(*tmpl);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"room.Awake", "room.OnEnable"}));
    auto* linker = copy->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->target.Get(), copy->Find("Box"));
    EXPECT_EQ(linker->probe.Get(), copy->GetComponent<Probe>());
    // Stops the test on a wrong size, since the next check indexes the list.
    ASSERT_EQ(linker->list.size(), 2u);
    EXPECT_EQ(linker->list[1].Get(), copy);
    EXPECT_EQ(linker->count, 3);
    EXPECT_EQ(copy->Name(), "Room");
    EXPECT_EQ(copy->GetScene(), &t.world->ActiveScene());
    // The template must still point at its own Box; copying must not redirect the source.
    EXPECT_NE(tmpl->GetComponent<Linker>()->target.Get(), linker->target.Get());
}

// "Far" lies outside the copied object, so it has no counterpart in the copy and the reference
// must stay on the original.
TEST_F(SceneTest, CopyOfALiveObjectKeepsReferencesToObjectsOutsideIt) {
    t.Load("Main", R"({"objects": [{"name": "Far"},
      {"name": "Src", "components": [{"type": "Linker", "fields": {"target": "Far"}}]}]})");
    GameObject* copy = t.world->Instantiate(*t.world->ActiveScene().Find("Src"));
    EXPECT_EQ(copy->GetComponent<Linker>()->target.Get(), t.world->ActiveScene().Find("Far"));
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveSceneLoads) {
    t.files.Write("scenes/Other.json", R"({"objects": []})");
    t.Load("Main", OneProbe("keeper"));
    GameObject* keeper = t.world->ActiveScene().Find("P");
    // The reference is taken before the load and asked afterwards whether the object still exists.
    Ref<GameObject> ref = keeper;
    t.world->DontDestroyOnLoad(keeper);
    t.world->LoadScene("Other");
    t.Frames(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->GetScene(), &t.world->PersistentScene());
}
