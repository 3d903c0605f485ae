#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/data/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FramePhase.h"
#include "engine/tween/TweenHandle.h"
#include "support/TestWorld.h"

// The order of one frame is the contract game code is written against (a load requested in
// Update still lets the old scene finish its frame, a trigger sees this frame's tweened
// positions...). One frame exercises every step at once, so any two steps that trade places
// change the journal.

using namespace engine;
using testing_support::Journal;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// Writes its callbacks and its release from memory as "<label>.<What>".
class Stage : public Component {
  public:
    std::string label = "stage";
    std::function<void()> onUpdate;

    ~Stage() override { Note("Freed"); }
    void Fields(FieldVisitor& v) override { Field(v, "label", label); }

  protected:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) const { Journal::Main().Add(label + "." + what); }
};

// Stands for the input, physics and draw systems.
class PhaseRecorder : public IFrameSystem {
  public:
    explicit PhaseRecorder(World& world) : _world(world) {
        for (FramePhase phase : {FramePhase::Input, FramePhase::Physics, FramePhase::Draw})
            _world.AddSystem(phase, this);
    }
    ~PhaseRecorder() override { _world.RemoveSystem(this); }
    void Step(FramePhase phase) override {
        switch (phase) {
        case FramePhase::Input:
            Journal::Main().Add("input");
            break;
        case FramePhase::Physics:
            Journal::Main().Add("physics");
            break;
        case FramePhase::Draw:
            Journal::Main().Add("draw");
            break;
        }
    }

  private:
    World& _world;
};

Stage* AddStage(GameObject* object, const char* label) {
    auto stage = std::make_unique<Stage>();
    stage->label = label;
    return static_cast<Stage*>(object->AddComponent(std::move(stage)));
}

Routine NextFrameThenEndOfFrame() {
    co_await NextFrame{};
    Journal::Main().Add("routine");
    co_await EndOfFrame{};
    Journal::Main().Add("end-of-frame");
}

} // namespace

TEST(FrameOrder, OneFrameRunsEveryStepInItsPlace) {
    ComponentRegistry::Register<Stage>("Stage");
    TestWorld t;
    t.files.Write("scenes/Next.json", R"({"objects": [
      {"name": "Next", "components": [{"type": "Stage", "fields": {"label": "next"}}]}]})");
    t.Load("Old", R"({"objects": [
      {"name": "Old", "components": [{"type": "Stage", "fields": {"label": "old"}}]}]})");
    GameObject* keep = t.world->CreateObject("Keep");
    AddStage(keep, "doomed");
    t.world->DontDestroyOnLoad(keep);
    PhaseRecorder systems(*t.world);
    const float dt = 1.0f / 60;
    t.Frames(1, dt);

    // Everything the next frame will meet, set up between frames.
    MainThreadQueue::Main().Post([] { Journal::Main().Add("main-thread"); });
    AddStage(t.world->CreateObject("New"), "new");
    Stage* old = t.world->ActiveScene().Find("Old")->GetComponent<Stage>();
    old->StartRoutine(NextFrameThenEndOfFrame());
    old->onUpdate = [&] { t.world->LoadScene("Next"); };
    float value = 0;
    t.world->Tweens().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.0f).OnComplete([] {
        Journal::Main().Add("tween");
    });
    t.world->Destroy(keep, dt); // falls due in the coming frame
    Journal::Main().Take();

    t.Frames(1, dt);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{
                  "main-thread",       "input",          "new.Start",    "old.Update", "doomed.Update",
                  "new.Update",        "routine",        "tween",        "physics",    "old.LateUpdate",
                  "doomed.LateUpdate", "new.LateUpdate", "end-of-frame",
                  "old.OnDestroy", // the scene switch
                  "new.OnDestroy",     "next.Awake",
                  "doomed.OnDestroy", // the delayed destroy
                  "old.Freed",        // the delete queue
                  "new.Freed",         "doomed.Freed",   "draw",
              }));
    EXPECT_TRUE(t.errors.empty());
}
