#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/sdl/SdlDeleter.h"
#include "engine/render/TextDraw.h"

namespace engine {

class SdlFontCache;

// Rendered texts kept as white textures (tinted when drawn), so a label that does not change
// costs one lookup a frame. Texts unused for a few seconds of frames are dropped.
class SdlTextCache {
  public:
    struct Entry {
        SdlPtr<SDL_Texture> texture; // null for empty text or a text that could not be rendered
        int width = 0;
        int height = 0;
        long long lastUsedFrame = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // `wrapPixels` > 0 breaks lines at that width; lines of a multi-line text follow `align`.
    const Entry& Get(std::string_view text, int pixelSize, int wrapPixels, TextAlign align);
    void EndFrame();
    std::size_t Count() const { return _entries.size(); }

  private:
    Entry Render(std::string_view text, int pixelSize, int wrapPixels, TextAlign align);

    SDL_Renderer* _renderer;
    SdlFontCache& _fonts;
    std::unordered_map<std::string, Entry> _entries;
    std::string _key;
    std::string _text;
    long long _frame = 0;
};

} // namespace engine
