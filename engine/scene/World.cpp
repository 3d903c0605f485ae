#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

auto Where(Component& c, const char* callback) {
    return [&c, callback] { return c.TypeName() + " on '" + c.Owner().Path() + "' " + callback; };
}

} // namespace

World::World()
    : _persistent(
          std::make_unique<Scene>(*this, "DontDestroyOnLoad", Scene::Kind::Persistent, &_projectContainer)),
      _assets(std::make_unique<Scene>(*this, "Assets", Scene::Kind::Assets, &_projectContainer)),
      _active(std::make_unique<Scene>(*this, "Empty", Scene::Kind::Loaded, &_projectContainer)) {}

World::~World() {
    Shutdown();
    // Templates in the asset space never lived; they just go.
    _assets.reset();
    FlushDeleteQueue();
}

// One frame. The order is the engine's contract with game code:
//   main-thread work (task continuations, SDK callbacks) -> input and UI events ->
//   first frames -> each-frame callbacks -> routines -> tweens -> physics triggers ->
//   end-of-frame callbacks and waits -> scene change -> delayed destroys and the
//   delete queue -> draw.
// The scene change comes after everything else so that code after a load request
// still runs in the old scene; memory goes last, when no callback can hold a pointer.
void World::Step(float unscaledDelta) {
    ++_frame;
    Time::BeginFrame(unscaledDelta);
    _routines.BeginFrame();
    MainThreadQueue::Main().Drain();
    StepSystems(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    _routines.ResumeFrame(Time::DeltaTime(), Time::UnscaledDeltaTime());
    _tweens->Update(Time::DeltaTime());
    StepSystems(FramePhase::Physics);
    RunUpdates(true);
    _routines.ResumeEndOfFrame();
    FlushSceneLoad();
    RunDelayedDestroys(Time::DeltaTime());
    FlushDeleteQueue();
    StepSystems(FramePhase::Draw);
}

void World::AddSystem(FramePhase phase, IFrameSystem* system) {
    _systems.emplace_back(phase, system);
}

void World::RemoveSystem(IFrameSystem* system) {
    std::erase_if(_systems, [&](const auto& p) { return p.second == system; });
}

void World::StepSystems(FramePhase phase) {
    for (auto& [p, system] : _systems)
        if (p == phase)
            system->Step(phase);
}

// --- creation and activation

void World::CollectComponents(GameObject& root, std::vector<Component*>& out, bool activeOnly) {
    if (activeOnly && !root.ActiveInHierarchy())
        return;
    for (auto& c : root._components)
        if (IsAlive(c.get()))
            out.push_back(c.get());
    for (auto& child : root._children)
        CollectComponents(*child, out, activeOnly);
}

std::size_t World::Create(std::vector<Component*> batch, const PendingLoad::HandOver* handOver) {
    std::stable_sort(batch.begin(), batch.end(), ComesFirst);
    // Hold handles: a callback may destroy components further down the batch.
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    std::size_t taken = 0;
    for (Ref<Component>& ref : refs) {
        if (CreateEntry(ref) && handOver && *handOver)
            SafeCall(Where(*ref, "OnSceneLoaded"), [&] { (*handOver)(*ref, taken); });
    }
    return taken;
}

bool World::CreateEntry(const Ref<Component>& ref) {
    Component* c = ref.Get();
    if (!c || !c->Owner().ActiveInHierarchy())
        return false; // inactive: deferred until activated
    if (!c->_awoken) {
        c->_awoken = true;
        SafeCall(Where(*c, "Awake"), [c] { c->Awake(); });
        if (!ref)
            return false; // destroyed itself while being created
    }
    if (c->_enabled && !c->_enableCalled && c->Owner().ActiveInHierarchy())
        EnableComponent(*c);
    return ref && c->_enableCalled;
}

void World::CreateOne(Component& c) {
    // No batch to sort: enabling one component at run time allocates nothing.
    CreateEntry(Ref<Component>(&c));
}

void World::Activate(GameObject& object) {
    std::vector<Component*> batch;
    CollectComponents(object, batch, true);
    Create(std::move(batch), nullptr);
}

void World::Deactivate(GameObject& object) {
    std::vector<Component*> batch;
    CollectComponents(object, batch, false);
    for (Component* c : batch) {
        if (!IsAlive(c))
            continue;
        _routines.StopAllOf(c); // routines end with their object's activity
        DisableComponent(*c);
    }
}

void World::EnableComponent(Component& c) {
    if (c._enableCalled || c._destroyed)
        return;
    c._enableCalled = true;
    InsertUpdate(c);
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _startQueue.push_back(&c);
    }
    SafeCall(Where(c, "OnEnable"), [&c] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
    if (!c._enableCalled)
        return;
    c._enableCalled = false;
    RemoveUpdate(c);
    SafeCall(Where(c, "OnDisable"), [&c] { c.OnDisable(); });
}

// --- each frame

void World::RunStarts() {
    // Components enabled by a Start get theirs in the same pass.
    while (!_startQueue.empty()) {
        _startBatch.swap(_startQueue);
        std::stable_sort(
            _startBatch.begin(), _startBatch.end(),
            [](const Ref<Component>& a, const Ref<Component>& b) { return ComesFirst(a.Get(), b.Get()); });
        for (Ref<Component>& ref : _startBatch) {
            Component* c = ref.Get();
            if (!c)
                continue;
            c->_startQueued = false;
            if (!c->_enableCalled || c->_started)
                continue; // queued again when next enabled
            c->_started = true;
            SafeCall(Where(*c, "Start"), [c] { c->Start(); });
        }
        _startBatch.clear();
    }
}

void World::RunUpdates(bool late) {
    _walkingUpdates = true;
    const std::size_t count = _updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updates[i];
        if (!c || !c->_started)
            continue; // Start always precedes the first Update
        if (late)
            SafeCall(Where(*c, "LateUpdate"), [c] { c->LateUpdate(); });
        else
            SafeCall(Where(*c, "Update"), [c] { c->Update(); });
    }
    _walkingUpdates = false;
    if (_updatesDirty) {
        std::erase(_updates, nullptr);
        std::stable_sort(_updates.begin(), _updates.end(), ComesFirst);
        _updatesDirty = false;
    }
}

void World::InsertUpdate(Component& c) {
    if (_walkingUpdates) {
        _updates.push_back(&c); // sorted into place after the walk
        _updatesDirty = true;
        return;
    }
    auto at = std::upper_bound(_updates.begin(), _updates.end(), &c, ComesFirst);
    _updates.insert(at, &c);
}

void World::RemoveUpdate(Component& c) {
    auto it = std::find(_updates.begin(), _updates.end(), &c);
    if (it == _updates.end())
        return;
    if (_walkingUpdates) {
        *it = nullptr;
        _updatesDirty = true;
    } else {
        _updates.erase(it);
    }
}

bool World::ComesFirst(const Component* a, const Component* b) {
    if (!a || !b)
        return a != nullptr && b == nullptr;
    if (a->_executionOrder != b->_executionOrder)
        return a->_executionOrder < b->_executionOrder;
    return a->_sequence < b->_sequence;
}

} // namespace engine
