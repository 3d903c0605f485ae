/*
 * Checks the helper that lets a component refer to a GameObject in scene data and use it through
 * an interface in code. The Holder component declares its references through the helper, the scene
 * loader fills them in, and Awake turns them into interface references, singly and as a list.
 * Tests load one small scene with different references and read what Holder resolved.
 */
#include "game/Core/SerializeInterface.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

using game::SerializeInterface;

// Not a Component itself, so an object can be searched for it only through the classes that derive
// from both.
class IFace {
  public:
    virtual ~IFace() = default;
    virtual int Id() const = 0;
};

class FaceOne : public engine::Component, public IFace {
  public:
    int Id() const override { return 1; }
};
class FaceTwo : public engine::Component, public IFace {
  public:
    int Id() const override { return 2; }
};
// Carries no interface. It comes first on object A, so the search has to pass over it.
class Plain : public engine::Component {};

// Holds one marked reference and one marked list, as a screen button and a sprite animation do.
class Holder : public engine::Component {
  public:
    engine::Ref<engine::GameObject> one;
    std::vector<engine::Ref<engine::GameObject>> many;
    engine::Ref<IFace> resolved;
    std::vector<engine::Ref<IFace>> resolvedMany;
    void Fields(engine::FieldVisitor& v) override {
        SerializeInterface<IFace>::Field(v, "one", one);
        SerializeInterface<IFace>::Field(v, "many", many);
    }

  protected:
    // The scene's references are already filled in when Awake runs, so tests can read the results
    // straight after loading.
    void Awake() override {
        resolved = SerializeInterface<IFace>::Resolve(one);
        resolvedMany = SerializeInterface<IFace>::ResolveEach(many);
    }
};

class SerializeInterfaceTest : public ::testing::Test {
  protected:
    SerializeInterfaceTest() {
        engine::ComponentRegistry::Register<FaceOne>("SerializeInterfaceTest.FaceOne");
        engine::ComponentRegistry::Register<FaceTwo>("SerializeInterfaceTest.FaceTwo");
        engine::ComponentRegistry::Register<Plain>("SerializeInterfaceTest.Plain");
        engine::ComponentRegistry::Register<Holder>("SerializeInterfaceTest.Holder");
    }
    // Both arguments are pasted in as JSON, so an object name needs its own quotes inside the C++
    // string, while null and lists go in as they are.
    Holder* Load(const char* oneRef, const char* manyRefs) {
        t.Load("Main", std::string(R"({"objects": [
          {"name": "A", "components": [{"type": "SerializeInterfaceTest.Plain"}, {"type": "SerializeInterfaceTest.FaceTwo"},
                                       {"type": "SerializeInterfaceTest.FaceOne"}]},
          {"name": "B", "components": [{"type": "SerializeInterfaceTest.FaceOne"}]},
          {"name": "Bare", "components": [{"type": "SerializeInterfaceTest.Plain"}]},
          {"name": "H", "components": [{"type": "SerializeInterfaceTest.Holder", "fields": {"one": )") +
                           oneRef + R"(, "many": )" + manyRefs + "}}]}]}");
        return t.world->ActiveScene().Find("H")->GetComponent<Holder>();
    }

    testing_support::TestWorld t;
};

TEST_F(SerializeInterfaceTest, TheAttributeNamesTheInterface) {
    EXPECT_EQ(SerializeInterface<IFace>::Attribute().Type(), std::type_index(typeid(IFace)));
}

TEST_F(SerializeInterfaceTest, ResolveTakesTheFirstComponentOfTheObjectThatCarriesTheInterface) {
    Holder* h = Load(R"("A")", "[]");
    ASSERT_TRUE(h->resolved);
    // A holds Plain, FaceTwo and FaceOne in this order. Plain is skipped and FaceTwo is the first
    // match, hence 2 although FaceOne is there too.
    EXPECT_EQ(h->resolved->Id(), 2);
    EXPECT_EQ(h->resolved.Get(), t.world->ActiveScene().Find("A")->GetComponent<FaceTwo>());
}

TEST_F(SerializeInterfaceTest, AnObjectWithoutTheInterfaceOrNoObjectResolvesToNone) {
    for (const char* ref : {R"("Bare")", "null"}) {
        SCOPED_TRACE(ref);
        EXPECT_FALSE(Load(ref, "[]")->resolved);
    }
}

TEST_F(SerializeInterfaceTest, AGoneObjectResolvesToNone) {
    Holder* h = Load(R"("B")", "[]");
    // Two cases follow: resolving a reference whose object is gone, and reading a reference that
    // was resolved while the object still lived.
    t.world->Destroy(t.world->ActiveScene().Find("B"));
    EXPECT_FALSE(SerializeInterface<IFace>::Resolve(h->one));
    EXPECT_FALSE(h->resolved) << "a resolved reference reads as gone with its object";
}

TEST_F(SerializeInterfaceTest, ResolveEachKeepsListOrderAndLeavesOutObjectsWithoutTheInterface) {
    // B gives 1, Bare is left out, A gives 2 and the second B gives 1 again: three results. A
    // repeated object is kept and leads to the same component, so positions in the result can
    // differ from those in the list.
    Holder* h = Load("null", R"(["B", "Bare", "A", "B"])");
    ASSERT_EQ(h->resolvedMany.size(), 3u);
    EXPECT_EQ(h->resolvedMany[0]->Id(), 1);
    EXPECT_EQ(h->resolvedMany[1]->Id(), 2);
    EXPECT_EQ(h->resolvedMany[2].Get(), h->resolvedMany[0].Get());
}

} // namespace
