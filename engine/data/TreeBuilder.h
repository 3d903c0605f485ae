#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AssetDatabase;
class Component;
class GameObject;
class Scene;

// Builds object trees: from scene and template JSON, and as copies of existing trees.
// Builds never run callbacks; the world does that when the tree joins a live scene.
class TreeBuilder {
  public:
    // Fills `scene` from the "objects" list of a scene file. Throws DataError.
    static void BuildScene(Scene& scene, const nlohmann::json& doc, const std::string& file,
                           AssetDatabase& assets);
    // A detached tree from a template file's "root". Throws DataError.
    static std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& doc, const std::string& file,
                                                     AssetDatabase& assets);
    // A copy of `source`: same names, flags, transforms, components and field values;
    // references into the source tree point into the copy.
    static std::unique_ptr<GameObject> Clone(const GameObject& source);

    // Pieces of a copy that need the object model's internals.
    static void SetActiveFlag(GameObject& object, bool active);
    static void SetEnabledFlag(Component& component, bool enabled);
    static Component* Attach(GameObject& object, std::unique_ptr<Component> c, const Component* like);
    static void AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child);
    static void AddRoot(Scene& scene, std::unique_ptr<GameObject> root);
};

} // namespace engine
