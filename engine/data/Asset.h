#pragma once
#include <string>

namespace engine {

class FieldVisitor;

// Something loaded from assets/ and shared by reference: data assets, sprites, clips.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& AssetPath() const { return _assetPath; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }
    // Data assets declare their fields like components do.
    virtual void Fields(FieldVisitor& visitor) { (void)visitor; }

private:
    std::string _assetPath;
};

}  // namespace engine
