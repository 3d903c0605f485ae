/*
 * Replaces the active scene, builds the project-wide scope and closes the world down. A load
 * request waits in _pendingLoad until FlushSceneLoad empties the old scene and has BuildScene make
 * the new one. Both scenes and the project scope are built in a fixed order: objects, installers,
 * injection, creation. Each step relies on the one before it.
 */
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/World.h"

namespace engine {

void World::LoadScene(const std::string& name) {
    auto load = std::make_unique<PendingLoad>();
    load->name = name;
    RequestLoad(std::move(load));
}

void World::RequestLoad(std::unique_ptr<PendingLoad> load) {
    // Overwrites an earlier request together with its argument: after loads of A and then B, only
    // B is built.
    _pendingLoad = std::move(load);
}

void World::FlushSceneLoad() {
    if (!_pendingLoad)
        return;
    // Taken out first, so a LoadScene call from a callback during the unload or the build is kept
    // as a new request for the next flush.
    std::unique_ptr<PendingLoad> load = std::move(_pendingLoad);
    UnloadActive();
    BuildScene(*load);
}

void World::UnloadActive() {
    // The emptied Scene stays active until BuildScene replaces it, so callbacks of the unload can
    // still use ActiveScene().
    DestroyRoots(*_active);
}

// Every component of the scene is disabled before any is destroyed. Objects that the
// callbacks make meanwhile go the same way, so nothing outlives its scene unannounced.
void World::DestroyRoots(Scene& scene) {
    // A copy of the root list, because callbacks may add or remove roots during the walk.
    std::vector<GameObject*> roots;
    while (scene.RootCount() > 0) {
        roots.clear();
        for (auto& r : scene._roots)
            roots.push_back(r.get());
        for (GameObject* r : roots)
            Deactivate(*r);
        // A callback of the Deactivate pass may have moved a root away, for example with
        // DontDestroyOnLoad; such a root survives.
        for (GameObject* r : roots)
            if (r->GetScene() == &scene)
                DestroyNow(*r);
    }
}

void World::InjectComponent(Component& c, const Container& scope) {
    Injector injector(scope, c.TypeName() + " on '" + c.Owner().Path() + "'");
    c.Fields(injector);
}

void World::InjectTree(GameObject& root, const Container& scope) {
    for (std::size_t i = 0; i < root.ComponentCount(); ++i)
        InjectComponent(*root.ComponentAt(i), scope);
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        InjectTree(*root.Child(i), scope);
}

static void RunInstallers(const std::vector<Component*>& components, Container& scope) {
    ContainerBuilder builder(scope);
    for (Component* c : components) {
        auto* installer = dynamic_cast<IInstaller*>(c);
        // Installers on inactive objects add no bindings, although their fields are injected later
        // like those of other components.
        if (!installer || !c->Owner().ActiveInHierarchy())
            continue;
        SafeCall([c] { return c->TypeName() + " InstallBindings"; },
                 [&] { installer->InstallBindings(builder); });
    }
}

void World::BuildScene(PendingLoad& load) {
    // Made active before it is filled, so objects the builder creates without a parent land in it.
    // The previous Scene is freed here, after UnloadActive has emptied it.
    _active = std::make_unique<Scene>(*this, load.name, Scene::Kind::Loaded, &_projectContainer);
    if (!_sceneBuilder)
        throw MissingObjectError("World: no scene builder set");
    _sceneBuilder(*_active); // DataError goes to the caller: a broken scene file is fatal

    std::vector<Component*> all;
    for (auto& root : _active->_roots)
        CollectComponents(*root, all, false);
    // Must come before InjectTree, which fills fields from the bindings added here.
    RunInstallers(all, _active->_container);
    // Every component of the scene has its services before any of them is created.
    for (auto& root : _active->_roots)
        InjectTree(*root, _active->_container);
    const std::size_t taken = Create(std::move(all), load.handOver ? &load.handOver : nullptr);
    // An argument that nobody took is only logged; the scene stays loaded.
    if (load.handOver && taken == 0)
        Log::Error("LoadScene: nothing active in scene '" + load.name + "' takes its argument, a " +
                   DemangledName(load.argumentType->name()));
    Log::Info("Scene loaded: " + load.name);
}

void World::BuildProjectScope(const GameObject& projectTemplate) {
    if (!_treeCloner)
        throw MissingObjectError("World: no tree cloner set");
    std::unique_ptr<GameObject> copy = _treeCloner(projectTemplate);
    GameObject* raw = copy.get();
    _persistent->AddRoot(std::move(copy));
    raw->SetSceneRecursive(_persistent.get());
    // No Activate here, unlike in Instantiate: components must not be created until the installers
    // and the injection below are done.
    raw->RefreshActive();
    std::vector<Component*> all;
    CollectComponents(*raw, all, false);
    RunInstallers(all, _projectContainer);
    InjectTree(*raw, _projectContainer);
    Create(std::move(all), nullptr);
}

void World::RunBeforeFirstSceneHooks() {
    // Moved to a local list, so a hook that adds another does not disturb the loop, and a second
    // call does not repeat these.
    auto hooks = std::move(_beforeFirstScene);
    _beforeFirstScene.clear();
    for (auto& hook : hooks)
        SafeCall([] { return std::string("start-up hook"); }, hook);
}

void World::Shutdown() {
    _pendingLoad.reset();
    // The active scene goes before the persistent one, so its callbacks still find the persistent
    // objects. The delete queue is flushed last because both teardowns fill it.
    UnloadActive();
    DestroyRoots(*_persistent);
    _routines.StopAll();
    _tweens->KillAll();
    FlushDeleteQueue();
}

} // namespace engine
