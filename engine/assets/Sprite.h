#pragma once
#include <memory>
#include <string>

#include "engine/data/Asset.h"
#include "engine/math/Vec.h"

namespace engine {

// A picture under assets/ (PNG or SVG). The renderer keys its texture by AssetPath();
// the size is read from the file's header, so layout works without a renderer.
class Sprite final : public Asset {
  public:
    static constexpr float PixelsPerUnit = 100; // world units are 100 sprite pixels

    Vec2 PixelSize() const { return _pixelSize; }
    Vec2 WorldSize() const { return _pixelSize / PixelsPerUnit; }

    // Reads the size from a PNG's IHDR or an SVG's width/height (or viewBox). Throws DataError
    // naming the file (and the attribute, for a size that is not a number or out of range).
    static std::shared_ptr<Sprite> FromFile(const std::string& fullPath, const std::string& assetPath);
    // Registers the loaders for .png and .svg.
    static void RegisterLoaders();

  private:
    Vec2 _pixelSize;
};

} // namespace engine
