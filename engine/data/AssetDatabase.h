#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

class Asset;
class GameObject;
class Scene;
class World;

// Loads what lives under assets/: data assets ({"type": ..., "fields": {...}}),
// binary assets by extension, templates (kept inert in the world's asset space) and
// scenes (<scenes folder>/<Name>.json, "scenes" unless the project names another). Everything is
// loaded once and shared.
class AssetDatabase {
  public:
    AssetDatabase(World& world, std::string assetsDir);
    ~AssetDatabase();

    const std::string& AssetsDir() const { return _assetsDir; }
    std::string FullPath(const std::string& assetPath) const;

    // Throws DataError naming the file when it is missing, unreadable, outside assets/, a folder,
    // of another class, or (a data asset) reached again through its own fields.
    std::shared_ptr<Asset> Load(const std::string& assetPath, std::type_index expected);
    template <class T> std::shared_ptr<T> Load(const std::string& assetPath) {
        return std::static_pointer_cast<T>(Load(assetPath, typeid(T)));
    }
    GameObject* LoadTemplate(const std::string& assetPath);
    // The file a loaded template's root came from; "" for any other object.
    std::string TemplatePath(const GameObject& root) const;
    void BuildScene(Scene& scene);
    // The folder under assets/ that the scenes loaded after this are read from.
    void SetScenesFolder(std::string folder) { _scenesFolder = std::move(folder); }
    // {"TypeName": order, ...}: which component classes are created first.
    void LoadExecutionOrder(const std::string& assetPath);

    nlohmann::json ReadJson(const std::string& assetPath) const;

    // Makes this database the world's scene builder and template copier.
    void Attach(World& world);

  private:
    std::shared_ptr<Asset> LoadDataAsset(const std::string& assetPath);

    World& _world;
    std::string _assetsDir;
    std::string _scenesFolder = "scenes";
    std::unordered_map<std::string, std::shared_ptr<Asset>> _assets;
    std::unordered_map<std::string, GameObject*> _templates;
    std::unordered_map<std::string, bool>
        _loading; // files being loaded: catches ones that include themselves
};

} // namespace engine
