/*
 * Checks how references and event bindings come out when a prefab is instantiated, and when a live
 * copy is copied again. The fixture writes two prefabs: a wheel with two children, and a separate
 * effect that the wheel refers to by asset path. Each test loads the wheel, copies it, and
 * compares pointers or invokes the binding to see whose spin counter moves.
 */
#include <gtest/gtest.h>

#include "engine/data/EventBinding.h"
#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

// References held in records, lists and event bindings of a template point into each copy;
// references to other templates stay on the template.

using namespace engine;
using testing_support::TestWorld;

namespace {

// A plain record, not a component: its reference is reached only because Fields lists it, one
// level below the vector in Wheel.
struct Slot {
    Ref<GameObject> rect;
    int value = 0;
    void Fields(FieldVisitor& v) {
        Field(v, "rect", rect);
        Field(v, "value", value);
    }
};

// Offers an operation to bindings and remembers who called it.
class Spinner : public Component {
  public:
    int spins = 0;
    void Methods(MethodList& m) override {
        // The operation captures its own component, so the counter that rises shows which object
        // the binding called.
        m.Add("Spin", [this] { ++spins; });
    }
};

class Wheel : public Component {
  public:
    std::vector<Slot> slots;
    EventBinding onSpin;
    Ref<GameObject> effect;
    void Fields(FieldVisitor& v) override {
        Field(v, "slots", slots);
        Field(v, "onSpin", onSpin);
        Field(v, "effect", effect);
    }
};

// Registers the types and writes the files in the constructor body, which runs after the world
// member is built and before the test loads anything.
class TemplateCopy : public ::testing::Test {
  protected:
    TemplateCopy() {
        ComponentRegistry::Register<Spinner>("Spinner");
        ComponentRegistry::Register<Wheel>("Wheel");
        t.files.Write("prefabs/Fx.json", R"({"root": {"name": "Fx"}})");
        t.files.Write("prefabs/Wheel.json", R"({"root": {"name": "Wheel",
          "components": [{"type": "Wheel", "fields": {
            "slots": [{"rect": "S1", "value": 2}, {"rect": "S2", "value": 3}],
            "onSpin": [{"target": "S2", "method": "Spin"}],
            "effect": {"asset": "prefabs/Fx.json"}}}],
          "children": [{"name": "S1"}, {"name": "S2", "components": [{"type": "Spinner"}]}]}})");
    }

    TestWorld t;
};

} // namespace

TEST_F(TemplateCopy, RecordsInListsAndBindingsPointIntoTheCopy) {
    GameObject* tmpl = t.assets.LoadTemplate("prefabs/Wheel.json");
    GameObject* copy = t.world->Instantiate(*tmpl);
    const Wheel* wheel = copy->GetComponent<Wheel>();
    ASSERT_EQ(wheel->slots.size(), 2u);
    EXPECT_EQ(wheel->slots[0].rect.Get(), copy->Find("S1"));
    EXPECT_EQ(wheel->slots[1].rect.Get(), copy->Find("S2"));
    EXPECT_EQ(wheel->slots[1].value, 3);

    // The binding names "S2", so the copy's S2 must count 1 while the template's S2 stays at 0.
    wheel->onSpin.Invoke();
    EXPECT_EQ(copy->Find("S2")->GetComponent<Spinner>()->spins, 1);
    EXPECT_EQ(tmpl->Find("S2")->GetComponent<Spinner>()->spins, 0);
}

TEST_F(TemplateCopy, ReferenceToAnotherTemplateStaysOnThatTemplate) {
    GameObject* copy = t.world->Instantiate(*t.assets.LoadTemplate("prefabs/Wheel.json"));
    // Comparing pointers works because loading the same path again gives the same template object.
    EXPECT_EQ(copy->GetComponent<Wheel>()->effect.Get(), t.assets.LoadTemplate("prefabs/Fx.json"));
}

TEST_F(TemplateCopy, CopyOfACopyPointsIntoItselfAndOutlivesTheFirst) {
    GameObject* first = t.world->Instantiate(*t.assets.LoadTemplate("prefabs/Wheel.json"));
    GameObject* second = t.world->Instantiate(*first);
    // The first copy is destroyed and a frame run before the second is examined, so a reference
    // still leading into the first would show up here.
    t.world->Destroy(first);
    t.Frames(1);
    const Wheel* wheel = second->GetComponent<Wheel>();
    EXPECT_EQ(wheel->slots[0].rect.Get(), second->Find("S1"));
    wheel->onSpin.Invoke();
    EXPECT_EQ(second->Find("S2")->GetComponent<Spinner>()->spins, 1);
}
