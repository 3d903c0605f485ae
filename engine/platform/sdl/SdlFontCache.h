#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/sdl/SdlDeleter.h"

namespace engine {

// One TTF font file opened at each pixel size asked for; sizes stay open until the cache goes.
class SdlFontCache {
  public:
    // Throws DataError naming the file when it does not exist.
    explicit SdlFontCache(std::filesystem::path fontFile);
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // Throws DataError naming the file when SDL_ttf cannot open it.
    TTF_Font* Get(int pixelSize);

  private:
    std::string _file;
    std::map<int, SdlPtr<TTF_Font>> _fonts;
};

} // namespace engine
