/*
 * Maintains the object tree: which object owns which, whether each is active, and which components
 * it carries. Activity is cached per object and refreshed down the subtree, and the world is told
 * only when the effective state flips. Components go through AddComponent, which first adds what
 * they require, then attaches them and lets the world create them if the object is live.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {
    // Attached before anything else can be, so the Transform is component 0 and GetTransform has a
    // target from the start.
    AttachComponent(std::make_unique<Transform>());
}

GameObject::~GameObject() {
    // Children and components die with us; mark them dead first so no Ref resolves mid-teardown.
    Kill();
}

World& GameObject::GetWorld() const {
    return _scene->GetWorld();
}

bool GameObject::ActiveInHierarchy() const {
    return _activeInHierarchy && !_destroyed;
}

void GameObject::RefreshActive() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children, as the
    // recursion below does. A child with _activeSelf false stays inactive under an active parent.
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    for (auto& child : _children)
        child->RefreshActive();
}

static bool IsLiveScene(const Scene* s) {
    // An object still being built has no scene, and templates sit in the Assets scene; neither may
    // run callbacks.
    return s && s->GetKind() != Scene::Kind::Assets;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed)
        return;
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActive();
    const bool now = ActiveInHierarchy();
    // Under an inactive parent, SetActive(true) only records _activeSelf: was and now are both
    // false, and the world is not called.
    if (was == now || !IsLiveScene(_scene))
        return;
    if (now)
        GetWorld().Activate(*this);
    else
        GetWorld().Deactivate(*this);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        if (it == siblings.end())
            return nullptr;
        // Ownership moves out before the erase, which would otherwise destroy this object. _scene
        // and the cached active flag keep their old values for the caller to update.
        std::unique_ptr<GameObject> me = std::move(*it);
        siblings.erase(it); // later siblings move down one index
        _parent = nullptr;
        return me;
    }
    return _scene ? _scene->TakeRoot(this) : nullptr;
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty() || path == ".")
        return const_cast<GameObject*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Siblings may share a name, so a failed search below one match goes on to the next. With two
    // children named "Box" where only the second holds "Items", "Box/Items" is found in the
    // second.
    for (const auto& child : _children) {
        if (child->_destroyed || child->_name != head)
            continue;
        if (rest.empty())
            return child.get();
        if (GameObject* found = child->Find(rest))
            return found;
    }
    return nullptr;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_owner = this;
    // typeid of the dereferenced pointer gives the most derived class, which is the one
    // registered. An unregistered class keeps the order it was built with.
    if (const ComponentType* t = ComponentRegistry::Find(typeid(*c)))
        c->_executionOrder = t->executionOrder;
    static long long s_sequence = 0;
    // The number grows with each attachment across all objects and breaks ties between equal
    // execution orders in World::ComesFirst.
    c->_sequence = ++s_sequence;
    if (auto* t = dynamic_cast<Transform*>(c); t && !_transform)
        _transform = t;
    _components.push_back(std::move(component));
    return c;
}

Component* GameObject::AddComponentByType(const std::type_info& type) {
    const ComponentType* t = ComponentRegistry::Find(std::type_index(type));
    if (!t)
        throw MissingObjectError("component type " + DemangledName(type.name()) + " is not registered");
    return AddComponent(t->make());
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component)
        throw MissingArgumentError("component");
    const Component& added = *component; // typeid of a plain reference: no call inside it
    // Requirements go in before the component itself, so on a live, active object they have been
    // through CreateOne by the time its own Awake runs.
    if (const ComponentType* t = ComponentRegistry::Find(typeid(added)))
        for (const ComponentRequirement& req : t->requires_)
            AddRequired(req);
    Component* c = AttachComponent(std::move(component));
    if (IsLiveScene(_scene) && ActiveInHierarchy())
        GetWorld().CreateOne(*c);
    return c;
}

void GameObject::AddRequired(const ComponentRequirement& requirement) {
    const bool present = std::any_of(_components.begin(), _components.end(), [&](const auto& c) {
        return c->IsAlive() && requirement.satisfiedBy(*c);
    });
    if (present)
        return;
    const ComponentType* t = ComponentRegistry::Find(requirement.added);
    if (!t)
        throw MissingObjectError("required component type " + DemangledName(requirement.added.name()) +
                                 " is not registered");
    // Going through AddComponent also brings in whatever the added type requires in turn.
    AddComponent(t->make());
}

} // namespace engine
