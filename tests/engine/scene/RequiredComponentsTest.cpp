/*
 * Checks that adding a component first adds the ones its registration names as required, unless a
 * live component of that kind is already on the object. The fixture registers small classes with
 * different requirements, and the tests read the result from the object's component list, from the
 * Probe lines in the journal or from the error thrown.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/core/Errors.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::EarlyProbe;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// Needs a body, some collider (a box unless one is there) and a renderer, as a level item does.
class Draggable : public Component {};
// Needs a Probe; any kind of Probe will do.
class NeedsProbe : public Component {};
// Names a class nobody registered.
class Unregistered : public Component {};
// Registered itself, so adding it fails on its requirement and not on its own name.
class NeedsUnregistered : public Component {};

class RequiredComponents : public ::testing::Test {
  protected:
    RequiredComponents() {
        RegisterEngineComponents();
        // The classes after the first are the requirements, added in this order. Requires pairs
        // the kind to look for with the class to add when none is found, since Collider2D is
        // abstract and cannot be made itself.
        ComponentRegistry::Register<Draggable, Rigidbody2D, Requires<Collider2D, BoxCollider2D>,
                                    SpriteRenderer>("Draggable");
        ComponentRegistry::Register<NeedsProbe, Probe>("NeedsProbe");
        ComponentRegistry::Register<NeedsUnregistered, Unregistered>("NeedsUnregistered");
    }

    // Lists type names in the order the components sit on the object, so a test sees both what was
    // added and in which order. The Transform that each object here starts with comes first.
    static Lines Kinds(const GameObject& o) {
        Lines names;
        for (std::size_t i = 0; i < o.ComponentCount(); ++i)
            names.push_back(o.ComponentAt(i)->TypeName());
        return names;
    }

    TestWorld t;
};

} // namespace

TEST_F(RequiredComponents, AbstractRequirementAddsItsDefaultOnlyWhenNoKindOfItIsThere) {
    GameObject* bare = t.world->CreateObject("Bare");
    bare->AddComponent<Draggable>();
    EXPECT_EQ(Kinds(*bare),
              (Lines{"Transform", "Rigidbody2D", "BoxCollider2D", "SpriteRenderer", "Draggable"}));

    GameObject* round = t.world->CreateObject("Round");
    // The circle already counts as a Collider2D, so no box is added. It also stays ahead of the
    // body, because missing requirements are appended behind what is there.
    round->AddComponent<CircleCollider2D>();
    round->AddComponent<Draggable>();
    EXPECT_EQ(Kinds(*round),
              (Lines{"Transform", "CircleCollider2D", "Rigidbody2D", "SpriteRenderer", "Draggable"}));
}

TEST_F(RequiredComponents, SubclassOfARequiredClassSatisfiesIt) {
    GameObject* o = t.world->CreateObject("O");
    o->AddComponent<EarlyProbe>()->label = "early";
    o->AddComponent<NeedsProbe>();
    // A count of one means the EarlyProbe was accepted; a second would be a plain Probe added
    // beside it.
    EXPECT_EQ(o->GetComponents<Probe>().size(), 1u);
}

TEST_F(RequiredComponents, RequiredOnesAreCreatedBeforeTheComponentThatNeedsThem) {
    GameObject* o = t.world->CreateObject("O");
    Journal::Main().Take();
    o->AddComponent<NeedsProbe>();
    // NeedsProbe writes nothing itself, so these lines come from the Probe added for it, under its
    // default label.
    EXPECT_EQ(Journal::Main().Take(), (Lines{"probe.Awake", "probe.OnEnable"}));
    ASSERT_NE(o->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(o->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(RequiredComponents, DestroyedCompanionNoLongerCountsAndIsAddedAgain) {
    GameObject* o = t.world->CreateObject("O");
    Probe* first = o->AddComponent<Probe>();
    t.world->Destroy(first);
    o->AddComponent<NeedsProbe>();
    Probe* again = o->GetComponent<Probe>();
    ASSERT_NE(again, nullptr);
    // No frame has run since the destroy, so the first probe's memory is still held and the new
    // one cannot share its address.
    EXPECT_NE(again, first);
}

TEST_F(RequiredComponents, UnregisteredRequirementIsAMissingObjectErrorNamingIt) {
    GameObject* o = t.world->CreateObject("O");
    // Caught by hand rather than with EXPECT_THROW, so that the message can be checked for the
    // missing class's name.
    try {
        o->AddComponent<NeedsUnregistered>();
        ADD_FAILURE() << "added without its requirement";
    } catch (const MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("Unregistered is not registered"), std::string::npos)
            << e.what();
    }
}
