#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/data/Asset.h"

namespace engine {

// Classes of data assets by the name their files give in "type", and loaders of
// binary assets by file extension (".png" -> Sprite, ".wav" -> AudioClip).
class AssetRegistry {
  public:
    using Make = std::function<std::shared_ptr<Asset>()>;
    // A binary loader gets the full file path and the path relative to assets/.
    using Loader =
        std::function<std::shared_ptr<Asset>(const std::string& fullPath, const std::string& assetPath)>;

    template <class T> static void Register(const std::string& name) {
        Add(name, typeid(T), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); });
    }
    static void RegisterExtension(const std::string& extension, Loader loader);

    static Make FindByName(const std::string& name);
    static std::string NameOf(std::type_index type);
    static const Loader* FindLoader(const std::string& extension);

  private:
    static void Add(const std::string& name, std::type_index type, Make make);
};

} // namespace engine
