#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"

namespace engine {

class GameObject;
class World;

// A named tree of root objects with its own injection scope.
// Besides loaded scenes the world keeps two special ones: the persistent scene
// (objects that survive loads) and the asset space (templates, never alive in play).
class Scene {
  public:
    enum class Kind { Loaded, Persistent, Assets };

    Scene(World& world, std::string name, Kind kind, const Container* parentScope);
    ~Scene();

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    World& GetWorld() const { return _world; }

    std::size_t RootCount() const { return _roots.size(); }
    GameObject* Root(std::size_t index) const {
        return index < _roots.size() ? _roots[index].get() : nullptr;
    }
    // An object by its path of names from the scene root ("Level/Box"); first match wins.
    GameObject* Find(std::string_view path) const;

    Container& GetContainer() { return _container; }
    const Container& GetContainer() const { return _container; }

  private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class TreeBuilder;

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);

    World& _world;
    std::string _name;
    Kind _kind;
    Container _container;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
