#pragma once
#include <string>

namespace engine {

class AssetDatabase;
class FieldVisitor;

// Something loaded from assets/ and shared by reference: data assets, sprites, clips.
class Asset {
  public:
    virtual ~Asset() = default;
    const std::string& AssetPath() const { return _assetPath; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }
    // Data assets declare their fields like components do.
    virtual void Fields(FieldVisitor& visitor) { (void)visitor; }
    // Called once a data asset's fields are read, before anyone uses it: an asset whose fields
    // name further files reads and checks them here, so bad data fails the load (DataError).
    virtual void Loaded(AssetDatabase& assets) { (void)assets; }

  private:
    std::string _assetPath;
};

} // namespace engine
