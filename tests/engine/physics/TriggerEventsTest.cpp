/*
 * Runs whole scenes through a test world with Physics2D installed and checks which trigger
 * callbacks arrive, in what order and with what collider state. TriggerLog components write a line
 * per callback to the shared Journal, and Rig loads scenes, moves objects, runs frames and takes
 * the lines out. Taking empties the journal, so an expectation covers just what happened since the
 * previous take. Overlaps caused by movement are reported while a frame runs, whereas switching
 * off or destroying a collider reports its exits during that call, which tests show by using Take
 * without a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::Journal;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// Writes "<label>.Enter(<other object>)" / ".Exit(...)"; " disabled" marks a collider
// switched off, " leaving" one still switched on whose object or component is going.
class TriggerLog : public Component, public ITriggerHandler2D {
  public:
    std::string label = "log";
    bool throwOnEnter = false;
    std::function<void(Collider2D&)> onEnter, onExit;

    void Fields(FieldVisitor& v) override {
        Field(v, "label", label);
        Field(v, "throwOnEnter", throwOnEnter);
    }
    // The line is written before the throw or the callback, so this call is on record even when it
    // fails, and lines caused by the callback come after it.
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("Enter", other);
        if (throwOnEnter)
            throw std::runtime_error("handler failed");
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        Note("Exit", other);
        if (onExit)
            onExit(other);
    }

  private:
    void Note(const char* what, const Collider2D& other) {
        // The order of the checks matters: a disabled collider also fails IsActiveAndEnabled, so
        // testing that first would label it leaving.
        const char* flags = !other.Enabled() ? " disabled" : !other.IsActiveAndEnabled() ? " leaving" : "";
        Journal::Main().Add(label + "." + what + "(" + other.Owner().Name() + flags + ")");
    }
};

// A 2 x 2 trigger at the origin that logs, and a 1 x 1 item on a body, well away from it.
const char* PlaceAndItem = R"({"objects": [
  {"name": "Place", "components": [
    {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
    {"type": "TriggerLog", "fields": {"label": "Place"}}]},
  {"name": "Item", "transform": {"position": [5, 0, 0]}, "components": [
    {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}
]})";

struct Rig {
    // Registers the component types by name; the loading constructor delegates here first because
    // the scene JSON refers to TriggerLog by that name.
    Rig() {
        RegisterEngineComponents();
        ComponentRegistry::Register<TriggerLog>("TriggerLog");
    }
    explicit Rig(const char* scene) : Rig() { Load(scene); }

    // Drops whatever loading wrote to the journal, which is shared between tests, so that a test
    // starts with no lines.
    void Load(const char* scene) {
        t.Load("Main", scene);
        Journal::Main().Take();
    }
    // Searches the active scene only, so an object moved to the persistent scene can't be reached
    // through this or through the helpers built on it.
    GameObject* Object(const char* path) const { return t.world->ActiveScene().Find(path); }
    Collider2D* ColliderOf(const char* path) const { return Object(path)->GetComponent<Collider2D>(); }
    TriggerLog* LogOf(const char* path) const { return Object(path)->GetComponent<TriggerLog>(); }
    void MoveTo(const char* path, Vec2 at) const { Object(path)->GetTransform().SetPosition(Vec3(at)); }
    // Returns all lines since the last take, including those written before the frames ran.
    Lines Frame(int n = 1) {
        t.Frames(n);
        return Journal::Main().Take();
    }
    static Lines Take() { return Journal::Main().Take(); }

    TestWorld t;
    // Must stay below t: members are built in order of declaration and Install needs the world.
    // Destruction runs the other way, so the physics goes before the world.
    std::unique_ptr<Physics2D> physics = Physics2D::Install(*t.world);
};

} // namespace

TEST(TriggerEvents, EnterAndExitFollowTheTransformFrameByFrame) {
    Rig r(PlaceAndItem);
    EXPECT_TRUE(r.Frame().empty());
    // The place covers x from -1 to 1. The item is 1 wide, so at 1.4 its left edge is at 0.9 and
    // overlaps; at 1.6 the edge is at 1.1 and the overlap is over.
    r.MoveTo("Item", {1.4f, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(Item)"}));
    EXPECT_TRUE(r.physics->IsTouching(*r.ColliderOf("Place"), *r.ColliderOf("Item")));
    // A lasting overlap is silent: Enter comes once, not on each frame.
    EXPECT_TRUE(r.Frame(3).empty());
    r.MoveTo("Item", {1.6f, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Exit(Item)"}));
    EXPECT_FALSE(r.physics->IsTouching(*r.ColliderOf("Place"), *r.ColliderOf("Item")));
    r.MoveTo("Item", {0, 0.5f});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(Item)"}));
}

TEST(TriggerEvents, OtherSideHearsWithTheTriggerAsItsArgument) {
    Rig r(PlaceAndItem);
    // With a log on the item too, both objects are told, the trigger's own side first, and each
    // handler receives the collider of the other side.
    auto* log = r.Object("Item")->AddComponent<TriggerLog>();
    log->label = "Item";
    r.MoveTo("Item", {0, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(Item)", "Item.Enter(Place)"}));
    r.MoveTo("Item", {5, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Exit(Item)", "Item.Exit(Place)"}));
}

TEST(TriggerEvents, TwoTriggersEachHearOnceAsATrigger) {
    Rig r(R"({"objects": [
      {"name": "A", "components": [{"type": "Rigidbody2D"},
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "TriggerLog", "fields": {"label": "A"}}]},
      {"name": "B", "transform": {"position": [5, 0, 0]}, "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "TriggerLog", "fields": {"label": "B"}}]}
    ]})");
    r.MoveTo("B", {0.5f, 0});
    EXPECT_EQ(r.Frame(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
    // The exits arrive inside SetEnabled, with no frame run. B's own handler still hears although
    // its collider is now off, and the flag appears only where B is the argument.
    r.ColliderOf("B")->SetEnabled(false);
    EXPECT_EQ(r.Take(), (Lines{"A.Exit(B disabled)", "B.Exit(A)"}));
}

TEST(TriggerEvents, PairsNeedABodyOnOneSideAndCollidersOfOneBodyIgnoreEachOther) {
    Rig r(R"({"objects": [
      {"name": "Place", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
        {"type": "TriggerLog", "fields": {"label": "Place"}}]},
      {"name": "Still", "components": [{"type": "BoxCollider2D"}]},
      {"name": "Carrier", "transform": {"position": [5, 0, 0]}, "components": [{"type": "Rigidbody2D"},
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "TriggerLog", "fields": {"label": "Carrier"}}],
       "children": [{"name": "Held", "components": [{"type": "CircleCollider2D"}]}]}
    ]})");
    // Still overlaps Place from the start, but neither moves; Held rides Carrier's body.
    EXPECT_TRUE(r.Frame(2).empty());
    // Four pairs begin. Held and Still also overlap, but neither is a trigger, and Held inside the
    // Carrier trigger is silent because both belong to the same body.
    r.MoveTo("Carrier", {0, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(Carrier)", "Place.Enter(Held)", "Carrier.Enter(Place)",
                                "Carrier.Enter(Still)"}));
}

TEST(TriggerEvents, SwitchingTheColliderOffMidOverlapExitsAtOnceReadingDisabled) {
    Rig r(PlaceAndItem);
    r.MoveTo("Item", {0, 0});
    r.Frame();
    // Starts as true so that the false checked below can only come from the handler having run.
    // During the exit the collider is already off, so its point test fails even at its own centre.
    bool pointTest = true;
    r.LogOf("Place")->onExit = [&](Collider2D& other) { pointTest = other.OverlapPoint({0, 0}); };
    r.ColliderOf("Item")->SetEnabled(false);
    EXPECT_EQ(r.Take(), (Lines{"Place.Exit(Item disabled)"}));
    EXPECT_FALSE(pointTest);
    // The exit was delivered by the switch itself, so later frames must not report it again.
    EXPECT_TRUE(r.Frame(2).empty());
    r.ColliderOf("Item")->SetEnabled(true);
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(Item)"}));
}

TEST(TriggerEvents, LeavingByDestroyOrDeactivationExitsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> leave;
    };
    // All four ways out keep the collider's own enabled flag on, hence "leaving" rather than
    // "disabled" in the expected line.
    const Case cases[] = {
        {"collider destroyed", [](Rig& r) { r.t.world->Destroy(r.ColliderOf("Item")); }},
        {"object destroyed", [](Rig& r) { r.t.world->Destroy(r.Object("Item")); }},
        {"object deactivated", [](Rig& r) { r.Object("Item")->SetActive(false); }},
        {"object destroyed later in the frame", [](Rig& r) { r.t.world->Destroy(r.Object("Item"), 0.001f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r(PlaceAndItem);
        r.MoveTo("Item", {0, 0});
        r.Frame();
        c.leave(r);
        // The delayed destroy needs a frame to fall due; the other cases have already written
        // their exit by now. Taking after the frame gives one expectation for all four and would
        // also reveal a second exit.
        r.t.Frames(1);
        EXPECT_EQ(r.Take(), (Lines{"Place.Exit(Item leaving)"}));
        EXPECT_TRUE(r.Frame(2).empty());
    }
}

TEST(TriggerEvents, TriggerGoingAwayTellsBothSides) {
    Rig r(PlaceAndItem);
    r.Object("Item")->AddComponent<TriggerLog>()->label = "Item";
    r.MoveTo("Item", {0, 0});
    r.Frame();
    // The trigger side can be the one that goes. Its log component remains on the object and still
    // hears, with the unaffected item as argument, while the item's log sees the place as
    // disabled.
    r.ColliderOf("Place")->SetEnabled(false);
    EXPECT_EQ(r.Take(), (Lines{"Place.Exit(Item)", "Item.Exit(Place disabled)"}));
    r.ColliderOf("Place")->SetEnabled(true);
    // Brings the overlap back and discards its Enter lines, so that the destroy below again has a
    // pair to end.
    r.Frame();
    r.t.world->Destroy(r.ColliderOf("Place"));
    EXPECT_EQ(r.Take(), (Lines{"Place.Exit(Item)", "Item.Exit(Place leaving)"}));
    EXPECT_TRUE(r.Frame(2).empty());
}

TEST(TriggerEvents, FailingHandlerIsLoggedAndTheNextOneStillHears) {
    Rig r(R"({"objects": [
      {"name": "Place", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
        {"type": "TriggerLog", "fields": {"label": "First", "throwOnEnter": true}},
        {"type": "TriggerLog", "fields": {"label": "Second"}}]},
      {"name": "Item", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}
    ]})");
    // The exception from the first handler is caught and kept as one entry in the world's errors,
    // with the callback name and the message. The second handler on the same object is called all
    // the same.
    EXPECT_EQ(r.Frame(), (Lines{"First.Enter(Item)", "Second.Enter(Item)"}));
    ASSERT_EQ(r.t.errors.size(), 1u);
    EXPECT_NE(r.t.errors[0].find("OnTriggerEnter2D"), std::string::npos) << r.t.errors[0];
    EXPECT_NE(r.t.errors[0].find("handler failed"), std::string::npos) << r.t.errors[0];
}

TEST(TriggerEvents, ColliderSwitchedOffByAHandlerBeforeItsEnterNeverEntersOrExits) {
    Rig r(R"({"objects": [
      {"name": "Place", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
        {"type": "TriggerLog", "fields": {"label": "Place"}}]},
      {"name": "A", "transform": {"position": [5, 0, 0]}, "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
      {"name": "B", "transform": {"position": [5, 0, 0]}, "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}
    ]})");
    // A comes before B in the tree, so its Enter is delivered first. Switching B off at that
    // moment cancels B's pending Enter, and as B never entered, no Exit follows either.
    r.LogOf("Place")->onEnter = [&](Collider2D& other) {
        if (other.Owner().Name() == "A")
            r.ColliderOf("B")->SetEnabled(false);
    };
    // Both items move before one frame is run, so that both Enters are due in the same step.
    r.MoveTo("A", {0, 0});
    r.MoveTo("B", {0, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(A)"}));
    EXPECT_TRUE(r.Frame().empty());
    // The cancelled pair was not remembered as touching, so B enters normally once it is on again.
    // A stays inside and stays silent.
    r.ColliderOf("B")->SetEnabled(true);
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(B)"}));
}

TEST(TriggerEvents, ExitStillDueReachesItsHandlersWhenAHandlerDestroysThatCollider) {
    Rig r(R"({"objects": [
      {"name": "Place", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
        {"type": "TriggerLog", "fields": {"label": "Place"}}]},
      {"name": "A", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
      {"name": "B", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}
    ]})");
    r.Frame();
    // Both exits fall due in one frame, and the handler for A destroys B before B's exit is
    // delivered. That exit must still arrive, exactly once, with B alive enough to give its name
    // and reading as leaving.
    r.LogOf("Place")->onExit = [&](Collider2D& other) {
        if (other.Owner().Name() == "A")
            r.t.world->Destroy(r.Object("B"));
    };
    r.MoveTo("A", {5, 0});
    r.MoveTo("B", {5, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Exit(A)", "Place.Exit(B leaving)"}));
    EXPECT_TRUE(r.Frame().empty());
}

TEST(TriggerEvents, HandlerEndingThePairStopsTheRestOfTheEnterButEveryoneHearsTheExit) {
    Rig r(R"({"objects": [
      {"name": "Place", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
        {"type": "TriggerLog", "fields": {"label": "First"}}, {"type": "TriggerLog", "fields": {"label": "Second"}}]},
      {"name": "Item", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}
    ]})");
    // LogOf finds the first log on the object, so First destroys the item while the Enter is being
    // delivered. The exits run inside that Destroy call, and afterwards Second is skipped for the
    // Enter. Second thus hears an Exit without an Enter, which handlers have to tolerate.
    r.LogOf("Place")->onEnter = [&](Collider2D& other) { r.t.world->Destroy(&other.Owner()); };
    EXPECT_EQ(r.Frame(),
              (Lines{"First.Enter(Item)", "First.Exit(Item leaving)", "Second.Exit(Item leaving)"}));
}

TEST(TriggerEvents, OrderIsExitsThenEntersInTreeOrderWhateverTheIds) {
    Rig r(R"({"objects": [{"name": "Places"}, {"name": "Items"}]})");
    auto make = [&](bool place) {
        GameObject* o = r.t.world->CreateObject("new");
        if (place) {
            auto* box = o->AddComponent<BoxCollider2D>();
            box->SetSize({4, 4});
            box->SetIsTrigger(true);
            o->AddComponent<TriggerLog>();
        } else {
            o->AddComponent<Rigidbody2D>();
            o->AddComponent<BoxCollider2D>();
        }
        return o;
    };
    // Ids follow slot reuse, not the tree: hang each group so that tree order runs against them.
    auto hangAgainstIds = [&](const char* holder, std::vector<GameObject*> objects,
                              std::vector<std::string> names) {
        // Sorting by descending collider id and then attaching in that sequence makes the sibling
        // order the reverse of the id order. Events sorted by id would therefore come out
        // backwards and fail the test.
        std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) {
            return a->GetComponent<Collider2D>()->Id() > b->GetComponent<Collider2D>()->Id();
        });
        for (std::size_t i = 0; i < objects.size(); ++i) {
            objects[i]->GetTransform().SetParent(&r.Object(holder)->GetTransform());
            objects[i]->SetName(names[i]);
            if (auto* log = objects[i]->GetComponent<TriggerLog>())
                log->label = names[i];
        }
    };
    hangAgainstIds("Places", {make(true), make(true)}, {"P1", "P2"});
    hangAgainstIds("Items", {make(false), make(false), make(false)}, {"A", "B", "C"});
    // Separates the two places: each is 4 wide, so P1 covers x from -2 to 2 and P2 from 8 to 12,
    // and the items at the origin touch P1 alone.
    r.MoveTo("Places/P2", {10, 0});
    EXPECT_EQ(r.Frame(), (Lines{"P1.Enter(A)", "P1.Enter(B)", "P1.Enter(C)"}));
    // Moving the items in yet another order shows that the sequence of moves doesn't decide the
    // order of events either.
    for (const char* item : {"Items/C", "Items/A", "Items/B"})
        r.MoveTo(item, {10, 0});
    EXPECT_EQ(r.Frame(),
              (Lines{"P1.Exit(A)", "P1.Exit(B)", "P1.Exit(C)", "P2.Enter(A)", "P2.Enter(B)", "P2.Enter(C)"}));
}

TEST(TriggerEvents, PersistentCollidersTakePartAndHearTheSceneLeave) {
    Rig r(PlaceAndItem);
    r.Object("Item")->AddComponent<TriggerLog>()->label = "Item";
    // The log is added before this call because Object can no longer find the item afterwards; the
    // next line has to look in the persistent scene.
    r.t.world->DontDestroyOnLoad(r.Object("Item"));
    r.t.world->PersistentScene().Find("Item")->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(Item)", "Item.Enter(Place)"}));
    // The empty scene has to exist as a file before it is loaded. Loading it removes Place while
    // Item survives, and both logs still hear the exit.
    r.t.files.Write("scenes/Other.json", R"({"objects": []})");
    r.t.world->LoadScene("Other");
    r.t.Frames(1);
    EXPECT_EQ(r.Take(), (Lines{"Place.Exit(Item)", "Item.Exit(Place leaving)"}));
    EXPECT_TRUE(r.Frame().empty());
}

TEST(TriggerEvents, RemovedSystemLeavesCollidersAloneAndANewOneStartsAfresh) {
    Rig r(PlaceAndItem);
    r.MoveTo("Item", {0, 0});
    r.Frame();
    // Removing the system raises no exits for the pair that is touching, and toggling a collider
    // without a system must work and stay silent. The empty result below covers all three steps.
    r.physics.reset();
    r.ColliderOf("Item")->SetEnabled(false);
    r.ColliderOf("Item")->SetEnabled(true);
    EXPECT_TRUE(r.Frame(2).empty());
    // A new system knows no earlier pairs, so an overlap that existed all along is reported as a
    // fresh Enter.
    r.physics = Physics2D::Install(*r.t.world);
    EXPECT_EQ(r.Frame(), (Lines{"Place.Enter(Item)"}));
}
