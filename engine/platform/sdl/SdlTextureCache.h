#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vec.h"
#include "engine/platform/sdl/SdlDeleter.h"

namespace engine {

// Textures by key (a path relative to the assets dir), read with SDL_image (PNG, SVG, ...) on
// first use and kept until the cache goes. A file that cannot be read is remembered as failed,
// so the disk is not searched again every frame. `smooth` scales textures linearly.
class SdlTextureCache {
  public:
    SdlTextureCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, bool smooth);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Throws DataError naming the file when it is missing or unreadable.
    Vec2 Size(std::string_view key);
    // For drawing: nullptr when the texture cannot be had; the reason is logged once per key.
    SDL_Texture* Find(std::string_view key, Vec2& size);

  private:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        Vec2 size;
        std::string error;
        bool logged = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    Entry& Resolve(std::string_view key);
    Entry Load(std::string_view key) const;

    SDL_Renderer* _renderer;
    std::filesystem::path _assetsDir;
    bool _smooth;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> _entries;
};

} // namespace engine
