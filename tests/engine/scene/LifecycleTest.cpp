/*
 * Drives a TestWorld step by step and compares the lines its Probe components left in the main
 * Journal with an exact list, so both the order and the absence of a callback are checked. Take()
 * hands over the lines and empties the journal, which is why a bare Take() stands before the step
 * a test measures. Creating, activating and destroying write their lines inside the call itself,
 * while Start and Update lines appear only once t.Frames runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// B stands second in the tree but has the early class, so execution order (B, A, C) and tree order
// (A, B, C) give different journals.
const char* ThreeProbes = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "fields": {"label": "A"}}]},
  {"name": "B", "components": [{"type": "EarlyProbe", "fields": {"label": "B"}}],
   "children": [{"name": "C", "components": [{"type": "Probe", "fields": {"label": "C"}}]}]}
]})";

Probe* ProbeAt(TestWorld& t, const char* path) {
    return t.world->ActiveScene().Find(path)->GetComponent<Probe>();
}

} // namespace

TEST(Lifecycle, SceneCreatesEveryComponentInExecutionOrderBeforeAnyFirstFrame) {
    TestWorld t;
    t.Load("Main", ThreeProbes);
    // Awake and OnEnable back to back; the early class first, then tree order.
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable"}));
    // One frame runs Start on all three before the first Update, instead of finishing one
    // component at a time.
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"B.Start", "A.Start", "C.Start", "B.Update", "A.Update", "C.Update"}));
}

TEST(Lifecycle, InactiveObjectDefersCreationUntilActivated) {
    TestWorld t;
    t.Load("Main", R"({"objects": [{"name": "A", "active": false,
        "components": [{"type": "Probe", "fields": {"label": "A"}}]}]})");
    t.Frames(2);
    EXPECT_TRUE(Journal::Main().Take().empty());
    // Activation creates the component inside this call; only Start waits for the next frame.
    t.world->ActiveScene().Find("A")->SetActive(true);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"A.Awake", "A.OnEnable"}));
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"A.Start", "A.Update"}));
    // Off and on again between frames: Awake and Start are once-only, so just the disable and
    // enable pair is repeated.
    t.world->ActiveScene().Find("A")->SetActive(false);
    t.world->ActiveScene().Find("A")->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"A.OnDisable", "A.OnEnable", "A.Update"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndSkipsItsUpdates) {
    TestWorld t;
    t.Load("Main", ThreeProbes);
    t.Frames(1);
    Journal::Main().Take();
    t.world->ActiveScene().Find("B")->SetActive(false);
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"B.OnDisable", "C.OnDisable", "A.Update"}));
    // C goes quiet through its parent alone: its own flag stays set, and only the state worked out
    // over the hierarchy changes.
    EXPECT_FALSE(t.world->ActiveScene().Find("B/C")->ActiveInHierarchy());
    EXPECT_TRUE(t.world->ActiveScene().Find("B/C")->ActiveSelf());
}

TEST(Lifecycle, DestroyDisablesBeforeDestroyingAndReadsNotAliveAtOnce) {
    TestWorld t;
    t.Load("Main", ThreeProbes);
    t.Frames(1);
    Journal::Main().Take();
    GameObject* b = t.world->ActiveScene().Find("B");
    // Refs are taken before the destroy because they can be asked afterwards whether their target
    // is still alive, which a raw pointer cannot answer.
    Ref<GameObject> ref = b;
    Ref<Probe> child = ProbeAt(t, "B/C");
    t.world->Destroy(b);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    EXPECT_EQ(t.world->ActiveScene().Find("B"), nullptr);
    // The whole subtree is disabled first and then destroyed in a second pass, parent before child
    // each time.
    EXPECT_EQ(Journal::Main().Take(), (Lines{"B.OnDisable", "C.OnDisable", "B.OnDestroy", "C.OnDestroy"}));
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"A.Update"}));
}

TEST(Lifecycle, ComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    TestWorld t;
    t.Load("Main", ThreeProbes);
    Journal::Main().Take();
    // A was already awake and enabled from the load, so it gets the matching OnDisable and
    // OnDestroy, but its pending Start is dropped.
    t.world->Destroy(ProbeAt(t, "A"));
    t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"A.OnDisable", "A.OnDestroy", "B.Start", "C.Start", "B.Update", "C.Update"}));
}

TEST(Lifecycle, ComponentDestroyedInItsOwnAwakeGetsNoEnable) {
    TestWorld t;
    GameObject* o = t.world->CreateObject("Self");
    auto probe = std::make_unique<Probe>();
    probe->label = "S";
    // The hook must be set before AddComponent, which runs Awake before it returns. As OnEnable
    // never came, no OnDisable is owed either.
    probe->onAwake = [&](Probe& p) { t.world->Destroy(&p); };
    o->AddComponent(std::move(probe));
    EXPECT_EQ(Journal::Main().Take(), (Lines{"S.Awake", "S.OnDestroy"}));
}

TEST(Lifecycle, ComponentAddedAtRunTimeIsCreatedAtOnceOrWhenItsObjectIsActivated) {
    TestWorld t;
    GameObject* active = t.world->CreateObject("On");
    // The label arrives too late: Awake and OnEnable were already written under the default
    // "probe".
    active->AddComponent<Probe>()->label = "ignored";
    EXPECT_EQ(Journal::Main().Take(), (Lines{"probe.Awake", "probe.OnEnable"}));

    GameObject* inactive = t.world->CreateObject("Off");
    auto first = std::make_unique<Probe>();
    first->label = "first";
    inactive->AddComponent(std::move(first));
    Journal::Main().Take();
    inactive->SetActive(false);
    auto added = std::make_unique<Probe>();
    added->label = "added";
    inactive->AddComponent(std::move(added));
    EXPECT_EQ(Journal::Main().Take(), (Lines{"first.OnDisable"}));
    inactive->SetActive(true);
    // The first probe was awake before the deactivation and is only enabled again; the added one
    // gets its whole creation now.
    EXPECT_EQ(Journal::Main().Take(), (Lines{"first.OnEnable", "added.Awake", "added.OnEnable"}));
}

TEST(Lifecycle, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    TestWorld t;
    t.Load("Main", ThreeProbes);
    // The hook throws after the probe has written its line, so A.Start is still in the journal
    // below, and A still gets its Update in the same frame.
    ProbeAt(t, "A")->onStart = [](Probe&) { throw MissingArgumentError("model"); };
    Journal::Main().Take();
    t.Frames(1);
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("Probe on 'A' Start: MissingArgumentError"), std::string::npos) << t.errors[0];
    EXPECT_NE(t.errors[0].find("model"), std::string::npos);
    EXPECT_EQ(Journal::Main().Take(),
              (Lines{"B.Start", "A.Start", "C.Start", "B.Update", "A.Update", "C.Update"}));
}

TEST(Lifecycle, DelayedDestroyCountsScaledTime) {
    TestWorld t;
    GameObject* o = t.world->CreateObject("Fx");
    Ref<GameObject> ref = o;
    t.world->Destroy(o, 0.5f);
    Time::SetTimeScale(0);
    // Six seconds of unscaled time pass here, and none of it counts towards the half second.
    t.Frames(60, 0.1f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    // Four frames make 0.4 of the 0.5 seconds, so the object still lives; the fifth reaches 0.5
    // and it goes.
    t.Frames(4, 0.1f);
    EXPECT_TRUE(ref);
    t.Frames(1, 0.1f);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ReparentingKeepsWorldPositionAndShiftsLaterSiblings) {
    TestWorld t;
    GameObject* box = t.world->CreateObject("Box");
    box->GetTransform().SetLocalPosition({10, 0, 0});
    box->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* a = t.world->CreateObject("A", box);
    GameObject* b = t.world->CreateObject("B", box);
    a->GetTransform().SetLocalPosition({1, 1, 0});
    // Parent position plus scaled local position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(a->GetTransform().Position(), (Vec3{12, 2, 0}));
    // With true the world placement is kept, so the box's scale of (2, 2, 1) moves into A's own
    // local scale.
    a->GetTransform().SetParent(nullptr, true);
    EXPECT_EQ(a->GetTransform().Position(), (Vec3{12, 2, 0}));
    EXPECT_EQ(a->GetTransform().LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(box->Child(0), b);
    EXPECT_EQ(box->ChildCount(), 1u);
    // With false the local values are kept instead: B's local zero, until now at the box's (10, 0,
    // 0), becomes the world origin.
    b->GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(b->GetTransform().Position(), (Vec3{0, 0, 0}));
}
