/*
 * Turns an asset path from data into a full file path, throwing DataError unless it stays inside
 * the folder and names an existing regular file.
 */
#include "engine/data/AssetFiles.h"

#include <filesystem>

#include "engine/core/Errors.h"

namespace engine {

namespace fs = std::filesystem;

bool AssetFiles::StaysInside(const std::string& assetPath) {
    const fs::path path(assetPath);
    // Joining a rooted path with / could replace the assets folder.
    if (path.has_root_path())
        return false;
    // Judged by the text alone: a/../b.json is refused too.
    for (const fs::path& step : path)
        if (step == "..")
            return false;
    return true;
}

void AssetFiles::CheckInside(const std::string& assetPath) {
    if (!StaysInside(assetPath))
        throw DataError(assetPath + ": asset paths must stay inside the assets folder");
}

std::string AssetFiles::Resolve(const std::string& assetsDir, const std::string& assetPath) {
    CheckInside(assetPath);
    const fs::path full = fs::path(assetsDir) / assetPath;
    // With an error code, status does not throw; a failure ends in the "file not found" error
    // below.
    std::error_code ec;
    const fs::file_status status = fs::status(full, ec);
    if (fs::is_directory(status))
        throw DataError(assetPath + ": names a folder, not a file");
    if (!fs::is_regular_file(status))
        throw DataError(assetPath + ": file not found in " + assetsDir);
    return full.string();
}

} // namespace engine
