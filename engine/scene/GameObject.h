#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EngineObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
struct ComponentRequirement;
class Transform;
class Scene;
class World;

// A node of a scene: a name, an active flag, ordered children and ordered components,
// the first of which is always its Transform. Children and components are owned here;
// a root object is owned by its scene.
class GameObject final : public EngineObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Deactivating disables the subtree's components and stops their routines;
    // activating creates components not yet created, then enables them.
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* Child(std::size_t index) const {
        return index < _children.size() ? _children[index].get() : nullptr;
    }
    // Path from the scene root, names joined by '/'.
    std::string Path() const;
    // A descendant by a relative path of names ("Box/Items"); "" or "." is this object.
    GameObject* Find(std::string_view relativePath) const;

    Scene* GetScene() const { return _scene; }
    World& GetWorld() const;

    // First component that is (or derives from, or implements) T, in component order.
    template <class T> T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren() const;

    // Adds a component at run time; on an active object its Awake and OnEnable run at once.
    // Components that T requires are added first when missing.
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponentByType(typeid(T))); }
    Component* AddComponentByType(const std::type_info& type);
    Component* AddComponent(std::unique_ptr<Component> component);

    std::size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(std::size_t index) const { return _components[index].get(); }

  private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend class TreeBuilder;

    // Attaches without running any callback (used while building trees).
    Component* AttachComponent(std::unique_ptr<Component> component);
    void AddRequired(const ComponentRequirement& requirement);
    void RefreshActive();
    void SetSceneRecursive(Scene* scene);
    // Takes this object out of its parent or scene; the caller owns it then.
    std::unique_ptr<GameObject> Detach();

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T> T* GameObject::GetComponentInChildren() const {
    if (!ActiveInHierarchy())
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (const auto& child : _children)
        if (T* t = child->GetComponentInChildren<T>())
            return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

} // namespace engine
