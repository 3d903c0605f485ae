/*
 * Carries a component's requests to the world that hosts it. The world is reached through the
 * owner, so calls that may come before there is an owner or a scene test for them first. Switching
 * and starting routines take effect only in a live scene on an active object.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Objects in an Assets scene are not run, so they get no callbacks or routines.
bool IsLiveScene(const Scene* s) {
    return s && s->GetKind() != Scene::Kind::Assets;
}

} // namespace

// The first of two equal names wins. The pointer goes stale once another method is added.
const std::function<void()>* MethodList::Find(std::string_view name) const {
    for (const auto& [n, call] : _methods)
        if (n == name)
            return &call;
    return nullptr;
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

World& Component::GetWorld() const {
    return _owner->GetWorld();
}

std::string Component::TypeName() const {
    // typeid of the dereferenced object gives the derived class, not Component.
    return ComponentRegistry::NameOf(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed)
        return;
    // Stored even when the object is inactive, so the choice is kept without any callback now.
    _enabled = enabled;
    if (!_owner || !IsLiveScene(_owner->GetScene()) || !_owner->ActiveInHierarchy())
        return;
    if (enabled)
        GetWorld().CreateOne(*this);
    else
        GetWorld().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Deactivation is what ends a host's routines, so an inactive host cannot start one.
    if (_destroyed || !_owner || !_owner->ActiveInHierarchy() || !IsLiveScene(_owner->GetScene())) {
        Log::Error("StartRoutine: " + TypeName() + " on '" + (_owner ? _owner->Path() : std::string("?")) +
                   "' is not active; the routine does not run");
        return {};
    }
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (_owner && _owner->GetScene())
        GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_owner && _owner->GetScene())
        GetWorld().Routines().StopAllOf(this);
}

} // namespace engine
