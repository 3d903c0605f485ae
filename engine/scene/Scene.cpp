/*
 * Owns the root objects of one scene and finds objects by path. The first name is matched against
 * the roots here, and GameObject::Find follows the rest.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(World& world, std::string name, Kind kind, const Container* parentScope)
    : _world(world), _name(std::move(name)), _kind(kind), _container(parentScope) {}

// Defined here because destroying _roots needs the full GameObject type, which the header only
// declares.
Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& root : _roots) {
        if (!root->IsAlive() || root->Name() != head)
            continue;
        if (rest.empty())
            return root.get();
        // A root with the right name but no match below it does not end the search, as a later
        // root may share its name.
        if (GameObject* found = root->Find(rest))
            return found;
    }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    // Only ownership changes here; the caller sets the object's scene pointer, as SetParent does
    // with SetSceneRecursive.
    _roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == object; });
    if (it == _roots.end())
        return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    _roots.erase(it);
    return taken;
}

} // namespace engine
