#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/Container.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/FramePhase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ISceneArgumentHandler.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class Component;
class GameObject;

// The world of objects and the frame loop that drives them: one per process in play,
// one per test where a test needs one. It owns the scenes, the project-wide scope,
// the routines and the delete queue.
class World {
  public:
    // Fills a new scene with the objects of the data file named after it. Throws DataError.
    using SceneBuilder = std::function<void(Scene& scene)>;
    // Copies an object tree (used by Instantiate). Components and fields are copied,
    // references inside the tree point into the copy.
    using TreeCloner = std::function<std::unique_ptr<GameObject>(const GameObject& source)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects
    // A new empty object at the root of the active scene (or under parent). Active at once.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a template (an asset or a live object). Creation of the copy's components
    // runs inside the call when the copy is active.
    GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
    template <class T> T* Instantiate(const T& component, GameObject* parent = nullptr);
    // Destroyed objects read as not alive at once; memory goes at the end of the frame.
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);
    // Detaches to the root and moves the object to the persistent scene.
    void DontDestroyOnLoad(GameObject* object);

    // --- scenes
    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    Scene& AssetSpace() { return *_assets; }
    void SetSceneBuilder(SceneBuilder builder) { _sceneBuilder = std::move(builder); }
    void SetTreeCloner(TreeCloner cloner) { _treeCloner = std::move(cloner); }
    // Replaces the active scene at the end of this frame; the last request of a frame wins.
    void LoadScene(const std::string& name);
    // The same, handing `argument` to every ISceneArgumentHandler<T> of the new scene while it
    // is created. T is matched exactly: a scene where nobody takes a T logs an error.
    template <class T> void LoadScene(const std::string& name, T argument);
    bool HasPendingLoad() const { return _pendingLoad != nullptr; }
    // Unloads everything as closing the game would: disables and destroys every component.
    void Shutdown();

    // --- project-wide scope
    Container& ProjectContainer() { return _projectContainer; }
    // Work run before the first scene, in the order added (SDK activations).
    void AddBeforeFirstSceneHook(std::function<void()> hook) { _beforeFirstScene.push_back(std::move(hook)); }
    // Injects every component of a tree from a scope, active or not. Fills fields only:
    // the tree's lifecycle is untouched.
    static void InjectTree(GameObject& root, const Container& scope);

    // --- the frame
    void Step(float unscaledDelta);
    void AddSystem(FramePhase phase, IFrameSystem* system);
    void RemoveSystem(IFrameSystem* system);
    RoutineScheduler& Routines() { return _routines; }
    // Tweens run on scaled time, after routines.
    TweenRunner& Tweens() { return *_tweens; }
    long long FrameIndex() const { return _frame; }

  private:
    // The lifecycle's books are kept by the scene's own classes, which already share their
    // insides with the world, so they are friends; the start-up steps are called from outside
    // engine/scene (the application's boot, test beds), so they get one narrow door instead.
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class WorldAccess;

    // --- component bookkeeping
    void CreateOne(Component& c);        // a component added at run time to an active object
    void Activate(GameObject& object);   // the object became active in the hierarchy
    void Deactivate(GameObject& object); // the object stopped being active in the hierarchy
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    static void InjectComponent(Component& c, const Container& scope);

    // --- start-up steps (through WorldAccess)
    void RunBeforeFirstSceneHooks();
    // Moves a template copy to the persistent scene, runs its installers on the project
    // scope, injects it from there and creates it.
    void BuildProjectScope(const GameObject& projectTemplate);
    // Runs a pending load now.
    void FlushSceneLoad();

    struct PendingLoad {
        std::string name;
        // Hands the argument to a component that takes it, counting it; empty without an argument.
        using HandOver = std::function<void(Component&, std::size_t& taken)>;
        HandOver handOver;
        const std::type_info* argumentType = nullptr;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double remaining;
        long long frame; // asked for in this frame, whose time was spent before the request
    };

    void RequestLoad(std::unique_ptr<PendingLoad> load);
    void UnloadActive();
    void DestroyRoots(Scene& scene);
    void BuildScene(PendingLoad& load);
    // Returns how many components took the hand-over.
    std::size_t Create(std::vector<Component*> batch, const PendingLoad::HandOver* handOver);
    bool CreateEntry(const Ref<Component>& ref); // true: created and enabled
    void CollectComponents(GameObject& root, std::vector<Component*>& out, bool activeOnly);
    void RunStarts();
    void RunUpdates(bool late);
    void StepSystems(FramePhase phase);
    void RunDelayedDestroys(double scaledDelta);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void TearDown(GameObject& object);
    void MarkDead(GameObject& object);
    void FlushDeleteQueue();
    static bool ComesFirst(const Component* a, const Component* b);
    void InsertUpdate(Component& c);
    void RemoveUpdate(Component& c);

    std::unique_ptr<TweenRunner> _tweens = std::make_unique<TweenRunner>();
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _assets;
    std::unique_ptr<Scene> _active;
    Container _projectContainer;
    SceneBuilder _sceneBuilder;
    TreeCloner _treeCloner;
    std::unique_ptr<PendingLoad> _pendingLoad;
    std::vector<std::function<void()>> _beforeFirstScene;

    RoutineScheduler _routines;
    std::vector<std::pair<FramePhase, IFrameSystem*>> _systems;
    // Enabled components in (order, sequence) order. Raw pointers are safe here: a component
    // leaves the list when disabled, and nothing is freed before it is disabled or marked dead.
    std::vector<Component*> _updates;
    // Enabled, not yet started. Held by Ref: a queued component may be destroyed and freed
    // before the next frame's first-frame pass.
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<Component>> _startBatch; // the pass being run; reused
    bool _walkingUpdates = false;
    bool _updatesDirty = false;
    std::vector<DelayedDestroy> _delayed;
    std::vector<std::unique_ptr<GameObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    long long _nextSequence = 1;
    long long _frame = 0;
};

template <class T> T* World::Instantiate(const T& component, GameObject* parent) {
    const GameObject& source = component.Owner();
    std::size_t index = 0;
    for (; index < source.ComponentCount(); ++index)
        if (source.ComponentAt(index) == &component)
            break;
    GameObject* copy = Instantiate(source, parent);
    return copy && index < copy->ComponentCount() ? dynamic_cast<T*>(copy->ComponentAt(index)) : nullptr;
}

template <class T> void World::LoadScene(const std::string& name, T argument) {
    auto load = std::make_unique<PendingLoad>();
    load->name = name;
    load->argumentType = &typeid(T);
    load->handOver = [argument](Component& c, std::size_t& taken) {
        auto* handler = dynamic_cast<ISceneArgumentHandler<T>*>(&c);
        if (!handler)
            return;
        ++taken;
        handler->OnSceneLoaded(argument);
    };
    RequestLoad(std::move(load));
}

} // namespace engine
