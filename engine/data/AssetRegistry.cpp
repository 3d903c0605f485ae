/*
 * Keeps process-wide lookup tables that Add and RegisterExtension fill and the Find functions and
 * NameOf read. A later entry under the same key replaces the earlier one. A missing key gives an
 * empty function, the demangled type name or a null pointer.
 */
#include "engine/data/AssetRegistry.h"

#include <unordered_map>

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct Tables {
    std::unordered_map<std::string, AssetRegistry::Make> byName;
    std::unordered_map<std::type_index, std::string> names;
    std::unordered_map<std::string, AssetRegistry::Loader> loaders;
};

// Built on the first call, so even a registration during static initialisation finds the tables
// ready.
Tables& Get() {
    static Tables t;
    return t;
}

} // namespace

void AssetRegistry::Add(const std::string& name, std::type_index type, Make make) {
    Get().byName[name] = std::move(make);
    Get().names.insert_or_assign(type, name);
}

void AssetRegistry::RegisterExtension(const std::string& extension, Loader loader) {
    Get().loaders[extension] = std::move(loader);
}

AssetRegistry::Make AssetRegistry::FindByName(const std::string& name) {
    auto it = Get().byName.find(name);
    return it == Get().byName.end() ? Make() : it->second;
}

std::string AssetRegistry::NameOf(std::type_index type) {
    auto it = Get().names.find(type);
    return it == Get().names.end() ? DemangledName(type.name()) : it->second;
}

const AssetRegistry::Loader* AssetRegistry::FindLoader(const std::string& extension) {
    auto it = Get().loaders.find(extension);
    // The address stays valid when later insertions rehash the map.
    return it == Get().loaders.end() ? nullptr : &it->second;
}

} // namespace engine
