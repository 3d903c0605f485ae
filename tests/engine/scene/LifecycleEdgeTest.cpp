#include <gtest/gtest.h>

#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

// Destruction and creation from inside callbacks: the cases level play and the tutorials
// lean on (an item destroying itself in a tween callback, a tutorial removing itself when
// created, effects spawned while a scene leaves).

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

Probe* AddProbe(GameObject* o, const char* label) {
    auto probe = std::make_unique<Probe>();
    probe->label = label;
    return static_cast<Probe*>(o->AddComponent(std::move(probe)));
}

const char* TwoProbes = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "fields": {"label": "A"}}]},
  {"name": "B", "components": [{"type": "Probe", "fields": {"label": "B"}}]}
]})";

// Deactivates its target when created.
class Hider : public Component {
  public:
    Ref<GameObject> target;
    void Fields(FieldVisitor& v) override { Field(v, "target", target); }

  protected:
    void Awake() override {
        Journal::Main().Add("hider.Awake");
        if (target)
            target->SetActive(false);
    }
};

Probe* ProbeAt(TestWorld& t, const char* path) {
    return t.world->ActiveScene().Find(path)->GetComponent<Probe>();
}

} // namespace

TEST(LifecycleEdge, ComponentDestroyedByAnEarlierOneInTheSameFrameGetsNoUpdate) {
    TestWorld t;
    t.Load("Main", TwoProbes);
    t.Frames(1);
    Journal::Main().Take();
    ProbeAt(t, "A")->onUpdate = [&](Probe&) { t.world->Destroy(ProbeAt(t, "B")); };
    t.Frames(2);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"A.Update", "B.OnDisable", "B.OnDestroy", "A.Update"}));
}

TEST(LifecycleEdge, ObjectDestroyingItselfInItsUpdateFinishesTheCallAndHearsNothingMore) {
    TestWorld t;
    t.Load("Main", TwoProbes);
    t.Frames(1);
    Journal::Main().Take();
    bool restRan = false;
    ProbeAt(t, "A")->onUpdate = [&](Probe& self) {
        t.world->Destroy(&self.Owner());
        restRan = !IsAlive(&self);
    };
    t.Frames(2);
    EXPECT_TRUE(restRan);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"A.Update", "A.OnDisable", "A.OnDestroy", "B.Update", "B.Update"}));
}

// The component's memory goes at the end of the frame; the next frame's first-frame pass
// must not reach for it (the sanitizer build catches a stale pointer here).
TEST(LifecycleEdge, ComponentMadeAndDestroyedWithinOneFrameNeverStarts) {
    TestWorld t;
    t.Load("Main", TwoProbes);
    t.Frames(1);
    Journal::Main().Take();
    ProbeAt(t, "A")->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        Probe* fx = AddProbe(t.world->CreateObject("Fx"), "fx");
        t.world->Destroy(fx);
    };
    t.Frames(3);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"A.Update", "fx.Awake", "fx.OnEnable", "fx.OnDisable", "fx.OnDestroy", "B.Update",
                     "A.Update", "B.Update", "A.Update", "B.Update"}));
}

TEST(LifecycleEdge, ComponentAddedToAnObjectWhileItIsDestroyedNeverUpdates) {
    TestWorld t;
    t.Load("Main", TwoProbes);
    t.Frames(1);
    Journal::Main().Take();
    ProbeAt(t, "A")->onDestroy = [&](Probe& self) { AddProbe(&self.Owner(), "late"); };
    t.world->Destroy(t.world->ActiveScene().Find("A"));
    t.Frames(2);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"A.OnDisable", "A.OnDestroy", "late.Awake", "late.OnEnable", "B.Update", "B.Update"}));
}

TEST(LifecycleEdge, ObjectDeactivatedByAnEarlierAwakeIsCreatedOnlyWhenActivated) {
    ComponentRegistry::Register<Hider>("Hider", -50);
    TestWorld t;
    // The level-1 tutorial hides the booster buttons when it is created, before their turn.
    t.Load("Tutorial", R"({"objects": [
      {"name": "Buttons", "components": [{"type": "Probe", "fields": {"label": "buttons"}}]},
      {"name": "Tutorial", "components": [{"type": "Hider", "fields": {"target": "Buttons"}}]}
    ]})");
    t.Frames(2);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"hider.Awake"}));
    t.world->ActiveScene().Find("Buttons")->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"buttons.Awake", "buttons.OnEnable", "buttons.Start", "buttons.Update"}));
}

// The placement effects go after their duration counted from the request, not from the
// start of the frame that asked.
TEST(LifecycleEdge, DelayedDestroyAskedForInAFrameCountsFromTheNextOne) {
    TestWorld t;
    t.Load("Main", TwoProbes);
    Ref<GameObject> effect = t.world->CreateObject("Effect");
    ProbeAt(t, "A")->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        t.world->Destroy(effect.Get(), 0.5f);
    };
    t.Frames(1, 0.1f);
    t.Frames(4, 0.1f);
    EXPECT_TRUE(effect);
    t.Frames(1, 0.1f);
    EXPECT_FALSE(effect);
}

// A place's destroyed step destroys its collider: also when the whole object goes at once.
TEST(LifecycleEdge, SiblingDestroyedFromAnOnDestroyWhileItsObjectGoesIsDestroyedOnce) {
    TestWorld t;
    GameObject* place = t.world->CreateObject("Place");
    Probe* owner = AddProbe(place, "place");
    Probe* collider = AddProbe(place, "collider");
    owner->onDestroy = [&](Probe&) { t.world->Destroy(collider); };
    t.Frames(1);
    Journal::Main().Take();
    t.world->Destroy(place);
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"place.OnDisable", "collider.OnDisable", "place.OnDestroy", "collider.OnDestroy"}));
}
