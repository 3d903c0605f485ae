/*
 * Turns files under the assets folder into shared assets, template trees and scenes. Asset and
 * template requests look in a cache by path first; on a miss the file is resolved, read and built,
 * and it is cached only after that succeeds, so a failed load is tried again next time. Building
 * passes this database along, so one file can pull in others, and the loading marks catch a file
 * that reaches itself. Scenes are not cached: their JSON is read at each build.
 */
#include "engine/data/AssetDatabase.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Errors.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TreeBuilder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

AssetDatabase::AssetDatabase(World& world, std::string assetsDir)
    : _world(world), _assetsDir(std::move(assetsDir)) {}

AssetDatabase::~AssetDatabase() = default;

std::string AssetDatabase::FullPath(const std::string& assetPath) const {
    return (fs::path(_assetsDir) / assetPath).string();
}

namespace {

// Marks a file as being loaded for as long as it is, so that a file reached again through its
// own fields is reported instead of recursing without end.
class LoadingMark {
  public:
    LoadingMark(std::unordered_map<std::string, bool>& loading, const std::string& assetPath,
                const char* what)
        : _loading(loading), _assetPath(assetPath) {
        // Throwing from the constructor skips the destructor, so the outer load's mark stays until
        // that load itself unwinds and erases it.
        if (_loading[assetPath])
            throw DataError(assetPath + ": " + what + " refers to itself");
        _loading[assetPath] = true;
    }
    ~LoadingMark() { _loading.erase(_assetPath); } // a later load reports the same fault, not a loop
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

  private:
    std::unordered_map<std::string, bool>& _loading;
    // A reference, so the path string must outlive the mark.
    const std::string& _assetPath;
};

} // namespace

json AssetDatabase::ReadJson(const std::string& assetPath) const {
    // Asset paths come from data: Resolve keeps them inside assets/.
    std::ifstream in(AssetFiles::Resolve(_assetsDir, assetPath));
    if (!in)
        throw DataError(assetPath + ": cannot be opened in " + _assetsDir);
    return JsonFile::Parse(in, assetPath);
}

std::shared_ptr<Asset> AssetDatabase::Load(const std::string& assetPath, std::type_index expected) {
    std::shared_ptr<Asset> asset;
    if (auto it = _assets.find(assetPath); it != _assets.end()) {
        asset = it->second;
    } else {
        // Resolved before the loader is chosen, so a missing file is reported as missing even when
        // its extension has no loader.
        const std::string fullPath = AssetFiles::Resolve(_assetsDir, assetPath);
        const std::string ext = fs::path(assetPath).extension().string();
        if (ext == ".json") {
            asset = LoadDataAsset(assetPath);
        } else if (const AssetRegistry::Loader* loader = AssetRegistry::FindLoader(ext)) {
            asset = (*loader)(fullPath, assetPath);
        } else {
            throw DataError(assetPath + ": no loader for files of kind '" + ext + "'");
        }
        asset->SetAssetPath(assetPath);
        _assets[assetPath] = asset;
    }
    const Asset& a = *asset;
    // Checked on cached assets too. The match is on the exact dynamic class, so a derived class is
    // refused unless Asset itself was asked for; the typed Load relies on this for its static
    // cast.
    if (expected != std::type_index(typeid(Asset)) && std::type_index(typeid(a)) != expected)
        throw DataError(assetPath + ": is a " + AssetRegistry::NameOf(typeid(a)) + ", expected a " +
                        AssetRegistry::NameOf(expected));
    return asset;
}

std::shared_ptr<Asset> AssetDatabase::LoadDataAsset(const std::string& assetPath) {
    const LoadingMark mark(_loading, assetPath, "asset");
    const json doc = ReadJson(assetPath);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw DataError(assetPath + ": a data asset needs a \"type\"");
    const auto make = AssetRegistry::FindByName(doc["type"].get<std::string>());
    if (!make)
        throw DataError(assetPath + ": unknown asset type '" + doc["type"].get<std::string>() + "'");
    std::shared_ptr<Asset> asset = make();
    // Set here as well as in Load, so that Fields and Loaded can already read the path.
    asset->SetAssetPath(assetPath);
    ReadContext context{assetPath, nullptr, this, nullptr};
    // The reader keeps a pointer to its JSON: hold it here, not in a temporary.
    const json fields = doc.value("fields", json::object());
    JsonFieldReader reader(fields, context, doc["type"].get<std::string>());
    asset->Fields(reader);
    reader.CheckAllFieldsKnown();
    // Still marked as loading here: if a.json loads b.json and b.json loads a.json, the second
    // a.json throws.
    asset->Loaded(*this);
    return asset;
}

GameObject* AssetDatabase::LoadTemplate(const std::string& assetPath) {
    if (auto it = _templates.find(assetPath); it != _templates.end())
        return it->second;
    std::unique_ptr<GameObject> root;
    {
        const LoadingMark mark(_loading, assetPath, "template");
        root = TreeBuilder::BuildTemplate(ReadJson(assetPath), assetPath, *this);
    }
    // Taken before the move: the tree is handed to the asset space, and the cache keeps only this
    // bare pointer.
    GameObject* raw = root.get();
    TreeBuilder::AddRoot(_world.AssetSpace(), std::move(root));
    _templates[assetPath] = raw;
    return raw;
}

std::string AssetDatabase::TemplatePath(const GameObject& root) const {
    for (const auto& [path, object] : _templates)
        if (object == &root)
            return path;
    return {};
}

void AssetDatabase::BuildScene(Scene& scene) {
    // A scene named Main reads scenes/Main.json under the default folder.
    const std::string path = _scenesFolder + "/" + scene.Name() + ".json";
    TreeBuilder::BuildScene(scene, ReadJson(path), path, *this);
}

void AssetDatabase::LoadExecutionOrder(const std::string& assetPath) {
    const json doc = ReadJson(assetPath);
    if (!doc.is_object())
        throw DataError(assetPath + ": expected {\"ComponentType\": order, ...}");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        int order = 0;
        if (!JsonFieldReader::ToInt(*it, order))
            throw DataError(assetPath + ", field '" + it.key() + "': expected a whole number, got " +
                            it->dump());
        try {
            // Applied entry by entry, so a bad later entry leaves the earlier orders set.
            ComponentRegistry::SetExecutionOrder(it.key(), order);
        } catch (const DataError& e) {
            throw DataError(assetPath + ": " + e.what());
        }
    }
}

void AssetDatabase::Attach(World& world) {
    // Captures this database, so it must outlive the world's use of the builder; the cloner
    // captures nothing.
    world.SetSceneBuilder([this](Scene& scene) { BuildScene(scene); });
    world.SetTreeCloner([](const GameObject& source) { return TreeBuilder::Clone(source); });
}

} // namespace engine
