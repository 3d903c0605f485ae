#pragma once
#include <string>

namespace engine {

// Where an asset path (relative to assets/, as data writes it) leads on disk. Data never
// reaches outside the assets folder, and only regular files are assets.
class AssetFiles {
  public:
    // False for an absolute path or one with a ".." step.
    static bool StaysInside(const std::string& assetPath);
    // Throws DataError "<path>: asset paths must stay inside the assets folder" unless StaysInside.
    static void CheckInside(const std::string& assetPath);
    // The full path of the file `assetPath` names under `assetsDir`. Throws DataError naming
    // the path when it leaves the folder, names nothing or names a folder.
    static std::string Resolve(const std::string& assetsDir, const std::string& assetPath);
};

} // namespace engine
