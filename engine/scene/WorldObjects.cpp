/*
 * Puts new objects and template copies into a scene, moves them to the persistent one and destroys
 * them. Destruction has two stages: DestroyNow runs the callbacks, marks things dead and parks
 * their ownership in the dead lists, and FlushDeleteQueue later frees the memory. Raw pointers
 * held by code that is still running therefore stay usable in between. Delayed requests wait in
 * _delayed until RunDelayedDestroys passes them to the same DestroyNow.
 */
#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Frame times are floats: their rounding must not cost a delay a whole extra frame.
constexpr double TimeTolerance = 1e-6;

} // namespace

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    Scene* scene = parent ? parent->GetScene() : _active.get();
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        scene->AddRoot(std::move(object));
    }
    raw->SetSceneRecursive(scene);
    raw->RefreshActive();
    return raw;
}

GameObject* World::Instantiate(const GameObject& source, GameObject* parent) {
    if (!_treeCloner)
        throw MissingObjectError("World: no tree cloner set");
    std::unique_ptr<GameObject> copy = _treeCloner(source);
    GameObject* raw = copy.get();
    // A copy under a parent joins the parent's scene, so one placed under an asset is itself an
    // asset and skips the Activate below.
    Scene* scene = parent ? parent->GetScene() : _active.get();
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(copy));
    } else {
        scene->AddRoot(std::move(copy));
    }
    raw->SetSceneRecursive(scene);
    raw->RefreshActive();
    if (scene->GetKind() != Scene::Kind::Assets && raw->ActiveInHierarchy())
        Activate(*raw);
    return raw;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->_destroyed)
        return;
    if (object->Parent())
        object->GetTransform().SetParent(nullptr, true);
    // A child already in the persistent scene has still become a root by now; only the move
    // between scenes is skipped.
    if (object->GetScene() == _persistent.get())
        return;
    std::unique_ptr<GameObject> taken = object->Detach();
    if (!taken)
        return;
    _persistent->AddRoot(std::move(taken));
    object->SetSceneRecursive(_persistent.get());
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!IsAlive(object))
        return;
    if (delaySeconds > 0) {
        // The frame number is kept so that RunDelayedDestroys does not charge this frame's time
        // against the delay.
        _delayed.push_back({object, nullptr, delaySeconds, _frame});
        return;
    }
    DestroyNow(*object);
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!IsAlive(component))
        return;
    if (delaySeconds > 0) {
        _delayed.push_back({nullptr, component, delaySeconds, _frame});
        return;
    }
    DestroyNow(*component);
}

// Disable everything first, then destroy: no OnDestroy sees a sibling still enabled.
void World::TearDown(GameObject& object) {
    // A snapshot of the whole tree, inactive objects included. Callbacks may destroy entries while
    // it is walked, hence the IsAlive tests in both loops.
    std::vector<Component*> all;
    CollectComponents(object, all, false);
    for (Component* c : all) {
        if (!IsAlive(c))
            continue;
        _routines.StopAllOf(c);
        DisableComponent(*c);
    }
    for (Component* c : all) {
        if (!IsAlive(c) || c->_destroyed)
            continue;
        // Set before OnDestroy, so a Destroy of this component from inside its own callback
        // returns early in DestroyNow.
        c->_destroyed = true;
        // Callbacks run since the first loop may have started new routines on this component.
        _routines.StopAllOf(c);
        if (c->_awoken)
            SafeCall([c] { return c->TypeName() + " OnDestroy"; }, [c] { c->OnDestroy(); });
    }
}

void World::MarkDead(GameObject& object) {
    object._destroyed = true;
    for (auto& c : object._components) {
        // Enabled by a callback of the teardown itself: it must not stay in the frame's lists.
        if (c->_enableCalled) {
            c->_enableCalled = false;
            RemoveUpdate(*c);
        }
        c->_destroyed = true;
        c->Kill();
    }
    for (auto& child : object._children)
        MarkDead(*child);
    object.Kill();
}

void World::DestroyNow(GameObject& object) {
    if (object._destroyed)
        return;
    // _destroyed is set on the object only by MarkDead, so a callback here that destroys the same
    // object runs this method nested. The flag on each component still keeps OnDestroy to one
    // call.
    TearDown(object);
    MarkDead(object);
    std::unique_ptr<GameObject> taken = object.Detach();
    if (taken)
        _deadObjects.push_back(std::move(taken));
}

void World::DestroyNow(Component& component) {
    if (component._destroyed)
        return;
    if (&component == &component.Owner().GetTransform()) {
        Log::Error("Destroy: a Transform cannot be removed from '" + component.Owner().Path() + "'");
        return;
    }
    _routines.StopAllOf(&component);
    DisableComponent(component);
    component._destroyed = true;
    if (component._awoken)
        SafeCall([&] { return component.TypeName() + " OnDestroy"; }, [&] { component.OnDestroy(); });
    // Looked up only after OnDestroy, since the callback may have added or removed components and
    // moved the entries.
    auto& list = component.Owner()._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end())
        return;
    // Ownership moves out before the erase, which then removes an empty pointer instead of freeing
    // the component.
    _deadComponents.push_back(std::move(*it));
    list.erase(it);
    _deadComponents.back()->Kill();
}

void World::RunDelayedDestroys(double scaledDelta) {
    if (_delayed.empty())
        return;
    // The predicate changes the entry, which works because std::partition applies it exactly once
    // to each. A delay of 0.5 asked for in frame 10 loses nothing in that frame; with steps of
    // 0.25 it drops to 0.25 in frame 11 and is due in frame 12.
    auto due = std::partition(_delayed.begin(), _delayed.end(), [&](DelayedDestroy& d) {
        if (d.frame != _frame)
            d.remaining -= scaledDelta;
        return d.remaining > TimeTolerance;
    });
    // Due entries leave _delayed before any callback runs, as a callback may ask for another
    // delayed destroy and grow that vector.
    std::vector<DelayedDestroy> now(std::make_move_iterator(due), std::make_move_iterator(_delayed.end()));
    _delayed.erase(due, _delayed.end());
    for (DelayedDestroy& d : now) {
        if (GameObject* o = d.object.Get())
            DestroyNow(*o);
        if (Component* c = d.component.Get())
            DestroyNow(*c);
    }
}

void World::FlushDeleteQueue() {
    _deadComponents.clear();
    _deadObjects.clear();
}

} // namespace engine
