#include "engine/data/AssetDatabase.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Errors.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/TreeBuilder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

AssetDatabase::AssetDatabase(World& world, std::string assetsDir) : _world(world), _assetsDir(std::move(assetsDir)) {}

AssetDatabase::~AssetDatabase() = default;

std::string AssetDatabase::FullPath(const std::string& assetPath) const {
    return (fs::path(_assetsDir) / assetPath).string();
}

json AssetDatabase::ReadJson(const std::string& assetPath) const {
    // Asset paths come from data: keep them inside assets/.
    const fs::path rel(assetPath);
    if (rel.is_absolute() || assetPath.find("..") != std::string::npos)
        throw DataError(assetPath + ": asset paths must stay inside the assets folder");
    std::ifstream in(FullPath(assetPath));
    if (!in) throw DataError(assetPath + ": file not found in " + _assetsDir);
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        throw DataError(assetPath + ": not valid JSON: " + e.what());
    }
}

std::shared_ptr<Asset> AssetDatabase::Load(const std::string& assetPath, std::type_index expected) {
    std::shared_ptr<Asset> asset;
    if (auto it = _assets.find(assetPath); it != _assets.end()) {
        asset = it->second;
    } else {
        const std::string ext = fs::path(assetPath).extension().string();
        if (ext == ".json") {
            asset = LoadDataAsset(assetPath);
        } else if (const AssetRegistry::Loader* loader = AssetRegistry::FindLoader(ext)) {
            if (!fs::exists(FullPath(assetPath))) throw DataError(assetPath + ": file not found in " + _assetsDir);
            asset = (*loader)(FullPath(assetPath), assetPath);
        } else {
            throw DataError(assetPath + ": no loader for files of kind '" + ext + "'");
        }
        asset->SetAssetPath(assetPath);
        _assets[assetPath] = asset;
    }
    const Asset& a = *asset;
    if (expected != std::type_index(typeid(Asset)) && std::type_index(typeid(a)) != expected)
        throw DataError(assetPath + ": is a " + AssetRegistry::NameOf(typeid(a)) + ", expected a " +
                        AssetRegistry::NameOf(expected));
    return asset;
}

std::shared_ptr<Asset> AssetDatabase::LoadDataAsset(const std::string& assetPath) {
    const json doc = ReadJson(assetPath);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw DataError(assetPath + ": a data asset needs a \"type\"");
    const auto make = AssetRegistry::FindByName(doc["type"].get<std::string>());
    if (!make) throw DataError(assetPath + ": unknown asset type '" + doc["type"].get<std::string>() + "'");
    std::shared_ptr<Asset> asset = make();
    ReadContext context{assetPath, nullptr, this, nullptr};
    // The reader keeps a pointer to its JSON: hold it here, not in a temporary.
    const json fields = doc.value("fields", json::object());
    JsonFieldReader reader(fields, context, doc["type"].get<std::string>());
    asset->Fields(reader);
    reader.CheckAllFieldsKnown();
    return asset;
}

GameObject* AssetDatabase::LoadTemplate(const std::string& assetPath) {
    if (auto it = _templates.find(assetPath); it != _templates.end()) return it->second;
    if (_loading[assetPath]) throw DataError(assetPath + ": template refers to itself");
    _loading[assetPath] = true;
    std::unique_ptr<GameObject> root;
    try {
        root = TreeBuilder::BuildTemplate(ReadJson(assetPath), assetPath, *this);
    } catch (...) {
        _loading.erase(assetPath);  // a later load reports the same fault, not a loop
        throw;
    }
    _loading.erase(assetPath);
    GameObject* raw = root.get();
    TreeBuilder::AddRoot(_world.AssetSpace(), std::move(root));
    _templates[assetPath] = raw;
    return raw;
}

std::string AssetDatabase::TemplatePath(const GameObject& root) const {
    for (const auto& [path, object] : _templates)
        if (object == &root) return path;
    return {};
}

void AssetDatabase::BuildScene(Scene& scene) {
    const std::string path = "scenes/" + scene.Name() + ".json";
    TreeBuilder::BuildScene(scene, ReadJson(path), path, *this);
}

void AssetDatabase::LoadExecutionOrder(const std::string& assetPath) {
    const json doc = ReadJson(assetPath);
    if (!doc.is_object()) throw DataError(assetPath + ": expected {\"ComponentType\": order, ...}");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_number_integer()) throw DataError(assetPath + ", field '" + it.key() + "': expected a whole number");
        try {
            ComponentRegistry::SetExecutionOrder(it.key(), it->get<int>());
        } catch (const DataError& e) {
            throw DataError(assetPath + ": " + e.what());
        }
    }
}

void AssetDatabase::Attach(World& world) {
    world.SetSceneBuilder([this](Scene& scene) { BuildScene(scene); });
    world.SetTreeCloner([](const GameObject& source) { return TreeBuilder::Clone(source); });
}

}  // namespace engine
