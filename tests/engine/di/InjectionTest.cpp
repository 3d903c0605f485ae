/*
 * Loads scenes in which an installer component registers a service, and checks what the consumer
 * components receive, at what moment and for how long. Two scopes take part: the project
 * container, which the tests fill before loading, and a container for each scene, which also finds
 * the project's services. The test types are registered before each load because the scene data
 * refers to them by name.
 */
#include <gtest/gtest.h>

#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class IService {
  public:
    virtual ~IService() = default;
};
class Service : public IService {};
class ProjectThing {};

// Registers a service it owns, under the contract only.
class SceneInstaller : public Component, public IInstaller {
  public:
    // The container gets the address of a member, so the service lives only as long as this
    // component. Resolving by Service finds nothing, since only IService is registered.
    void InstallBindings(ContainerBuilder& b) override { b.RegisterInstanceAs<IService>(&_service); }
    Service _service;
};

class Consumer : public Component {
  public:
    IService* service = nullptr;
    Service* concrete = nullptr;
    ProjectThing* project = nullptr;
    // Records the state at Awake; a look at the pointer after the load could not tell whether
    // injection came before or after it.
    bool serviceWhenCreated = false;
    // The pointer's type decides what is asked for, and the name appears in the error when nothing
    // is found.
    void Fields(FieldVisitor& v) override {
        Inject(v, "_service", service);
        Inject(v, "_concrete", concrete);
        Inject(v, "_project", project);
    }

  protected:
    void Awake() override { serviceWhenCreated = service != nullptr; }
};

struct Register {
    Register() {
        ComponentRegistry::Register<SceneInstaller>("SceneInstaller");
        ComponentRegistry::Register<Consumer>("Consumer");
    }
};

} // namespace

TEST(Injection, SceneComponentsGetScopeAndProjectServicesBeforeCreationInactiveOnesToo) {
    Register r;
    TestWorld t;
    ProjectThing thing;
    // Must happen before Load, as the consumers are injected while the scene loads.
    ContainerBuilder(t.world->ProjectContainer()).RegisterInstance(&thing);
    // The consumers stand before the installer, so the test also shows that bindings are in place
    // before injection, whatever the order in the file. "Deep" is inactive through its parent.
    t.Load("Main", R"({"objects": [
      {"name": "Consumer", "components": [{"type": "Consumer"}]},
      {"name": "Hidden", "active": false, "children": [{"name": "Deep", "components": [{"type": "Consumer"}]}]},
      {"name": "Installer", "components": [{"type": "SceneInstaller"}]}
    ]})");
    auto* consumer = t.world->ActiveScene().Find("Consumer")->GetComponent<Consumer>();
    auto* installer = t.world->ActiveScene().Find("Installer")->GetComponent<SceneInstaller>();
    EXPECT_TRUE(consumer->serviceWhenCreated);
    EXPECT_EQ(consumer->service, &installer->_service);
    EXPECT_EQ(consumer->project, &thing);
    auto* deep = t.world->ActiveScene().Find("Hidden/Deep")->GetComponent<Consumer>();
    EXPECT_EQ(deep->service, &installer->_service);
}

TEST(Injection, ContractOnlyRegistrationIsNotFoundByClassAndTheMissFieldIsLogged) {
    Register r;
    TestWorld t;
    t.Load("Main", R"({"objects": [
      {"name": "Consumer", "components": [{"type": "Consumer"}]},
      {"name": "Installer", "components": [{"type": "SceneInstaller"}]}]})");
    auto* consumer = t.world->ActiveScene().Find("Consumer")->GetComponent<Consumer>();
    EXPECT_EQ(consumer->concrete, nullptr);
    bool named = false;
    // ProjectThing is not registered here either, so the list is searched for the one message that
    // names the component, its object, the field and the class.
    for (const auto& e : t.errors)
        named =
            named || (e.find("Consumer on 'Consumer'") != std::string::npos &&
                      e.find("'_concrete'") != std::string::npos && e.find("Service") != std::string::npos);
    EXPECT_TRUE(named);
}

TEST(Injection, SceneScopeEndsWithItsSceneWhileTheProjectScopeStays) {
    Register r;
    TestWorld t;
    ProjectThing thing;
    ContainerBuilder(t.world->ProjectContainer()).RegisterInstance(&thing);
    t.Load("Main", R"({"objects": [{"name": "Installer", "components": [{"type": "SceneInstaller"}]}]})");
    EXPECT_NE(t.world->ActiveScene().GetContainer().Resolve<IService>(), nullptr);
    // A scene without an installer replaces the first one: its container must no longer find the
    // service but must still reach the project's.
    t.Load("Bare", R"({"objects": []})");
    EXPECT_EQ(t.world->ActiveScene().GetContainer().Resolve<IService>(), nullptr);
    EXPECT_EQ(t.world->ActiveScene().GetContainer().Resolve<ProjectThing>(), &thing);
}
