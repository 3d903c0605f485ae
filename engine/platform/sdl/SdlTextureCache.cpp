/*
 * Loads image files as textures on first use and answers from memory afterwards. Size and Find
 * both go through Resolve, which stores whatever Load returns, a texture or an error text. They
 * differ in how they report a failure: Size throws, Find logs and returns null.
 */
#include "engine/platform/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/AssetFiles.h"

namespace engine {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, bool smooth)
    : _renderer(renderer), _assetsDir(std::move(assetsDir)), _smooth(smooth) {}

SdlTextureCache::~SdlTextureCache() = default;

Vec2 SdlTextureCache::Size(std::string_view key) {
    const Entry& entry = Resolve(key);
    if (!entry.texture)
        throw DataError(entry.error);
    return entry.size;
}

// `size` is left untouched on failure. The logged flag lives in the entry, so a missing texture
// drawn every frame gives one log line.
SDL_Texture* SdlTextureCache::Find(std::string_view key, Vec2& size) {
    Entry& entry = Resolve(key);
    if (!entry.texture) {
        if (!entry.logged)
            Log::Error(entry.error);
        entry.logged = true;
        return nullptr;
    }
    size = entry.size;
    return entry.texture.get();
}

// Looks up by string_view and makes a string only on a miss. Entries are not erased, so the
// reference holds as long as the cache.
SdlTextureCache::Entry& SdlTextureCache::Resolve(std::string_view key) {
    auto it = _entries.find(key);
    if (it == _entries.end())
        it = _entries.emplace(std::string(key), Load(key)).first;
    return it->second;
}

SdlTextureCache::Entry SdlTextureCache::Load(std::string_view key) const {
    Entry entry;
    // Checked before the join, because joining an absolute path would discard the assets folder.
    if (!AssetFiles::StaysInside(std::string(key))) {
        entry.error = std::string(key) + ": asset paths must stay inside the assets folder";
        return entry;
    }
    const std::filesystem::path file = _assetsDir / std::filesystem::path(key);
    // With an error code, a file system error counts as not found instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        entry.error = "Texture file not found: '" + file.string() + "' (texture '" + std::string(key) + "')";
        return entry;
    }
    entry.texture.reset(IMG_LoadTexture(_renderer, file.string().c_str()));
    if (!entry.texture) {
        entry.error = "Texture file '" + file.string() + "' could not be read: " + IMG_GetError();
        return entry;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    entry.size = {static_cast<float>(w), static_cast<float>(h)};
    return entry;
}

} // namespace engine
